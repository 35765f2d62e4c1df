/*
 * Lists PulseAudio sinks and sources, reads and sets the default sink, and reports when that
 * default changes. PulseAudio's own thread runs the callbacks with the loop lock held, while the
 * public queries go through run(), which takes the lock, connects if needed, starts an operation
 * and waits for its callback. Both sides share one context and the flags beside it, guarded by
 * that lock. While listening is on, a lost server is retried from a timer; otherwise the next
 * query reconnects. Queries must not be made from the loop's thread, because they would wait for
 * callbacks that this same thread has to deliver.
 */
#include "mac_system_device_manage.h"

#include <pulse/pulseaudio.h>

#include <cstdio>

struct pulse_glue {
    // Runs on the loop thread at each state change of a context. It wakes the waiting queries
    // first, then keeps m_lost up to date so that sig_server_back comes once per outage, and
    // finally restores or retries the connection if listening is on.
    static void context_state(pa_context* c, void* client) {
        auto* self = static_cast<mac_system_device_manage*>(client);
        pa_threaded_mainloop_signal(self->m_loop, 0);
        // A replaced context has no say over the state of the current one.
        if (c != self->m_ctx) return;
        const pa_context_state_t st = pa_context_get_state(c);
        if (!PA_CONTEXT_IS_GOOD(st)) {
            self->m_lost = true;
        } else if (st == PA_CONTEXT_READY && self->m_lost) {
            // Whoever connected again (the retry, or a query), the server is back.
            self->m_lost = false;
            emit self->sig_server_back();
        }
        // Without a listener nothing needs the connection right now; ensure_context() makes a new
        // one for the next query.
        if (!self->m_listening) return;
        // m_reconnecting is set by reconnect() alone. A connection made by ensure_context() has it
        // cleared, because that function subscribes by itself.
        if (st == PA_CONTEXT_READY && self->m_reconnecting) {
            // Back after a restart: listen again, and the default may have changed meanwhile.
            self->m_reconnecting = false;
            std::printf("PulseAudio is back; watching the default output again\n");
            std::fflush(stdout);
            // Dropping the reference does not cancel the request; it just says that nobody here
            // waits for its result.
            if (pa_operation* op = pa_context_subscribe(c, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr))
                pa_operation_unref(op);
            if (pa_operation* op = pa_context_get_server_info(c, change_server_info, self)) pa_operation_unref(op);
        } else if (!PA_CONTEXT_IS_GOOD(st)) {
            self->schedule_reconnect();
        }
    }
    static void retry(pa_mainloop_api* api, pa_time_event* e, const struct timeval*, void* client) {
        auto* self = static_cast<mac_system_device_manage*>(client);
        api->time_free(e);
        // Cleared before reconnect(), because schedule_reconnect() does nothing while m_retry is
        // set and a failed attempt could then not plan the next one.
        if (self->m_retry == e) self->m_retry = nullptr;
        self->reconnect();
    }
    static void subscribe(pa_context* c, pa_subscription_event_type_t t, uint32_t idx, void* self) {
        mac_system_device_manage::device_change_callback(c, unsigned(t), idx, self);
    }
    static void change_server_info(pa_context* c, const pa_server_info* info, void* client) {
        auto* self = static_cast<mac_system_device_manage*>(client);
        if (!info || !info->default_sink_name || !self->m_listening) return;
        const QByteArray name(info->default_sink_name);
        // The server also reports changes that have nothing to do with the default sink. Storing
        // the new name before asking for its details keeps a second event from reporting the same
        // sink again while the answer is on its way.
        if (name == self->m_reported_default) return;
        self->m_reported_default = name;
        if (pa_operation* op = pa_context_get_sink_info_by_name(c, info->default_sink_name, change_sink_info, self))
            pa_operation_unref(op);
    }
    static void change_sink_info(pa_context*, const pa_sink_info* info, int eol, void* client) {
        auto* self = static_cast<mac_system_device_manage*>(client);
        // The callback comes once for the sink and once more with eol set, which carries no sink;
        // eol is also non-zero when the lookup failed.
        if (eol || !info || !self->m_listening) return;
        const QString name = QString::fromUtf8(info->description ? info->description : info->name);
        std::printf("默认输出设备已更改，设备ID：%u，设备名称：%s\n", info->index, name.toUtf8().constData());
        std::fflush(stdout);
        // Directly connected slots and m_cb run here, on the loop thread with the lock held, so
        // they must return quickly and not call the synchronous queries.
        emit self->sig_output_device_change(name, int(info->index));
        if (self->m_cb) {
            // Listeners see the same report as the signal.
            self->m_cb(name, int(info->index));
        }
    }
};

namespace {

// What one synchronous query collects; the callbacks wake the caller.
struct query {
    // Lives on the caller's stack. That works because run() returns after the operation has
    // finished or been cancelled, so no callback reaches it later.
    explicit query(pa_threaded_mainloop* l) : loop(l) {}
    pa_threaded_mainloop* loop;
    QByteArray text;
    QMap<int, QString> sinks;
    bool found = false;
    bool success = false;
};

void on_success(pa_context*, int success, void* ud) {
    auto* q = static_cast<query*>(ud);
    q->success = success != 0;
    pa_threaded_mainloop_signal(q->loop, 0);
}

QString sink_label(const pa_sink_info* info) {
    // An empty description counts as a missing one, so the label falls back to the sink's name.
    return QString::fromUtf8(info->description && *info->description ? info->description : info->name);
}

}  // namespace

mac_system_device_manage* mac_system_device_manage::instance() {
    // Created on first use, with initialisation that is thread-safe in C++, and destroyed at
    // program exit.
    static mac_system_device_manage watcher;
    return &watcher;
}

mac_system_device_manage::mac_system_device_manage() {
    // This starts the thread and does not connect yet; the first query does. If it fails, m_loop
    // stays null and run() returns false from then on.
    m_loop = pa_threaded_mainloop_new();
    if (m_loop && pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
    if (!m_loop) std::printf("PulseAudio main loop could not start\n");
}

mac_system_device_manage::~mac_system_device_manage() {
    if (!m_loop) return;
    pa_threaded_mainloop_lock(m_loop);
    m_listening = false;
    // The timer holds a pointer to this object, so it has to go before the object does.
    if (m_retry) {
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
        api->time_free(m_retry);
        m_retry = nullptr;
    }
    if (m_ctx) {
        // Disconnecting changes the context's state; with the callback removed first, that does
        // not count as a lost server.
        pa_context_set_state_callback(m_ctx, nullptr, nullptr);
        pa_context_disconnect(m_ctx);
        pa_context_unref(m_ctx);
        m_ctx = nullptr;
    }
    // Stopping waits for the loop thread to end, and that thread may need the lock to get there,
    // so the lock is released first.
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void mac_system_device_manage::schedule_reconnect() {
    // One timer at a time, however many failures are reported before it fires.
    if (m_retry || !m_loop) return;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
    timeval when{};
    pa_gettimeofday(&when);
    // The offset is in microseconds: one second from now.
    pa_timeval_add(&when, 1000 * 1000);
    m_retry = api->time_new(api, &when, pulse_glue::retry, this);
}

void mac_system_device_manage::reconnect() {
    // Listening may have been turned off while the timer was running.
    if (!m_listening) return;
    if (m_ctx && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_ctx))) return;  // a caller reconnected meanwhile
    if (m_ctx) {
        // The old context can no longer report its loss once its callback is gone. Noting it here
        // lets the new connection's READY state emit sig_server_back.
        m_lost = true;
        pa_context_set_state_callback(m_ctx, nullptr, nullptr);
        pa_context_disconnect(m_ctx);
        pa_context_unref(m_ctx);
        m_ctx = nullptr;
    }
    m_ctx = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Rekora");
    if (!m_ctx) {
        schedule_reconnect();
        return;
    }
    // Set before connecting, so that context_state() knows on READY that it has to subscribe
    // again.
    m_reconnecting = true;
    pa_context_set_state_callback(m_ctx, pulse_glue::context_state, this);
    pa_context_set_subscribe_callback(m_ctx, pulse_glue::subscribe, this);
    // Refused at once or failing later, the state callback tries again.
    if (pa_context_connect(m_ctx, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) schedule_reconnect();
}

// Returns with a READY context or false. The lock must be held on entry, as run() does; the wait
// below releases it while the loop thread works. NOAUTOSPAWN means that a missing server is
// reported as a failure and not started from here.
bool mac_system_device_manage::ensure_context() {
    if (!m_loop) return false;
    // A context still on its way to READY, perhaps from reconnect(), is not waited for but
    // replaced below.
    if (m_ctx && pa_context_get_state(m_ctx) == PA_CONTEXT_READY) return true;
    if (m_ctx) {  // the server went away; start afresh
        m_lost = true;
        pa_context_set_state_callback(m_ctx, nullptr, nullptr);
        pa_context_disconnect(m_ctx);
        pa_context_unref(m_ctx);
        m_ctx = nullptr;
    }
    m_reconnecting = false;
    m_ctx = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Rekora");
    if (!m_ctx) return false;
    pa_context_set_state_callback(m_ctx, pulse_glue::context_state, this);
    pa_context_set_subscribe_callback(m_ctx, pulse_glue::subscribe, this);
    if (pa_context_connect(m_ctx, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        std::printf("PulseAudio connection failed: %s\n", pa_strerror(pa_context_errno(m_ctx)));
        std::fflush(stdout);
        return false;
    }
    for (;;) {
        // The state is read again after each wake-up, because the one signal is shared by state
        // changes and the answers to queries.
        const pa_context_state_t st = pa_context_get_state(m_ctx);
        if (st == PA_CONTEXT_READY) break;
        if (!PA_CONTEXT_IS_GOOD(st)) {
            std::printf("PulseAudio connection failed: %s\n", pa_strerror(pa_context_errno(m_ctx)));
            std::fflush(stdout);
            return false;
        }
        pa_threaded_mainloop_wait(m_loop);
    }
    // Subscriptions belong to a connection and are lost with it, so a new one needs its own while
    // listening is on.
    if (m_listening) {
        if (pa_operation* op = pa_context_subscribe(m_ctx, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr))
            pa_operation_unref(op);
    }
    return true;
}

template <class Start>
bool mac_system_device_manage::run(Start start) {
    // `start` gets the ready context and returns the operation, or null if it could not be
    // started. The lock is held from there up to the wait, so the answer cannot slip in between
    // and its signal be missed.
    if (!m_loop) return false;
    pa_threaded_mainloop_lock(m_loop);
    bool done = false;
    if (ensure_context()) {
        if (pa_operation* op = start(m_ctx)) {
            // A lost server cancels the operation and wakes us through the state callback.
            while (pa_operation_get_state(op) == PA_OPERATION_RUNNING) pa_threaded_mainloop_wait(m_loop);
            // DONE means that the server answered, not that it agreed, so callers also look at
            // what their callback stored.
            done = pa_operation_get_state(op) == PA_OPERATION_DONE;
            pa_operation_unref(op);
        }
    }
    pa_threaded_mainloop_unlock(m_loop);
    return done;
}

bool mac_system_device_manage::default_sink_name(QByteArray& name) {
    query q(m_loop);
    const bool ok = run([&q](pa_context* c) {
        return pa_context_get_server_info(
            c,
            [](pa_context*, const pa_server_info* info, void* ud) {
                auto* q = static_cast<query*>(ud);
                // The info is valid during the callback alone, so the name is copied. An empty
                // name counts as not found, and `name` then stays as the caller had it.
                if (info && info->default_sink_name) {
                    q->text = info->default_sink_name;
                    q->found = !q->text.isEmpty();
                }
                pa_threaded_mainloop_signal(q->loop, 0);
            },
            &q);
    });
    if (!ok || !q.found) return false;
    name = q.text;
    return true;
}

void mac_system_device_manage::device_change_callback(pa_context* c, unsigned event_type, uint32_t, void* client) {
    // The event packs two values into one number: 0x17 splits into facility 0x07, the server, and
    // type 0x10, a change. It does not say what changed, so the server's info is requested and
    // change_server_info() compares.
    const unsigned facility = event_type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const unsigned kind = event_type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (facility != PA_SUBSCRIPTION_EVENT_SERVER || kind != PA_SUBSCRIPTION_EVENT_CHANGE) return;
    if (pa_operation* op = pa_context_get_server_info(c, pulse_glue::change_server_info, client))
        pa_operation_unref(op);
}

bool mac_system_device_manage::listen_output_audio_device(bool on) {
    if (!on && !m_listening) return true;  // nothing to stop; don't connect just for that
    QByteArray current;
    // Asked before taking the lock, as the query locks and waits by itself. If it fails, `current`
    // stays empty and the next server event reports the default sink whatever it is.
    if (on) default_sink_name(current);  // a change is a move away from what is default now
    if (!m_loop) return false;
    pa_threaded_mainloop_lock(m_loop);
    // Set before subscribing, because change_server_info() drops what arrives while the flag is
    // off.
    m_listening = on;
    m_reported_default = current;
    pa_threaded_mainloop_unlock(m_loop);
    query q(m_loop);
    run([on, &q](pa_context* c) {
        // The empty mask ends the events. The return value is the server's answer to this request;
        // m_listening keeps its new value either way, so a later connection still subscribes if it
        // is on.
        return pa_context_subscribe(
            c, on ? PA_SUBSCRIPTION_MASK_SERVER : PA_SUBSCRIPTION_MASK_NULL,
            on_success,
            &q);
    });
    return q.success;
}

bool mac_system_device_manage::get_audio_device_map(QMap<int, QString>& devices) {
    // Cleared at the start, so a failed query leaves an empty map and not an old list.
    devices.clear();
    query q(m_loop);
    const bool ok = run([&q](pa_context* c) {
        return pa_context_get_sink_info_list(
            c,
            [](pa_context*, const pa_sink_info* info, int eol, void* ud) {
                auto* q = static_cast<query*>(ud);
                // Sinks arrive one per call; the closing call with eol set wakes the caller.
                if (eol) {
                    pa_threaded_mainloop_signal(q->loop, 0);
                    return;
                }
                if (info) q->sinks.insert(int(info->index), sink_label(info));
            },
            &q);
    });
    if (!ok) {
        std::printf("获取设备列表失败\n");
        std::fflush(stdout);
        return false;
    }
    std::printf("扬声器列表：\n");
    for (auto it = q.sinks.cbegin(); it != q.sinks.cend(); ++it) {
        std::printf("设备ID：%d，设备名称：%s\n", it.key(), it.value().toUtf8().constData());
        devices.insert(it.key(), it.value());
    }
    std::fflush(stdout);
    return true;
}

// Looks up by name if one is given, else by index. For an unknown sink the server answers with eol
// and no info, so `found` stays false and `out` is untouched.
bool mac_system_device_manage::find_sink(const QByteArray& name, unsigned index, sink_facts& out) {
    struct lookup {
        pa_threaded_mainloop* loop;
        sink_facts* facts;
        bool found;
    } q{m_loop, &out, false};
    auto on_info = [](pa_context*, const pa_sink_info* info, int eol, void* ud) {
        auto* q = static_cast<lookup*>(ud);
        if (eol) {
            pa_threaded_mainloop_signal(q->loop, 0);
            return;
        }
        if (!info) return;
        q->facts->index = info->index;
        q->facts->name = info->name;
        q->facts->label = sink_label(info);
        q->facts->has_monitor = info->monitor_source != PA_INVALID_INDEX && info->monitor_source_name;
        q->found = true;
    };
    run([&](pa_context* c) {
        return name.isEmpty() ? pa_context_get_sink_info_by_index(c, index, on_info, &q)
                              : pa_context_get_sink_info_by_name(c, name.constData(), on_info, &q);
    });
    return q.found;
}

QString mac_system_device_manage::get_device_name(unsigned id) {
    sink_facts sink;
    // The empty name selects the lookup by index.
    if (!find_sink(QByteArray(), id, sink)) return QString();
    std::printf("设备ID：%u，设备名称：%s\n", id, sink.label.toUtf8().constData());
    std::fflush(stdout);
    return sink.label;
}

void mac_system_device_manage::get_current_output_device(QString& name, int& id) {
    QByteArray sink_name;
    sink_facts sink;
    // default_sink_name() does not succeed with an empty name, so the index 0 is not used. On
    // failure `name` and `id` keep their values, and the caller should set them beforehand.
    if (!default_sink_name(sink_name) || !find_sink(sink_name, 0, sink)) {
        std::printf("获取默认输出设备失败\n");
        std::fflush(stdout);
        return;
    }
    id = int(sink.index);
    name = sink.label;
}

bool mac_system_device_manage::set_current_output_device(unsigned id) {
    sink_facts sink;
    // PulseAudio sets the default by name, so the index is turned into one first; an unknown id
    // ends here.
    if (!find_sink(QByteArray(), id, sink)) return false;
    query q(m_loop);
    run([&q, &sink](pa_context* c) {
        return pa_context_set_default_sink(
            c, sink.name.constData(),
            on_success,
            &q);
    });
    return q.success;
}

void mac_system_device_manage::register_linsten_cb(std::function<void(QString, int)> cb) {
    if (!m_loop) {
        m_cb = std::move(cb);
        return;
    }
    // The lock keeps the callback from being replaced while the loop thread is calling it. Without
    // a loop there is no such thread, hence the plain assignment above.
    pa_threaded_mainloop_lock(m_loop);
    m_cb = std::move(cb);
    pa_threaded_mainloop_unlock(m_loop);
}

// Fills pairs of description and source name. For outputs the second part is the sink's monitor
// source, which delivers what the sink plays, so both kinds of entry name something that can be
// recorded. `devices` is replaced on success alone.
bool mac_system_device_manage::list_sound_devices(bool inputs, QList<QPair<QString, QString>>& devices) {
    struct listing {
        pa_threaded_mainloop* loop;
        QList<QPair<QString, QString>> found;
    } q{m_loop, {}};
    const bool ok = run([&](pa_context* c) {
        if (inputs)
            return pa_context_get_source_info_list(
                c,
                [](pa_context*, const pa_source_info* info, int eol, void* ud) {
                    auto* q = static_cast<listing*>(ud);
                    if (eol) {
                        pa_threaded_mainloop_signal(q->loop, 0);
                        return;
                    }
                    // Monitors are sources too; those tied to a sink are left out, as they belong
                    // to the list of outputs.
                    if (info && info->monitor_of_sink == PA_INVALID_INDEX)
                        q->found << qMakePair(QString::fromUtf8(info->description),
                                              QString::fromUtf8(info->name));
                },
                &q);
        return pa_context_get_sink_info_list(
            c,
            [](pa_context*, const pa_sink_info* info, int eol, void* ud) {
                auto* q = static_cast<listing*>(ud);
                if (eol) {
                    pa_threaded_mainloop_signal(q->loop, 0);
                    return;
                }
                if (info && info->monitor_source_name)
                    q->found << qMakePair(QString::fromUtf8(info->description),
                                          QString::fromUtf8(info->monitor_source_name));
            },
            &q);
    });
    if (!ok) return false;
    devices = q.found;
    return true;
}

bool mac_system_device_manage::has_output_loopback() {
    QByteArray sink_name;
    sink_facts sink;
    // A failed lookup gives false as well, so false does not prove that the sink has no monitor.
    return default_sink_name(sink_name) && find_sink(sink_name, 0, sink) && sink.has_monitor;
}
