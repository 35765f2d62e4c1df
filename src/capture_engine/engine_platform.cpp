#include "engine_platform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QRegularExpression>

#include <X11/Xlib.h>
#include <glog/logging.h>
#include <malloc.h>
#include <obs-nix-platform.h>
#include <util/platform.h>

#include <atomic>
#include <cstring>

#include "audio_file_output.h"
#include "mac_system_device_manage.h"
#include "video_file_output.h"
#include "x11_window_query.h"

namespace engine_platform {
namespace {

struct type_map {
    const char* wrapper;
    const char* engine;
};
const type_map k_types[] = {
    {"display_capture", "xshm_input"},
    {"window_capture", "xcomposite_input"},
    {"coreaudio_input_capture", "pulse_input_capture"},
    {"coreaudio_output_capture", "pulse_output_capture"},
};

bool is(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

void load_found_module(void* param, const obs_module_info2* info) {
    int* loaded = static_cast<int*>(param);
    if (module_denied(info->name)) {
        LOG(INFO) << "engine module skipped: " << info->name;
        return;
    }
    obs_module_t* module = nullptr;
    int ret = obs_open_module(&module, info->bin_path, info->data_path);
    if (ret != MODULE_SUCCESS) {
        LOG(INFO) << "engine module " << info->name << " did not open: " << ret;
        return;
    }
    if (!obs_init_module(module)) {
        LOG(INFO) << "engine module " << info->name << " did not initialise";
        return;
    }
    ++*loaded;
}

}  // namespace

bool startup(const char* locale) {
    // Frames of several MB are allocated and freed all through a recording
    // (the engine's, the encoder's, the screen feed's). Left to itself, the
    // allocator raises its mmap threshold after the first such free and
    // serves them from its heaps from then on, where they fragment and stay:
    // 3.5 MB more resident memory with each recording. Fixed at its default,
    // large blocks go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The engine keeps this connection for its graphics for the life of the process.
    static Display* display = XOpenDisplay(nullptr);
    if (!display) {
        LOG(INFO) << "no X display for the capture engine";
        return false;
    }
    obs_set_nix_platform(OBS_NIX_PLATFORM_X11_EGL);
    obs_set_nix_platform_display(display);
    return obs_startup(locale, nullptr, nullptr);
}

const char* graphics_module(const char* name) {
    if (is(name, "libobs-opengl.so")) return "libobs-opengl";
    return name;
}

bool module_denied(const char* name) {
    static const char* const denied[] = {"frontend-tools", "obs-websocket", "rtmp-services", "linux-pipewire"};
    for (const char* d : denied)
        if (is(name, d)) return true;
    return name && std::strncmp(name, "decklink", 8) == 0;
}

int load_modules(const QString& app_dir) {
    const QString dir = QDir::cleanPath(app_dir + "/../obs-plugins");
    obs_add_module_path(dir.toUtf8().constData(), (dir + "/data/%module%").toUtf8().constData());
    int loaded = 0;
    obs_find_modules2(load_found_module, &loaded);
    obs_post_load_modules();
    register_audio_file_output();
    register_video_file_output();
    LOG(INFO) << "engine modules loaded: " << loaded;
    return loaded;
}

bool sound_device_items(const char* type, QList<QPair<QString, QString>>& items) {
    const bool inputs = is(type, "coreaudio_input_capture");
    if (!inputs && !is(type, "coreaudio_output_capture")) return false;
    QList<QPair<QString, QString>> devices;
    if (!mac_system_device_manage::instance()->list_sound_devices(inputs, devices)) return false;
    items.clear();
    // The module puts its "Default" entry first, once there is a device at all.
    if (!devices.isEmpty()) items << qMakePair(QStringLiteral("Default"), QStringLiteral("default"));
    items << devices;
    return true;
}

const char* source_type(const char* type) {
    for (const auto& t : k_types)
        if (is(type, t.wrapper)) return t.engine;
    return type;
}

obs_data_t* translate_source_settings(const char* type, obs_data_t* settings) {
    if (!settings) return nullptr;
    obs_data_t* out = obs_data_create();
    obs_data_apply(out, settings);
    if (is(type, "display_capture")) {
        if (obs_data_has_user_value(settings, "display")) {
            obs_data_set_int(out, "screen", obs_data_get_int(settings, "display"));
            obs_data_erase(out, "display");
        }
    } else if (is(type, "window_capture")) {
        if (obs_data_has_user_value(settings, "window")) {
            const long long id = obs_data_get_int(settings, "window");
            QString name = QString::fromUtf8(obs_data_get_string(settings, "window_name"));
            x11_query::window_info info;
            QString app_class;
            if (x11_query::query_window(uint32_t(id), &info)) app_class = info.app_class;
            const QString capture = QString::number(id) + "\r\n" + name + "\r\n" + app_class;
            obs_data_set_string(out, "capture_window", capture.toUtf8().constData());
            obs_data_erase(out, "window");
            obs_data_erase(out, "window_name");
        }
        if (obs_data_has_user_value(settings, "capture_cursor")) {
            obs_data_set_bool(out, "show_cursor", obs_data_get_bool(settings, "capture_cursor"));
            obs_data_erase(out, "capture_cursor");
        }
    }
    return out;
}

obs_source_t* create_source(const char* type, const char* name, obs_data_t* settings) {
    obs_data_t* translated = translate_source_settings(type, settings);
    obs_source_t* source = obs_source_create(source_type(type), name, translated, nullptr);
    obs_data_release(translated);
    return source;
}

obs_source_t* create_private_source(const char* type, const char* name, obs_data_t* settings) {
    obs_data_t* translated = translate_source_settings(type, settings);
    obs_source_t* source = obs_source_create_private(source_type(type), name, translated);
    obs_data_release(translated);
    return source;
}

void update_source(obs_source_t* source, const char* type, obs_data_t* settings) {
    obs_data_t* translated = translate_source_settings(type, settings);
    obs_source_update(source, translated);
    obs_data_release(translated);
}

const char* property_name(const char* type, const char* name) {
    if (is(type, "display_capture") && is(name, "display")) return "screen";
    if (is(type, "window_capture") && is(name, "window")) return "capture_window";
    return name;
}

bool window_list_item(obs_property_t* list, size_t index, QString* name, long long* window_id) {
    if (index >= obs_property_list_item_count(list)) return false;
    *name = QString::fromUtf8(obs_property_list_item_name(list, index));
    if (obs_property_list_format(list) == OBS_COMBO_FORMAT_INT) {
        *window_id = obs_property_list_item_int(list, index);
        return true;
    }
    // "<id>\r\n<title>\r\n<class>"
    const QString value = QString::fromUtf8(obs_property_list_item_string(list, index));
    bool ok = false;
    *window_id = value.section("\r\n", 0, 0).toLongLong(&ok);
    return ok;
}

QPoint screen_origin(obs_source_t* screen_source, int index) {
    if (screen_source) {
        obs_properties_t* props = obs_source_properties(screen_source);
        obs_property_t* list = obs_properties_get(props, "screen");
        const size_t count = list ? obs_property_list_item_count(list) : 0;
        for (size_t i = 0; i < count; ++i) {
            if (obs_property_list_item_int(list, i) != index) continue;
            // "Screen name (1920x1080 @ 0,0)"
            static const QRegularExpression at(QStringLiteral("@\\s*(-?\\d+)\\s*,\\s*(-?\\d+)"));
            auto m = at.match(QString::fromUtf8(obs_property_list_item_name(list, i)));
            if (m.hasMatch()) {
                obs_properties_destroy(props);
                return QPoint(m.captured(1).toInt(), m.captured(2).toInt());
            }
        }
        obs_properties_destroy(props);
    }
    const auto monitors = x11_query::monitors();
    if (index >= 0 && index < monitors.size()) return monitors[index].geometry.topLeft();
    return QPoint(0, 0);
}

bool is_loopback_device(const char* type, const char* name, const char* id) {
    (void)name;
    return is(type, "coreaudio_output_capture") && is(id, "default");
}

const char* output_type(const char* type, obs_data_t* settings) {
    if (!is(type, "ffmpeg_output")) return type;
    if (settings && obs_data_get_int(settings, "only_record_audio") == 1) return audio_file_output_id;
    return video_file_output_id;
}

void translate_output_settings(obs_data_t* settings) {
    QString encoder = QString::fromUtf8(obs_data_get_string(settings, "video_encoder"));
    if (encoder == QLatin1String("h264_videotoolbox")) {
        // No such encoder here: the software one at the bit rate asked for.
        LOG(INFO) << "h264_videotoolbox is not available, encoding with libx264";
        encoder = QStringLiteral("libx264");
        obs_data_set_string(settings, "video_encoder", "libx264");
    }
    QString options = QString::fromUtf8(obs_data_get_string(settings, "video_settings"));
    if (encoder == QLatin1String("libx264")) {
        // The thread count follows the picture's size, where it is known (the file output).
    } else if (encoder == QLatin1String("libvpx-vp9") && !options.contains(QLatin1String("deadline="))) {
        // The default "good" deadline, and looking ahead, cannot keep up with a live canvas.
        options = (options + " deadline=realtime cpu-used=8 lag-in-frames=0").trimmed();
    }
    obs_data_set_string(settings, "video_settings", options.toUtf8().constData());
}

namespace {

// Timestamps of the newest picture and sound the engine has handed its
// outputs; written on the engine's video and audio threads.
struct delivery_watch {
    std::atomic<uint64_t> video_ts{0};
    std::atomic<uint64_t> audio_ts{0};
    static void on_video(void* param, video_data* frame) {
        static_cast<delivery_watch*>(param)->video_ts = frame->timestamp;
    }
    static void on_audio(void* param, size_t, audio_data* data) {
        static_cast<delivery_watch*>(param)->audio_ts = data->timestamp;
    }
};

}  // namespace

video_warm_up::video_warm_up() { obs_add_raw_video_callback(nullptr, on_video, this); }

video_warm_up::~video_warm_up() { obs_remove_raw_video_callback(on_video, this); }

void video_warm_up::on_video(void* param, video_data*) { static_cast<video_warm_up*>(param)->m_frames++; }

bool video_warm_up::wait(int limit_ms) {
    QElapsedTimer clock;
    clock.start();
    while (m_frames < 2 && clock.elapsed() < limit_ms) QThread::msleep(5);
    return m_frames >= 2;
}

void quiesce_output(obs_output_t* output) {
    const char* id = obs_output_get_id(output);
    if ((!is(id, "ffmpeg_output") && !is(id, video_file_output_id)) || !obs_output_active(output)) return;
    // The engine's own picture, or one the output was given.
    video_t* video = obs_output_video(output);
    const bool own_video = video && video != obs_get_video();
    const uint64_t frame_ns = video ? video_output_get_frame_time(video) : 50000000ull;
    const int frame_ms = int(frame_ns / 1000000) + 1;
    const size_t mix = obs_output_get_mixer(output);
    // Pause first: attaching the watch waits for the engine's threads, which
    // may be busy with a frame for a while on a starved machine.
    const uint64_t paused_at = os_gettime_ns();
    const bool paused = obs_output_paused(output) || obs_output_pause(output, true);
    delivery_watch watch;
    // A callback on the engine's own picture would start its readback.
    if (own_video)
        video_output_connect(video, nullptr, delivery_watch::on_video, &watch);
    else
        obs_add_raw_video_callback(nullptr, delivery_watch::on_video, &watch);
    obs_add_raw_audio_callback(mix, nullptr, delivery_watch::on_audio, &watch);
    QElapsedTimer clock;
    clock.start();
    // What was captured before the pause is still on its way through the
    // renderer and the sound buffer (far behind when the machine is starved):
    // it belongs in the file, so the stop waits until both have passed the pause.
    while (paused && clock.elapsed() < 3000 &&
           (watch.video_ts < paused_at + frame_ns || watch.audio_ts < paused_at))
        QThread::msleep(ulong(frame_ms / 2 + 1));
    if (own_video)
        video_output_disconnect(video, delivery_watch::on_video, &watch);
    else
        obs_remove_raw_video_callback(delivery_watch::on_video, &watch);
    obs_remove_raw_audio_callback(mix, delivery_watch::on_audio, &watch);
    if (!paused) return;
    if (clock.elapsed() >= 3000)
        LOG(INFO) << "the engine's picture or sound had not caught up with the stop after 3000 ms";
    int last = obs_output_get_total_frames(output);
    qint64 still_since = clock.elapsed();
    while (clock.elapsed() < 5000) {
        QThread::msleep(ulong(frame_ms));
        const int now = obs_output_get_total_frames(output);
        if (now != last) {
            last = now;
            still_since = clock.elapsed();
        } else if (clock.elapsed() - still_since >= 3 * frame_ms) {
            return;
        }
    }
    LOG(INFO) << "file output still receiving frames after 5000 ms";
}

bool pause_output(obs_output_t* output, bool pause) {
    if (is(obs_output_get_id(output), audio_file_output_id)) {
        calldata_t cd = {};
        calldata_set_bool(&cd, "paused", pause);
        bool ok = proc_handler_call(obs_output_get_proc_handler(output), "set_paused", &cd);
        calldata_free(&cd);
        return ok;
    }
    return obs_output_pause(output, pause);
}

}  // namespace engine_platform
