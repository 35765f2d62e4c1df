#pragma once
// The output-device watcher: lists the outputs with their names, tells and sets
// the default output and reports every change of it. On Linux the outputs are
// PulseAudio sinks (identifier: sink index, name: its description) and changes
// come from PulseAudio's subscription, on PulseAudio's own thread.

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_time_event;

class mac_system_device_manage : public QObject {
    Q_OBJECT
public:
    static mac_system_device_manage* instance();
    ~mac_system_device_manage() override;

    bool listen_output_audio_device(bool on);
    bool get_audio_device_map(QMap<int, QString>& devices);
    QString get_device_name(unsigned id);
    void get_current_output_device(QString& name, int& id);
    bool set_current_output_device(unsigned id);
    void register_linsten_cb(std::function<void(QString, int)> cb);

    // The sound devices in PulseAudio's order, each its description and the
    // identifier the engine's sound sources take: the inputs that are no
    // monitor of an output (the source's name), or the outputs (the name of
    // their monitor). False when PulseAudio does not answer.
    bool list_sound_devices(bool inputs, QList<QPair<QString, QString>>& devices);

    // System sound is recorded from the monitor of the default output, so the
    // loopback is there whenever PulseAudio offers that monitor.
    bool has_output_loopback();

    // PulseAudio's subscription report (its thread, mainloop locked): a server
    // change may be a new default output, which is then named and announced.
    static void device_change_callback(pa_context* c, unsigned event_type, uint32_t index, void* client);

    // Written by the application at start-up, read back when the default changes.
    int loopback_device_id = 0;

signals:
    void sig_output_device_change(QString name, int id);
    // PulseAudio is there again after a connection to it failed (emitted on
    // PulseAudio's thread). While listening, a lost server is retried every
    // second, so its return is seen within about a second.
    void sig_server_back();

private:
    mac_system_device_manage();
    bool ensure_context();  // mainloop locked
    template <class Start>
    bool run(Start start);  // runs one PulseAudio operation to its end
    bool default_sink_name(QByteArray& name);
    struct sink_facts {
        unsigned index = 0;
        QByteArray name;
        QString label;
        bool has_monitor = false;
    };
    // By name when one is given, else by index.
    bool find_sink(const QByteArray& name, unsigned index, sink_facts& out);

    // While listening, a lost server is tried again every second (PulseAudio thread).
    void schedule_reconnect();
    void reconnect();

    friend struct pulse_glue;

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_ctx = nullptr;
    bool m_listening = false;       // PulseAudio thread and callers, under the mainloop lock
    QByteArray m_reported_default;  // idem
    pa_time_event* m_retry = nullptr;  // idem
    bool m_reconnecting = false;       // idem
    bool m_lost = false;               // idem: a connection failed and none is ready since
    std::function<void(QString, int)> m_cb;
};
