/*
 * Runs one libobs engine for the program: a scene with screen, window and webcam sources, two
 * sound sources on output channels 3 and 1, recordings and screenshots. The size and rate asked
 * for live in m_canvas, what the engine was last given in m_applied; apply_video() brings them
 * together and is called again whenever the need for a picture changes. A recording first tries a
 * picture feed that bypasses the renderer and falls back to the scene. start_core() has to come
 * before video, scene and sources, and uninit() takes all of it down in reverse. m_cb_mutex covers
 * the callbacks and the webcam feed, m_audio_mutex the separate audio recorder.
 */
#include "obs_manage.h"

#include <QCameraInfo>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>

#include <glog/logging.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
}

#include "engine_platform.h"
#include "mac_system_device_manage.h"
#include "obs_record_handle.h"
#include "obs_screenshot.h"
#include "camera_feed.h"
#include "screen_feed.h"
#include "window_feed.h"
#include "x11_window_query.h"
#include "record_config.h"

#include "audio_record.h"
#include "camera_capture.h"
#include "hotkey_mng.h"

namespace {

// These are the program's own keys for the two kinds of sound. They go through engine_platform
// before they reach the engine, so comparisons such as the one in add_listed_device() must use the
// untranslated string.
const char* k_mic_type = "coreaudio_input_capture";
const char* k_speaker_type = "coreaudio_output_capture";

// Returning true keeps the enumeration going; false would end it after the first scene.
bool remove_each_scene(void*, obs_source_t* source) {
    obs_source_remove(source);
    return true;
}

bool remove_each_source(void*, obs_source_t* source) {
    obs_source_remove(source);
    return true;
}

// Takes the pointer by reference so that the member itself becomes null. Scene items belong to the
// scene, so there is no reference to release here, and calling it again on a null item does
// nothing.
void remove_item(obs_sceneitem_t*& item) {
    if (!item) return;
    obs_sceneitem_remove(item);
    item = nullptr;
}

// True between defer_init() and the first instance() call on the object's own thread. init() and
// drop_deferred_init() clear it.
std::atomic_bool g_init_deferred{false};

// The engine's threads draw through the GL libraries, whose finalizers run at
// exit: they must be joined while the application object goes, never later.
void shut_down_with_application() {
    // The flag goes first: with it still set, instance() would start the whole engine merely to
    // end it again.
    obs_manage::drop_deferred_init();
    obs_manage::instance()->uninit();
}

}  // namespace

// Hands out the object without setting off a deferred start, which is what the list functions need
// before the engine runs. The first call creates a QWidget, so it has to come from the GUI thread
// with the application object alive; that thread is also the one instance() compares against.
obs_manage* obs_manage::new_or_existing() {
    // Lives until the process ends.
    static obs_manage* manage = new obs_manage();
    return manage;
}

obs_manage* obs_manage::instance() {
    obs_manage* manage = new_or_existing();
    // The start runs only on the thread that owns the widget. A caller on another thread gets the
    // object as it is, possibly not started, and the flag stays set for the owner's next call.
    if (g_init_deferred.load(std::memory_order_acquire) && QThread::currentThread() == manage->thread())
        manage->init();
    return manage;
}

// For callers that can do without the engine: they get null while the start is pending instead of
// causing it.
obs_manage* obs_manage::unless_deferred() { return g_init_deferred ? nullptr : instance(); }

void obs_manage::defer_init() { g_init_deferred = true; }

void obs_manage::drop_deferred_init() { g_init_deferred = false; }

obs_manage::obs_manage() : QWidget(nullptr) {}

void obs_manage::init() {
    // Cleared before anything else, so that an instance() call made during the start does not
    // enter init() a second time.
    g_init_deferred = false;
    hide();
    // reset_video() returns 0 on success. While nothing needs a picture it only records the
    // 1920x1080 canvas, and the graphics stay unloaded. If either step fails, m_started stays
    // false and the functions that create sources on demand give up early.
    if (start_core() && reset_video(1920, 1080) == 0) {
        // Clearing out existing scenes and sources has to come before create_scene() and
        // create_source(), or it would remove the ones made there.
        obs_enum_scenes(remove_each_scene, nullptr);
        obs_enum_sources(remove_each_source, nullptr);
        create_scene();
        create_source();
        m_started = true;
        // A settling second: PulseAudio accepts clients before it has loaded all its devices.
        connect(mac_system_device_manage::instance(), &mac_system_device_manage::sig_server_back, this,
                [this] { QTimer::singleShot(sound_server_settle_ms, this, &obs_manage::reopen_sound_sources); },
                Qt::QueuedConnection);
    }
    init_ffmpeg();
}

// The part of the start that needs no picture: sound, modules and the log. It can run alone, as
// enum_audio_devices() does while the rest is deferred; the later init() then finds m_core_started
// set and goes straight on.
bool obs_manage::start_core() {
    if (m_core_started) return true;
    // This changes the working directory of the whole process: relative paths used afterwards
    // resolve against the application folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Installed before the engine starts, so that messages from the start itself reach the log.
    base_set_log_handler(obs_log_callback, this);
    if (!engine_platform::startup("en-US")) {
        LOG(INFO) << "obs_startup failed";
        return false;
    }
    // The routine is registered once per process. uninit() resets m_core_started, so this point
    // can be reached again, and a second registration would run the shutdown twice.
    static bool shut_down_registered = false;
    if (!shut_down_registered && QCoreApplication::instance()) {
        shut_down_registered = true;
        qAddPostRoutine(shut_down_with_application);
    }
    // The modules need no picture: the picture's set-up comes after them.
    reset_audio();
    engine_platform::load_modules(QCoreApplication::applicationDirPath());
    m_core_started = true;
    return true;
}

void obs_manage::init_ffmpeg() {
    // FFmpeg 5 registers its formats itself; the input devices still need it.
    avdevice_register_all();
}

void obs_manage::uninit() {
    // Only what start-up did is undone: an engine that never came up has nothing to end.
    if (!obs_initialized()) {
        m_started = false;
        return;
    }
    // The engine's threads must not outlive the program's objects at exit, so
    // everything that feeds or follows them goes first, then the engine.
    if (is_recording())
        stop_record();
    end_picture_feed();
    close_camera();
    // The meter callbacks carry this object as their parameter, so they are detached before the
    // meters go. Removal needs the same function and parameter pair that open_audio_source()
    // registered.
    for (auto [meter, level] : {std::pair{m_mic_meter, microphone_volume_level},
                                std::pair{m_speaker_meter, speaker_volume_level}}) {
        if (meter) {
            obs_volmeter_remove_callback(meter, level, this);
            obs_volmeter_destroy(meter);
        }
    }
    for (obs_fader_t* fader : {m_mic_fader, m_speaker_fader})
        if (fader)
            obs_fader_destroy(fader);
    m_mic_meter = m_speaker_meter = nullptr;
    m_mic_fader = m_speaker_fader = nullptr;
    // Each output channel holds its own reference to its source; emptying the channels first lets
    // the releases below be the last ones.
    for (uint32_t channel = 0; channel < MAX_CHANNELS; ++channel)
        obs_set_output_source(channel, nullptr);
    // The microphone is held by its output channel only, which was just cleared.
    for (obs_source_t** held : {&m_mic_noise, &m_speaker_noise, &m_mic_gain, &m_speaker_gain, &m_camera_source,
                                &m_display_source, &m_window_source, &m_speaker_source}) {
        obs_source_release(*held);
        *held = nullptr;
    }
    m_mic_source = nullptr;
    // The items belong to the scene and go with it, so their pointers are just forgotten.
    m_camera_item = m_screen_item = m_window_item = nullptr;
    obs_scene_release(m_scene);
    m_scene = nullptr;
    obs_shutdown();
    m_started = false;
    m_core_started = false;
    // An m_applied without a width is how apply_video() recognises an engine that has no video
    // yet, so a later start begins from nothing again.
    m_canvas = m_applied = {};
    m_video_wanted = false;
    m_renders = false;
}

// Stores the wanted canvas and lets apply_video() decide how much of it the engine gets now. The
// result is an OBS_VIDEO code, 0 for success; after a failure the previous canvas is back in
// place, so later calls do not retry the refused size.
int obs_manage::reset_video(int width, int height) {
    obs_video_info ovi = {};
    ovi.graphics_module = engine_platform::graphics_module("libobs-opengl.so");
    ovi.fps_num = uint32_t(obs_record_handle::frame_rate(record_config::instance()->video_fps));
    ovi.fps_den = 1;
    ovi.base_width = ovi.output_width = uint32_t(width);
    ovi.base_height = ovi.output_height = uint32_t(height);
    ovi.output_format = VIDEO_FORMAT_NV12;
    ovi.adapter = 0;
    ovi.gpu_conversion = true;
    ovi.colorspace = VIDEO_CS_709;
    ovi.range = VIDEO_RANGE_PARTIAL;
    ovi.scale_type = OBS_SCALE_BICUBIC;
    LOG(INFO) << "reset_video width:" << width << ",height:" << height;
    // What the engine accepts as a canvas, as it would align it.
    if (width < 2 || height < 2 || width > 32768 || height > 32768) return OBS_VIDEO_INVALID_PARAM;
    if (!obs_initialized()) return OBS_VIDEO_FAIL;
    // The output width is rounded down to a multiple of 4 and the height to an even number, while
    // the base size keeps the request: 1366x767 gives a base of 1366x767 and an output of
    // 1364x766. begin_picture_feed() checks for exactly this relation, so the two places must
    // change together.
    ovi.output_width &= 0xFFFFFFFC;
    ovi.output_height &= 0xFFFFFFFE;
    const obs_video_info before = m_canvas;
    m_canvas = ovi;
    const int result = apply_video();
    if (result != OBS_VIDEO_SUCCESS) m_canvas = before;
    return result;
}

// Covers only what needs the scene rendered. A recording or a feed does not count by itself: for
// those apply_video() keeps a small resting canvas.
bool obs_manage::picture_needed() const { return m_picture_holds > 0 || m_screenshots > 0 || bool(m_video_cb); }

// This is a counter, not a switch: each call with true needs one with false. With two holders, the
// first release leaves 1 and the engine goes on rendering.
void obs_manage::hold_engine_picture(bool hold) {
    m_picture_holds += hold ? 1 : -1;
    apply_video();
}

// Withdrawing takes effect at once, getting ready only after ready_delay_ms. The early return
// keeps repeated calls with the same value from queuing more timers.
void obs_manage::keep_video_ready(bool ready) {
    if (ready == m_keep_ready) return;
    m_keep_ready = ready;
    if (!ready) {
        apply_video();
        return;
    }
    // The flag is read again when the timer fires, because it may have been withdrawn during the
    // delay.
    QTimer::singleShot(ready_delay_ms, this, [this] {
        if (m_keep_ready) apply_video();
    });
}

// Chooses between three states: no engine video at all, a small resting canvas, or the full canvas
// with the scene on output channel 0. It is cheap to call when nothing changed, so callers first
// update the state it reads (holds, screenshots, feed, record handle) and then call it
// unconditionally.
int obs_manage::apply_video() {
    if (!m_canvas.base_width || !obs_initialized()) return OBS_VIDEO_FAIL;
    const bool renders = picture_needed();
    // Until a recording or a picture first needs it, the engine has no video:
    // its graphics (a software GL driver here, tens of megabytes) stay unloaded
    // and nothing renders. A recording of any kind needs it: its pause is timed
    // by the engine's video clock.
    const bool first = !m_applied.base_width;  // the engine has no video yet
    if (first && !renders && !m_feed && !m_record_handle && !m_video_wanted && !m_keep_ready) {
        m_renders = false;
        return OBS_VIDEO_SUCCESS;
    }
    obs_video_info ovi = m_canvas;
    if (!renders) {
        // Once made, the video is shrunk rather than taken away: the graphics stay loaded and the
        // next wake only has to change the size.
        ovi.base_width = ovi.output_width = rest_size;
        ovi.base_height = ovi.output_height = rest_size;
        // The file output times a feed's frames (its pause) by the engine's
        // own rate; a page that records soon keeps it.
        if (!m_feed && !m_keep_ready) {
            ovi.fps_num = rest_fps;
            ovi.fps_den = 1;
        }
    }
    // Compares just the fields that differ between canvas and rest; reset_video() sets the others
    // to the same values each time. The output size was already cut there as the engine would
    // align it, so an unchanged request compares equal and the engine is not reset for nothing.
    auto same = [](const obs_video_info& a, const obs_video_info& b) {
        return a.base_width == b.base_width && a.base_height == b.base_height && a.output_width == b.output_width &&
               a.output_height == b.output_height && a.fps_num == b.fps_num && a.fps_den == b.fps_den;
    };
    int result = OBS_VIDEO_SUCCESS;
    if (first || !same(ovi, m_applied)) {
        // Remembers whether the caller was already inside the graphics context, so that after a
        // failure only an entry left behind by the reset is undone, not the caller's own.
        const bool in_graphics = gs_get_context() != nullptr;
        result = obs_reset_video(&ovi);
        if (result != OBS_VIDEO_SUCCESS) {
            // A canvas whose textures cannot be made leaves the engine's
            // graphics entered on this thread: left, or its render thread
            // would wait for them for ever.
            if (!in_graphics)
                while (gs_get_context()) gs_leave_context();
            LOG(INFO) << "engine video not " << (renders ? "woken" : "rested") << " at " << ovi.base_width << "x"
                      << ovi.base_height << ": " << result;
            // Refused while active, the video stays as it was; any other
            // failure comes after the engine dropped it: the next call makes it
            // again, whatever it asks for.
            if (result != OBS_VIDEO_CURRENTLY_ACTIVE) m_applied = {};
            return result;
        }
        m_applied = ovi;
        // Made without graphics, the sources' pictures are made again with them.
        if (first)
            for (obs_source_t* source : {m_display_source, m_window_source, m_camera_source})
                if (source) obs_source_update(source, nullptr);
    }
    // Set only after success. screenshot() reads it to tell whether the engine has to be woken
    // first.
    m_renders = renders;
    // Off the output, the scene's sources are not shown: the screen source stops grabbing.
    if (m_scene) {
        // obs_get_output_source() returns a new reference, hence the release below, while the
        // scene's source is only borrowed. The channel is touched only when its state differs from
        // the wanted one.
        obs_source_t* shown = obs_get_output_source(0);
        obs_source_t* scene = obs_scene_get_source(m_scene);
        if ((shown == scene) != renders) obs_set_output_source(0, renders ? scene : nullptr);
        obs_source_release(shown);
    }
    return result;
}

// Follows the convention of reset_video(): 0 for success, here -1 for failure.
int obs_manage::reset_audio() {
    obs_audio_info oai = {};
    oai.samples_per_sec = 48000;
    oai.speakers = SPEAKERS_STEREO;
    return obs_reset_audio(&oai) ? 0 : -1;
}

void obs_manage::create_scene() {
    if (m_scene) return;
    m_scene = obs_scene_create("test_scene");
    // The engine's output channel 0 while it renders (see apply_video).
    if (m_renders) obs_set_output_source(0, obs_scene_get_source(m_scene));
}

// Creates only what is missing, so it can run again. A source that could not be made stays null
// and is tried again later: the screen in enum_monitor_list(), the webcam in open_camera(), the
// window in window_source().
void obs_manage::create_source() {
    if (!m_camera_source) m_camera_source = engine_platform::create_source("mediafeed", "camera-test", nullptr);
    if (!m_camera_source) LOG(INFO) << "the engine knows no mediafeed source: webcam frames reach no recording";
    if (!m_display_source)
        m_display_source = engine_platform::create_source("display_capture", "monitor-test", nullptr);
    // The window source needs the engine's graphics from its start: it comes with them (window_source()).
    if (!m_window_source && m_applied.base_width)
        m_window_source = engine_platform::create_source("window_capture", "window-test", nullptr);
}

bool obs_manage::is_winrt_supported() { return false; }

// A missing source reports 0x0, which window_picture_size() takes as "no size known yet".
void obs_manage::get_source_width_height(obs_source_t* source, int& width, int& height) {
    width = source ? int(obs_source_get_width(source)) : 0;
    height = source ? int(obs_source_get_height(source)) : 0;
}

bool obs_manage::get_obs_video_info(obs_video_info& info) {
    // The canvas asked for, also while the engine has no video yet.
    if (!obs_get_video_info(&info)) {
        if (!m_canvas.base_width) return false;
        info = m_canvas;
    }
    // A resting engine reports its small canvas, and often its resting rate. Size and rate are
    // replaced by the wanted ones, so that source_full_screen(), for one, stretches to the real
    // canvas.
    info.base_width = m_canvas.base_width;
    info.base_height = m_canvas.base_height;
    info.output_width = m_canvas.output_width;
    info.output_height = m_canvas.output_height;
    info.fps_num = m_canvas.fps_num;
    info.fps_den = m_canvas.fps_den;
    return true;
}

// ---------------------------------------------------------------- lists

void obs_manage::enum_monitor_list(stMonitor& list) {
    if (!m_display_source) {
        // Before a successful init() the list is left as the caller passed it.
        if (!m_started) return;
        m_display_source = engine_platform::create_source("display_capture", "monitor-test", nullptr);
        if (!m_display_source) return;
    }
    obs_properties_t* props = obs_source_properties(m_display_source);
    const char* display_prop = engine_platform::property_name("display_capture", "display");
    // obs_property_next() advances p itself and leaves it null after the last property, which ends
    // the loop.
    for (obs_property_t* p = obs_properties_first(props); p; obs_property_next(&p)) {
        const size_t count = obs_property_get_type(p) == OBS_PROPERTY_LIST ? obs_property_list_item_count(p) : 0;
        LOG(INFO) << "display count:" << count << ",name:" << obs_property_name(p);
        if (std::strcmp(obs_property_name(p), display_prop) != 0) continue;
        // Only the position counts, not the engine's own item name: two monitors give "screen0"
        // with 0 and "screen1" with 1. enum_screen_list() builds the same keys, so the result
        // looks alike with and without a running engine.
        for (size_t i = 0; i < count; ++i) list.screen_map.insert("screen" + QString::number(i), int(i));
    }
    obs_properties_destroy(props);
}

void obs_manage::enum_screen_list(stMonitor& list) {
    // While the start is deferred, the owner thread must not call instance(), which would start
    // the engine just for this list; the X11 monitors are counted instead. On other threads
    // instance() never starts anything, so they can take the usual way.
    if (!g_init_deferred || QThread::currentThread() != new_or_existing()->thread()) {
        instance()->enum_monitor_list(list);
        return;
    }
    const int count = x11_query::monitors().size();
    for (int i = 0; i < count; ++i) list.screen_map.insert("screen" + QString::number(i), i);
}

obs_source_t* obs_manage::window_source() {
    if (!m_window_source && m_started) {
        // Stays set until uninit(). It keeps apply_video() from leaving the engine without video,
        // since the window source needs the graphics at its creation. The first call can therefore
        // be slow and takes up the memory of the graphics.
        m_video_wanted = true;
        apply_video();
        m_window_source = engine_platform::create_source("window_capture", "window-test", nullptr);
    }
    return m_window_source;
}

void obs_manage::enum_window_list(stWindowCapture& list) {
    if (!window_source()) return;
    obs_properties_t* props = obs_source_properties(m_window_source);
    const char* window_prop = engine_platform::property_name("window_capture", "window");
    for (obs_property_t* p = obs_properties_first(props); p; obs_property_next(&p)) {
        qDebug() << "window property:" << obs_property_name(p);
        if (std::strcmp(obs_property_name(p), window_prop) != 0) continue;
        const size_t count = obs_property_list_item_count(p);
        for (size_t i = 0; i < count; ++i) {
            QString name;
            long long id = 0;
            // Items that cannot be turned into a title and an id are skipped.
            if (!engine_platform::window_list_item(p, i, &name, &id)) continue;
            // The program's own windows are never offered.
            if (name.isEmpty() || name.contains("Rekora")) continue;
            qDebug() << "window:" << name << id;
            list.window_map.insert(name, QString::number(id));
        }
    }
    obs_properties_destroy(props);
}

void obs_manage::enum_camera_list(QList<stCameraInfo_>& list) {
    // The same cameras as the webcam page's list, the virtual one included.
    for (const camera_entry& camera : camera_entries()) {
        LOG(INFO) << std::string(38, '-');
        LOG(INFO) << "camera name:" << camera.device_name.toStdString();
        LOG(INFO) << "camera description:" << camera.description.toStdString();
        // The fields are filled by position: the description comes first, the device name second.
        list.append({camera.description.toStdString(), camera.device_name.toStdString(), std::string()});
    }
}

namespace {

// One item of the engine's device list by the program's rules: the engine's
// "Default" entry is named "Default Device"; the inputs leave out the
// loopback, and system sound comes only through it.
void add_listed_device(const char* type, const char* raw_name, const char* id, QMap<QString, QString>& name_to_id) {
    QString name = QString::fromUtf8(raw_name);
    if (name == "Default" || name == "default") name = "Default Device";
    const bool is_input = std::strcmp(type, k_mic_type) == 0;
    const bool loopback = engine_platform::is_loopback_device(type, raw_name, id);
    if (is_input && loopback) return;
    // A microphone gets here only if it is no loopback. Under the system sound type the loopbacks
    // are listed, and other devices are merely logged.
    if (is_input || loopback) name_to_id.insert(name, QString::fromUtf8(id));
    LOG(INFO) << "dev_name:" << name.toStdString() << " id:" << id;
}

}  // namespace

// Asks the engine for the properties of a source type, so no source has to exist. Entries are
// added to the caller's map, which is not cleared first.
void obs_manage::enum_audio_device_list(QString source_type, QMap<QString, QString>& name_to_id) {
    // Kept in a variable because the loop below goes on using the pointer into its bytes.
    const QByteArray type = source_type.toUtf8();
    const bool is_input = source_type == k_mic_type;
    obs_properties_t* props = obs_get_source_properties(engine_platform::source_type(type.constData()));
    if (!props) return;
    for (obs_property_t* p = obs_properties_first(props); p; obs_property_next(&p)) {
        if (std::strcmp(obs_property_name(p), "device_id") != 0) continue;
        const size_t count = obs_property_list_item_count(p);
        LOG(INFO) << (is_input ? "microphone count:" : "speaker count:") << count;
        for (size_t i = 0; i < count; ++i)
            add_listed_device(type.constData(), obs_property_list_item_name(p, i), obs_property_list_item_string(p, i),
                              name_to_id);
        LOG(INFO) << std::string(32, '-');
    }
    obs_properties_destroy(props);
}

void obs_manage::enum_audio_devices(QString source_type, QMap<QString, QString>& name_to_id) {
    // Deliberately not instance(): that would run the deferred start which this function tries to
    // put off.
    obs_manage* engine = new_or_existing();
    if (!g_init_deferred) {
        engine->enum_audio_device_list(source_type, name_to_id);
        return;
    }
    // Before a start left for later, PulseAudio answers what the engine would,
    // once per kind: the start-up's windows ask several times, and the engine
    // (its core and modules, a tenth of a second) stays after the first
    // picture. Only where PulseAudio does not answer does the core start for it.
    static QMap<QString, QMap<QString, QString>> start_up_lists;
    if (!start_up_lists.contains(source_type)) {
        const QByteArray type = source_type.toUtf8();
        QMap<QString, QString> found;
        QList<QPair<QString, QString>> items;
        if (engine_platform::sound_device_items(type.constData(), items)) {
            LOG(INFO) << (source_type == k_mic_type ? "microphones" : "system sound devices")
                      << " before the engine starts: " << items.size();
            for (const auto& item : items)
                add_listed_device(type.constData(), item.first.toUtf8().constData(), item.second.toUtf8().constData(),
                                  found);
        } else {
            // Only the core comes up here; the deferred flag stays set and init() does the rest
            // later. A failed start returns before the list is stored, so the next request tries
            // again instead of finding an empty list.
            if (!engine->start_core()) return;
            engine->enum_audio_device_list(source_type, found);
        }
        start_up_lists.insert(source_type, found);
    }
    const QMap<QString, QString>& found = start_up_lists[source_type];
    for (auto it = found.begin(); it != found.end(); ++it) name_to_id.insert(it.key(), it.value());
}

// Tells whether the engine can list at least one device of the kind. reopen_sound_sources() uses
// it as its test for a live connection to the sound server.
bool obs_manage::has_audio_devices(const char* source_type) {
    obs_properties_t* props = obs_get_source_properties(engine_platform::source_type(source_type));
    if (!props) return false;
    obs_property_t* p = obs_properties_get(props, "device_id");
    const bool any = p && obs_property_list_item_count(p) > 0;
    obs_properties_destroy(props);
    return any;
}

// ---------------------------------------------------------------- screen, window

void obs_manage::open_monitor(int origin_mode, int screen_index, QRect region) {
    if (!m_scene || !m_display_source) return;
    remove_item(m_screen_item);
    m_screen_item = obs_scene_add(m_scene, m_display_source);

    // The canvas has to be set first, because cut_screen_to() takes the region's size from
    // m_canvas.
    if (reset_video(region.width(), region.height()) != 0) return;

    m_screen_index = screen_index;
    m_screen_cursor = record_config::instance()->mouse_is_show;
    // The region is in global coordinates; the chosen screen's picture starts at its own origin.
    m_screen_origin = engine_platform::screen_origin(m_display_source, screen_index);
    m_screen_cut = QPoint(0, 0);
    obs_data_t* settings = obs_data_create();
    obs_data_set_int(settings, "display", screen_index);
    obs_data_set_bool(settings, "show_cursor", m_screen_cursor);
    if (origin_mode == 0) {
        cut_screen_to(settings, region.topLeft());
    } else {
        set_screen_cut(settings, QMargins());
    }
    engine_platform::update_source(m_display_source, "display_capture", settings);
    obs_data_release(settings);
}

// An index outside the monitor list gives an invalid rectangle. Callers test for it:
// cut_screen_to() then cuts nothing, and begin_picture_feed() assumes a large area from the
// screen's origin.
QRect obs_manage::screen_geometry() const {
    const auto monitors = x11_query::monitors();
    if (m_screen_index >= 0 && m_screen_index < monitors.size()) return monitors[m_screen_index].geometry;
    return QRect();
}

// The margins are pixels taken off each edge. The top left part is remembered, since the source's
// picture now begins there: both the item's position and the rectangle of a screen feed are worked
// out from it.
void obs_manage::set_screen_cut(obs_data_t* settings, QMargins cut) {
    obs_data_set_int(settings, "cut_left", cut.left());
    obs_data_set_int(settings, "cut_top", cut.top());
    obs_data_set_int(settings, "cut_right", cut.right());
    obs_data_set_int(settings, "cut_bot", cut.bottom());
    m_screen_cut = QPoint(cut.left(), cut.top());
}

void obs_manage::cut_screen_to(obs_data_t* settings, QPoint top_left) {
    // The screen source grabs only what the canvas shows of it: the region's
    // part of the screen (a 720p region of a large screen costs what a 720p
    // screen does), placed where the region has it.
    const QRect screen = screen_geometry();
    QMargins cut;
    if (screen.isValid()) {
        // For a 1920x1080 screen at (1920, 0) and a 1280x720 canvas at (2020, 100), the part runs
        // from (2020, 100) to (3299, 819). The cuts are then 100 left, 100 top, 540 right and 260
        // bottom, which leaves 1280x720. A region entirely off the screen cuts nothing.
        const QRect part = QRect(top_left, QSize(int(m_canvas.base_width), int(m_canvas.base_height))) & screen;
        if (!part.isEmpty())
            cut = QMargins(part.left() - screen.left(), part.top() - screen.top(), screen.right() - part.right(),
                           screen.bottom() - part.bottom());
    }
    set_screen_cut(settings, cut);
    // The position makes up for what the cut could not cover. In the example above it is 1920 +
    // 100 - 2020 = 0. A region starting 50 pixels left of its screen has a left cut of 0 and a
    // position of 50, so the picture begins 50 pixels into the canvas.
    vec2 pos;
    vec2_set(&pos, float(m_screen_origin.x() + m_screen_cut.x() - top_left.x()),
             float(m_screen_origin.y() + m_screen_cut.y() - top_left.y()));
    obs_sceneitem_set_pos(m_screen_item, &pos);
}

void obs_manage::close_monitor() { remove_item(m_screen_item); }

// x and y count from the chosen screen's top left corner, not from the desktop's. The scene item
// and a running screen feed are both moved, so they show the same part whichever of them is
// recorded. Only the cuts are sent; the display and cursor settings keep their values.
void obs_manage::set_monitor_pos(int x, int y) {
    if (m_screen_item && m_display_source) {
        obs_data_t* settings = obs_data_create();
        cut_screen_to(settings, m_screen_origin + QPoint(x, y));
        obs_source_update(m_display_source, settings);
        obs_data_release(settings);
    }
    if (screen_feed* feed = current_screen_feed()) feed->move_to(m_screen_origin + QPoint(x, y));
    qDebug() << "set_monitor_pos:" << x << "," << y;
}

// Once this filter sits on the display source, item_alone() refuses the screen item and
// begin_picture_feed() opens no screen feed, because a feed would not show the crop.
void obs_manage::set_targe_region(int left, int top, int right, int bottom) {
    if (!m_display_source) return;
    obs_data_t* settings = obs_data_create();
    obs_data_set_bool(settings, "relative", true);
    obs_data_set_int(settings, "left", left);
    obs_data_set_int(settings, "top", top);
    obs_data_set_int(settings, "right", right);
    obs_data_set_int(settings, "bottom", bottom);
    obs_source_t* filter = obs_source_create_private("crop_filter", "test-filter", settings);
    obs_data_release(settings);
    if (filter) obs_source_filter_add(m_display_source, filter);
}

void obs_manage::open_window(QString window_name, int window_id, bool capture_cursor) {
    // window_source() may have to give the engine its video first, so it is asked only when there
    // is a scene to put the window in.
    if (!m_scene || !window_source()) return;
    remove_item(m_window_item);
    m_window_item = obs_scene_add(m_scene, m_window_source);
    obs_data_t* settings = obs_data_create();
    obs_data_set_string(settings, "window_name", window_name.toUtf8().constData());
    obs_data_set_int(settings, "window", window_id);
    obs_data_set_bool(settings, "capture_cursor", capture_cursor);
    engine_platform::update_source(m_window_source, "window_capture", settings);
    obs_data_release(settings);
    // Id and cursor choice are kept besides the source's settings because window_feed follows the
    // window itself and does not go through the source.
    m_window_id = uint32_t(window_id);
    m_window_cursor = capture_cursor;
}

// The source's own size counts first. If it has none, the window is asked directly, provided that
// feeds are allowed and a window is open. An empty QSize means that neither is known.
QSize obs_manage::window_picture_size() {
    int width = 0, height = 0;
    get_source_width_height(m_window_source, width, height);
    if (width > 0 && height > 0) return QSize(width, height);
    if (!m_feeds_allowed || !m_window_item || !m_window_id) return QSize();
    return window_feed::window_size(m_window_id);
}

void obs_manage::close_window() { remove_item(m_window_item); }

// The new source comes without settings and without a scene item: open_window() has to be called
// again before a window is shown.
void obs_manage::reset_window_source() {
    if (m_window_source && !obs_source_removed(m_window_source)) {
        obs_source_remove(m_window_source);
        obs_source_release(m_window_source);
        m_window_item = nullptr;
    }
    m_window_source = nullptr;
    window_source();
}

// ---------------------------------------------------------------- webcam

void obs_manage::open_camera(QString camera_name, QString size, int fps) {
    // "1280x720" gives 1280 and 720. The check comes before close_camera(), so a text without an
    // "x" leaves a running webcam and the canvas as they are.
    const QStringList parts = size.split('x');
    if (parts.size() < 2) {
        LOG(INFO) << "resolution is error:" << size.toStdString();
        return;
    }
    close_camera();
    // Done before source_full_screen(), which stretches the item over the canvas of that moment.
    reset_video(parts[0].toInt(), parts[1].toInt());

    m_camera_capture = new camera_capture(this);
    // Registered before open(), so the first frames already find their receiver. The capture also
    // starts before the scene is checked, which lets a preview callback receive pictures even when
    // the engine has no scene.
    m_camera_capture->register_video_cb(
        [this](unsigned char* data, int width, int height) { camera_data_callback(data, width, height); });
    m_camera_capture->open(camera_name, size, fps);

    remove_item(m_camera_item);
    if (!m_camera_source) m_camera_source = engine_platform::create_source("mediafeed", "camera-test", nullptr);
    if (!m_scene || !m_camera_source) return;
    m_camera_item = obs_scene_add(m_scene, m_camera_source);
    obs_data_t* own = obs_source_get_settings(m_camera_source);
    obs_source_update(m_camera_source, own);
    obs_data_release(own);
    source_full_screen(m_camera_item);
}

// Stretched bounds make a webcam picture of any size fill the canvas, without keeping its
// proportions. item_alone() looks for this bounds type before a webcam feed may replace the scene.
void obs_manage::source_full_screen(obs_sceneitem_t* item) {
    if (!item) return;
    obs_video_info ovi = {};
    get_obs_video_info(ovi);
    vec2 pos, scale, bounds;
    vec2_set(&pos, 0, 0);
    vec2_set(&scale, 1, 1);
    vec2_set(&bounds, float(ovi.base_width), float(ovi.base_height));
    obs_sceneitem_set_pos(item, &pos);
    obs_sceneitem_set_rot(item, 0);
    obs_sceneitem_set_scale(item, &scale);
    obs_sceneitem_set_alignment(item, OBS_ALIGN_LEFT | OBS_ALIGN_TOP);
    obs_sceneitem_set_bounds_type(item, OBS_BOUNDS_STRETCH);
    obs_sceneitem_set_bounds_alignment(item, 0);
    obs_sceneitem_set_bounds(item, &bounds);
}

void obs_manage::close_camera() {
    if (m_camera_capture) {
        m_camera_capture->close();
        delete m_camera_capture;
    }
    m_camera_capture = nullptr;
    remove_item(m_camera_item);
}

// The callbacks run with the mutex held, so replacing one waits until a running call has returned.
// An empty function unregisters.
void obs_manage::register_camera_cb(frame_cb cb) {
    QMutexLocker lock(&m_cb_mutex);
    m_camera_cb = std::move(cb);
}

// Hands one frame to up to three receivers in turn: the webcam feed of a recording, the engine's
// source and the preview callback.
void obs_manage::camera_data_callback(unsigned char* data, int width, int height) {
    {
        // end_picture_feed() clears the pointer under this same lock before it deletes the feed,
        // so a push cannot hit a deleted one. The lock is let go before the engine gets the frame.
        QMutexLocker lock(&m_cb_mutex);
        if (m_camera_feed) m_camera_feed->push(data, width, height);
    }
    if (m_camera_source) {
        obs_source_frame2 frame = {};
        frame.data[0] = data;
        // Four bytes per RGBA pixel and no padding between rows: a width of 1280 makes rows of
        // 5120 bytes.
        frame.linesize[0] = uint32_t(width) * 4;
        frame.width = uint32_t(width);
        frame.height = uint32_t(height);
        frame.format = VIDEO_FORMAT_RGBA;
        frame.range = VIDEO_RANGE_FULL;
        frame.flip = false;
        frame.timestamp = uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count());
        video_format_get_parameters_for_format(VIDEO_CS_DEFAULT, VIDEO_RANGE_FULL, VIDEO_FORMAT_RGBA,
                                               frame.color_matrix, frame.color_range_min, frame.color_range_max);
        obs_source_output_video2(m_camera_source, &frame);
    }
    QMutexLocker lock(&m_cb_mutex);
    if (m_camera_cb) m_camera_cb(data, width, height);
}

// ---------------------------------------------------------------- sound

void obs_manage::open_audio_source(bool is_mic, const QString& device_id) {
    const char* type = is_mic ? k_mic_type : k_speaker_type;
    obs_properties_t* props = obs_get_source_properties(engine_platform::source_type(type));
    obs_property_t* list = props ? obs_properties_get(props, "device_id") : nullptr;
    const bool any = list && obs_property_list_item_count(list) > 0;
    obs_properties_destroy(props);
    if (!any) return;

    // A reference to the member, so the assignment further down sets m_mic_source or
    // m_speaker_source itself.
    obs_source_t*& source = is_mic ? m_mic_source : m_speaker_source;
    obs_data_t* settings = obs_data_create();
    obs_data_set_string(settings, "device_id", device_id.toUtf8().constData());
    if (source) {
        // An open source is kept and only gets the new device: its volume, mute state, filters and
        // meter remain attached.
        engine_platform::update_source(source, type, settings);
    } else {
        obs_fader_t*& fader = is_mic ? m_mic_fader : m_speaker_fader;
        obs_volmeter_t*& meter = is_mic ? m_mic_meter : m_speaker_meter;
        auto level = is_mic ? microphone_volume_level : speaker_volume_level;
        // The fader and meter of an ended source have nothing left to follow.
        if (meter) {
            obs_volmeter_remove_callback(meter, level, this);
            obs_volmeter_destroy(meter);
        }
        if (fader) obs_fader_destroy(fader);
        fader = obs_fader_create(OBS_FADER_LOG);
        meter = obs_volmeter_create(OBS_FADER_LOG);
        source = engine_platform::create_source(type, is_mic ? "mic-input" : "speaker_output", settings);
        if (source) {
            // The channel takes its own reference here. It has to come before the microphone's
            // creation reference is released below, or the source would be destroyed at once.
            obs_set_output_source(is_mic ? 3 : 1, source);
            obs_volmeter_add_callback(meter, level, this);
            obs_fader_attach_source(fader, source);
            obs_volmeter_attach_source(meter, source);
            // The output channel holds the microphone; the wrapper keeps the system sound.
            if (is_mic) obs_source_release(source);
        }
    }
    obs_data_release(settings);
    if (is_mic)
        device_config::instance()->microphone_id = device_id;
    else
        device_config::instance()->speaker_id = device_id;
}

// Detaches everything from one sound source and gives up the wrapper's hold on it. The caller gets
// a weak reference, which it must release, to see when the source is really gone; null means none
// was open.
obs_weak_source_t* obs_manage::drop_sound_source(bool is_mic) {
    obs_source_t*& source = is_mic ? m_mic_source : m_speaker_source;
    if (!source) return nullptr;
    // Has to be taken while the source is still held: afterwards the pointer may no longer be
    // valid.
    obs_weak_source_t* weak = obs_source_get_weak_source(source);
    obs_fader_detach_source(is_mic ? m_mic_fader : m_speaker_fader);
    obs_volmeter_detach_source(is_mic ? m_mic_meter : m_speaker_meter);
    for (obs_source_t** filter : {is_mic ? &m_mic_gain : &m_speaker_gain, is_mic ? &m_mic_noise : &m_speaker_noise}) {
        if (*filter) obs_source_filter_remove(source, *filter);
        obs_source_release(*filter);
        *filter = nullptr;
    }
    obs_set_output_source(is_mic ? 3 : 1, nullptr);
    // The output channel held the microphone; the wrapper holds the system sound.
    if (!is_mic) obs_source_release(source);
    source = nullptr;
    return weak;
}

// Notes the state of both sound sources, drops them, waits for their end and builds them again
// from the notes. Both go before either is reopened, so that no old source keeps the old
// connection in use.
void obs_manage::reopen_sound_sources() {
    struct sound {
        bool open = false;
        QString device;
        float deflection = 1;
        bool muted = false;
        bool gain = false;
        int gain_db = 0;
        bool noise = false;
    };
    auto keep = [](obs_source_t* source, obs_fader_t* fader, obs_source_t* gain, obs_source_t* noise) {
        sound s;
        if (!source) return s;
        s.open = true;
        obs_data_t* settings = obs_source_get_settings(source);
        s.device = QString::fromUtf8(obs_data_get_string(settings, "device_id"));
        obs_data_release(settings);
        if (fader) s.deflection = obs_fader_get_deflection(fader);
        s.muted = obs_source_muted(source);
        // A pointer alone does not prove an active filter: remove_audio_agc() and
        // remove_noise_suppression() detach the filter but keep the pointer. Only one whose parent
        // is still this source is restored.
        s.gain = gain && obs_filter_get_parent(gain) == source;
        if (s.gain) {
            obs_data_t* own = obs_source_get_settings(gain);
            // The value was stored as a default by replace_filter(); the getter returns the
            // default when no explicit value is set.
            s.gain_db = int(obs_data_get_int(own, "db"));
            obs_data_release(own);
        }
        s.noise = noise && obs_filter_get_parent(noise) == source;
        return s;
    };
    // Index 0 is the microphone and 1 the system sound, here, in gone[] and in the loop below. The
    // notes are taken once, before the first attempt, so a later attempt can still restore a
    // source that an earlier one failed to make.
    const sound kept[2] = {keep(m_mic_source, m_mic_fader, m_mic_gain, m_mic_noise),
                           keep(m_speaker_source, m_speaker_fader, m_speaker_gain, m_speaker_noise)};
    if (!kept[0].open && !kept[1].open) return;
    LOG(INFO) << "sound server back: making the sound sources anew";
    for (int attempt = 0; attempt < 3; ++attempt) {
        obs_weak_source_t* gone[2] = {drop_sound_source(true), drop_sound_source(false)};
        // The last reference may be the engine's audio thread's, let go at the end of its tick.
        QElapsedTimer clock;
        // One clock serves both sources, so an attempt waits about 2000 ms for the pair plus the
        // 50 ms below. Three attempts can block this thread for roughly 6 seconds.
        clock.start();
        for (obs_weak_source_t*& weak : gone) {
            while (weak && !obs_weak_source_expired(weak) && clock.elapsed() < 2000) QThread::msleep(5);
            obs_weak_source_release(weak);
        }
        // Expired is not yet destroyed: the destruction, which lets go of the
        // old connection, runs right after on that thread.
        QThread::msleep(50);
        for (int i = 0; i < 2; ++i) {
            const sound& s = kept[i];
            const bool is_mic = i == 0;
            if (!s.open) continue;
            open_audio_source(is_mic, s.device);
            obs_source_t* source = is_mic ? m_mic_source : m_speaker_source;
            if (!source) continue;
            obs_fader_set_deflection(is_mic ? m_mic_fader : m_speaker_fader, s.deflection);
            obs_source_set_muted(source, s.muted);
            if (s.gain) create_audio_agc(is_mic, s.gain_db);
            if (s.noise) create_noise_suppression(is_mic);
        }
        // Devices listed through the new sources' connection: it is the live one.
        if (has_audio_devices(k_speaker_type) || has_audio_devices(k_mic_type)) return;
        LOG(INFO) << "the sound sources still hold the old connection; once more";
    }
    LOG(INFO) << "the sound sources could not be made anew: recordings have no sound until PulseAudio is back";
}

void obs_manage::change_microphone(QString device_id) { open_audio_source(true, device_id); }
void obs_manage::change_speaker(QString device_id) { open_audio_source(false, device_id); }

void obs_manage::close_microphone() {
    // Output channel 3 holds the microphone's reference, so clearing the channel lets the source
    // go and no release follows. Fader and meter stay behind; the next open_audio_source()
    // replaces them.
    if (!m_mic_source) return;
    obs_set_output_source(3, nullptr);
    m_mic_source = nullptr;
    obs_source_release(m_mic_gain);
    obs_source_release(m_mic_noise);
    m_mic_gain = nullptr;
    m_mic_noise = nullptr;
    device_config::instance()->microphone_id.clear();
}

void obs_manage::set_microphone_volume(float volume) {
    if (!m_mic_fader) return;
    // The scale runs from 0 to 4096 and becomes a fader deflection from 0 to 1: 2048 gives 0.5.
    obs_fader_set_deflection(m_mic_fader, volume / 4096.0f);
    device_config::instance()->microphone_volume = volume;
}

void obs_manage::set_speaker_volume(float volume) {
    if (!m_speaker_fader) return;
    obs_fader_set_deflection(m_speaker_fader, volume / 4096.0f);
}

void obs_manage::register_microphone_volume_cb(level_cb cb) {
    QMutexLocker lock(&m_cb_mutex);
    m_mic_level_cb = std::move(cb);
}

void obs_manage::register_speaker_volume_cb(level_cb cb) {
    QMutexLocker lock(&m_cb_mutex);
    m_speaker_level_cb = std::move(cb);
}

// Reports the peak of the first channel only, also for a stereo source. The callback runs under
// m_cb_mutex, so a slow one holds up whoever calls this and anyone who wants to register another.
void obs_manage::microphone_volume_level(void* param, const float[MAX_AUDIO_CHANNELS],
                                         const float peak[MAX_AUDIO_CHANNELS], const float[MAX_AUDIO_CHANNELS]) {
    auto* self = static_cast<obs_manage*>(param);
    QMutexLocker lock(&self->m_cb_mutex);
    if (self->m_mic_level_cb) self->m_mic_level_cb(peak[0]);
}

void obs_manage::speaker_volume_level(void* param, const float[MAX_AUDIO_CHANNELS],
                                      const float peak[MAX_AUDIO_CHANNELS], const float[MAX_AUDIO_CHANNELS]) {
    auto* self = static_cast<obs_manage*>(param);
    QMutexLocker lock(&self->m_cb_mutex);
    if (self->m_speaker_level_cb) self->m_speaker_level_cb(peak[0]);
}

void obs_manage::mute_speaker(bool mute) {
    if (m_speaker_source) obs_source_set_muted(m_speaker_source, mute);
}
bool obs_manage::is_mute_speaker() { return m_speaker_source && obs_source_muted(m_speaker_source); }
// This is the engine's volume multiplier, not the 0 to 4096 scale that set_speaker_volume() takes:
// the result cannot be passed back to the setter.
float obs_manage::get_speaker_volume() { return m_speaker_source ? obs_source_get_volume(m_speaker_source) : 0; }
void obs_manage::mute_microphone(bool mute) {
    if (m_mic_source) obs_source_set_muted(m_mic_source, mute);
}
bool obs_manage::is_mute_microphone() { return m_mic_source && obs_source_muted(m_mic_source); }
float obs_manage::get_microphone_volume() { return m_mic_source ? obs_source_get_volume(m_mic_source) : 0; }

// Takes the filter pointer by reference and leaves it either on the new filter, with one reference
// held by the wrapper, or null if none could be made. Without an open source nothing changes.
void obs_manage::replace_filter(obs_source_t* source, obs_source_t*& current, const char* type, const char* name,
                                const char* key, int value) {
    if (!source) return;
    if (current) {
        // The wrapper's reference goes with it: each recording's start replaces the filters.
        obs_source_filter_remove(source, current);
        obs_source_release(current);
        current = nullptr;
    }
    obs_data_t* settings = obs_data_create();
    current = obs_source_create_private(type, name, settings);
    obs_data_release(settings);
    if (!current) return;
    obs_source_filter_add(source, current);
    obs_data_t* own = obs_source_get_settings(current);
    // The filter was made from empty settings, so no explicit value hides this default.
    // set_audio_agc_val() relies on the same thing when it changes the gain later.
    obs_data_set_default_int(own, key, value);
    obs_source_update(current, own);
    obs_data_release(own);
}

void obs_manage::create_audio_agc(bool is_mic, int db) {
    replace_filter(is_mic ? m_mic_source : m_speaker_source, is_mic ? m_mic_gain : m_speaker_gain, "gain_filter",
                   "gain", "db", db);
}

void obs_manage::create_noise_suppression(bool is_mic) {
    replace_filter(is_mic ? m_mic_source : m_speaker_source, is_mic ? m_mic_noise : m_speaker_noise,
                   "noise_suppress_filter", "noise_suppress", "suppress_level", -30);
}

// Only detaches. The wrapper keeps its reference until replace_filter(), drop_sound_source(),
// close_microphone() or uninit() releases it.
void obs_manage::remove_audio_agc(bool is_mic) {
    obs_source_t* source = is_mic ? m_mic_source : m_speaker_source;
    obs_source_t* filter = is_mic ? m_mic_gain : m_speaker_gain;
    if (source && filter) obs_source_filter_remove(source, filter);
}

void obs_manage::remove_noise_suppression(bool is_mic) {
    obs_source_t* source = is_mic ? m_mic_source : m_speaker_source;
    obs_source_t* filter = is_mic ? m_mic_noise : m_speaker_noise;
    if (source && filter) obs_source_filter_remove(source, filter);
}

void obs_manage::set_audio_agc_val(bool is_mic, double db) {
    obs_source_t* filter = is_mic ? m_mic_gain : m_speaker_gain;
    if (!filter) return;
    obs_data_t* own = obs_source_get_settings(filter);
    // The fraction is cut off: 5.9 becomes 5.
    obs_data_set_default_int(own, "db", (long long)db);
    obs_source_update(filter, own);
    obs_data_release(own);
}

// Needs the sound sources open already, since the filters are created on them. With both kinds on,
// the microphone gets a gain of 6 and the system sound 3; system sound alone gets 4. Options that
// are off add nothing, but do not take away a filter from before.
void obs_manage::open_audio_3a(bool mic_on, bool speaker_on) {
    record_config* config = record_config::instance();
    if (config->is_open_agc) {
        if (mic_on && speaker_on) {
            create_audio_agc(true, 6);
            create_audio_agc(false, 3);
        } else if (mic_on) {
            create_audio_agc(true, 6);
        } else if (speaker_on) {
            create_audio_agc(false, 4);
        }
    }
    if (config->is_open_ans && mic_on) create_noise_suppression(true);
}

// ---------------------------------------------------------------- recording

void obs_manage::suppress_hotkeys() {
    hotkey_mng::instance()->disable_hotkey_seconds(2);
}

bool obs_manage::new_record_handle() {
    if (m_record_handle) stop_record();
    // The options are taken from the configuration as it stands at this moment.
    m_record_handle = new (std::nothrow) obs_record_handle(record_options::from_config());
    if (!m_record_handle) {
        LOG(INFO) << "new m_record_handle fail catch";
        return false;
    }
    connect(m_record_handle, &obs_record_handle::sig_record_file_size, this, &obs_manage::sig_record_file_size);
    connect(m_record_handle, &obs_record_handle::sig_output_failed, this, &obs_manage::sig_record_failed);
    return true;
}

bool obs_manage::start_record(video_quality quality, int audio_bitrate, QString path) {
    m_record_path = path;
    if (!new_record_handle()) return false;
    // The record handle exists before the feed is tried. A null result means that no feed fits and
    // the picture has to come from the rendered scene.
    const bool started = m_record_handle->start_record(quality, audio_bitrate, path, begin_picture_feed());
    suppress_hotkeys();
    return started;
}

// After a failed start the handle stays until stop_record(), so the reason can still be read.
// Without a handle the result is a default record_failure.
record_failure obs_manage::current_record_failure() const {
    return m_record_handle ? m_record_handle->failure() : record_failure();
}

bool obs_manage::start_audio_record(QString path, int sample_rate, int bitrate) {
    m_record_path = path;
    bool started = true;
    // The suffix picks the recorder: "take.none" takes the engine's raw sound through
    // audio_record, while "take.mp3", or a name without a suffix, uses the engine's own output.
    // stop_record() repeats this test on m_record_path to end the right one.
    if (QFileInfo(path).suffix().toLower() != "none") {
        if (!new_record_handle()) return false;
        // With the handle set, the engine now gets at least its resting video, whose clock times a
        // pause.
        apply_video();
        started = m_record_handle->start_audio_record(bitrate, path);
    } else {
        m_audio_paused = false;
        {
            QMutexLocker lock(&m_audio_mutex);
            if (m_audio_record) {
                m_audio_record->stop_record();
                delete m_audio_record;
            }
            m_audio_record = new audio_record();
        }
        connect(m_audio_record, &audio_record::sig_record_file_size, this, &obs_manage::sig_record_file_size);
        m_audio_record->start_record(path.toStdString(), sample_rate, bitrate, 1);
        audio_convert_info conv = {};
        // The engine mixes at 48000 Hz; this asks it to deliver the samples already converted to
        // the recorder's rate, as stereo with one float plane per channel.
        conv.samples_per_sec = uint32_t(sample_rate);
        conv.format = AUDIO_FORMAT_FLOAT_PLANAR;
        conv.speakers = SPEAKERS_STEREO;
        // Removed before it is added, so that a second start without a stop does not deliver each
        // block twice.
        obs_remove_raw_audio_callback(0, audio_output_callback, this);
        obs_add_raw_audio_callback(0, &conv, audio_output_callback, this);
    }
    suppress_hotkeys();
    return started;
}

void obs_manage::stop_record() {
    if (QFileInfo(m_record_path).suffix().toLower() != "none") {
        if (m_record_handle) {
            LOG(INFO) << "obs manage call stop record";
            // Returns once the engine has finished the file (or the wait ran out).
            m_record_handle->stop_record();
            if (m_feed && m_record_handle->is_recording()) {
                // The output still reads the feed's video: it stays with it.
                LOG(INFO) << "recording output still active; the picture feed stays open";
                QMutexLocker lock(&m_cb_mutex);
                // With both pointers cleared, end_picture_feed() below deletes nothing but still
                // makes the scene's items visible again.
                m_feed = nullptr;
                m_camera_feed = nullptr;
            }
            end_picture_feed();
            delete m_record_handle;
            m_record_handle = nullptr;
            LOG(INFO) << "obs manage delete m_record_handle";
            // Comes after the handle is cleared, so that apply_video() no longer counts the
            // recording and can let the engine rest.
            apply_video();
        }
    } else {
        stop_audio_record();
    }
}

void obs_manage::stop_record_at_exit() {
    // The output ends and its file is finished; nothing is released (the
    // process ends next, and a thread lost with the display may hold locks).
    if (m_record_handle) m_record_handle->stop_record();
}

void obs_manage::stop_audio_record() {
    QMutexLocker lock(&m_audio_mutex);
    obs_remove_raw_audio_callback(0, audio_output_callback, this);
    if (m_audio_record) {
        m_audio_record->stop_record();
        delete m_audio_record;
    }
    m_audio_record = nullptr;
}

void obs_manage::pause_record(bool pause) {
    if (m_record_handle) m_record_handle->pause_record(pause);
}

void obs_manage::pause_audio_record(bool pause) {
    QMutexLocker lock(&m_audio_mutex);
    m_audio_paused = pause;
}

// Blocks that arrive during a pause are dropped, not queued, so the file goes on without a gap.
// The lock keeps the recorder from being deleted while it takes a block.
void obs_manage::input_audio_record(audio_data* data) {
    QMutexLocker lock(&m_audio_mutex);
    if (!m_audio_paused && m_audio_record) m_audio_record->input_audio_data(data);
}

void obs_manage::audio_output_callback(void* param, size_t, audio_data* data) {
    static_cast<obs_manage*>(param)->input_audio_record(data);
}

bool obs_manage::is_recording() {
    if (m_record_handle) return m_record_handle->is_recording();
    if (m_audio_record) return !m_audio_record->is_recording();
    return false;
}

// Returns before the picture is saved. It comes from the running feed, from the rendering scene,
// or from a scene woken for this purpose.
void obs_manage::screenshot(QString path) {
    if (m_feed) {
        // The scene has no picture while a feed records.
        m_feed->grab_next([path](QImage image) {
            QMetaObject::invokeMethod(
                qApp, [image, path] { obs_screenshot::save(image, path); }, Qt::QueuedConnection);
        });
        return;
    }
    if (!m_scene) return;
    // Read before apply_video(), which changes m_renders.
    const bool woken = !m_renders;
    // Counted before apply_video(), because picture_needed() looks at the count. It goes down when
    // the screenshot object is destroyed, so overlapping screenshots keep the engine awake until
    // the last one is done.
    ++m_screenshots;
    apply_video();
    auto take = [this, path] {
        auto* shot = new obs_screenshot(obs_scene_get_source(m_scene), path);
        connect(shot, &QObject::destroyed, this, [this] {
            --m_screenshots;
            apply_video();
        });
    };
    if (!woken) {
        take();
        return;
    }
    // A woken engine shows its sources' newest pictures from its next frames on.
    const int frame_ms = m_canvas.fps_num ? int(1000 * m_canvas.fps_den / m_canvas.fps_num) : 40;
    // At 30 frames per second a frame takes 33 ms and the wait is 99 ms; without a known rate it
    // is 3 times 40, or 120 ms.
    QTimer::singleShot(3 * frame_ms, this, take);
}

// Null without a feed and also for a window or webcam feed, so set_monitor_pos() moves nothing but
// a screen.
screen_feed* obs_manage::current_screen_feed() const { return dynamic_cast<screen_feed*>(m_feed); }

namespace {

// The item alone and visible in the scene, drawn as it is (no filters,
// rotation or crop), at scale one unless it is stretched over the canvas.
bool item_alone(obs_scene_t* scene, obs_sceneitem_t* item, obs_source_t* source, bool stretched) {
    if (!scene || !item || !source || !obs_sceneitem_visible(item) || obs_source_filter_count(source) > 0)
        return false;
    // The item itself was found visible above, so a count of 1 means that nothing else is drawn. A
    // feed replaces the whole scene, and anything more in it would be missing from the recording.
    int visible = 0;
    obs_scene_enum_items(
        scene,
        [](obs_scene_t*, obs_sceneitem_t* each, void* count) {
            if (obs_sceneitem_visible(each)) ++*static_cast<int*>(count);
            return true;
        },
        &visible);
    if (visible != 1) return false;
    vec2 scale;
    obs_sceneitem_get_scale(item, &scale);
    obs_sceneitem_crop crop = {};
    obs_sceneitem_get_crop(item, &crop);
    if (obs_sceneitem_get_rot(item) != 0.0f || crop.left || crop.top || crop.right || crop.bottom) return false;
    // Stretched bounds alone decide the drawn size, so the scale is not looked at.
    if (stretched) return obs_sceneitem_get_bounds_type(item) == OBS_BOUNDS_STRETCH;
    return scale.x == 1.0f && scale.y == 1.0f && obs_sceneitem_get_bounds_type(item) == OBS_BOUNDS_NONE;
}

}  // namespace

// Tries to record straight from the screen, the window or the webcam instead of rendering the
// scene, and returns null where that would change the picture. The video returned belongs to
// m_feed, which has to outlive the output reading it. Ending the old feed first also makes hidden
// items visible again, as item_alone() requires.
video_t* obs_manage::begin_picture_feed() {
    end_picture_feed();
    const obs_video_info& ovi = m_canvas;
    // The output is the canvas cut to the sizes the encoder takes (reset_video):
    // a feed records the canvas so cut, from its top-left corner; any other
    // scaling is the renderer's.
    if (!m_feeds_allowed || !ovi.base_width || ovi.output_width != (ovi.base_width & ~3u) ||
        ovi.output_height != (ovi.base_height & ~1u))
        return nullptr;
    // A base of 1366x767 makes this 1364x766: the feed leaves out the two rightmost columns and
    // the bottom row.
    const QSize canvas(int(ovi.output_width), int(ovi.output_height));
    if (item_alone(m_scene, m_screen_item, m_display_source, false)) {
        vec2 pos;
        obs_sceneitem_get_pos(m_screen_item, &pos);
        // Undoes the placing done in cut_screen_to(): origin plus cut minus position is the
        // region's corner again. For a screen at (1920, 0), a cut of (100, 100) and a position of
        // (0, 0) it is (2020, 100).
        const QRect rect(m_screen_origin + m_screen_cut - QPoint(int(pos.x), int(pos.y)), canvas);
        QRect screen = screen_geometry();
        if (!screen.isValid()) screen = QRect(m_screen_origin, QSize(16384, 16384));
        std::unique_ptr<screen_feed> feed = screen_feed::open(rect, screen, m_screen_cursor, ovi.fps_num, ovi.fps_den);
        if (!feed) return nullptr;
        m_feed = feed.release();
        // Hidden, the screen source stops grabbing.
        obs_sceneitem_set_visible(m_screen_item, false);
        // With m_feed set and nothing else needing the scene, the canvas shrinks to its resting
        // size but keeps the frame rate.
        apply_video();
        return m_feed->video();
    }
    if (m_window_id && item_alone(m_scene, m_window_item, m_window_source, false)) {
        std::unique_ptr<window_feed> feed =
            window_feed::open(m_window_id, canvas, m_window_cursor, ovi.fps_num, ovi.fps_den);
        if (feed) {
            m_feed = feed.release();
            // Hidden, the window source stops drawing.
            obs_sceneitem_set_visible(m_window_item, false);
            apply_video();
            return m_feed->video();
        }
    }
    if (item_alone(m_scene, m_camera_item, m_camera_source, true)) {
        std::unique_ptr<camera_feed> feed = camera_feed::open(canvas, ovi.fps_num, ovi.fps_den);
        if (!feed) return nullptr;
        // Both pointers are set under the lock because camera_data_callback() reads m_camera_feed
        // under it. It is released before apply_video(), which may rebuild the engine's video.
        // Unlike the screen and the window, the webcam item is not hidden.
        QMutexLocker lock(&m_cb_mutex);
        m_camera_feed = feed.get();
        m_feed = feed.release();
        lock.unlock();
        apply_video();
        return m_feed->video();
    }
    return nullptr;
}

// The pointers are cleared under the lock and the feed is deleted after it: by then no webcam
// frame can reach it any more. The items are shown again even when there was no feed.
void obs_manage::end_picture_feed() {
    picture_feed* feed = nullptr;
    {
        QMutexLocker lock(&m_cb_mutex);
        feed = m_feed;
        m_feed = nullptr;
        m_camera_feed = nullptr;
    }
    delete feed;
    if (m_screen_item) obs_sceneitem_set_visible(m_screen_item, true);
    if (m_window_item) obs_sceneitem_set_visible(m_window_item, true);
    if (feed) apply_video();
}

// ---------------------------------------------------------------- available operations

int obs_manage::get_disk_free_size(QString path) {
    QStorageInfo storage(path);
    // Whole units of 1048576 bytes, rounded down. An invalid path reports -1 bytes, which the
    // division turns into 0.
    return int(storage.bytesAvailable() / 1048576);
}

void obs_manage::register_video_cb(frame_cb cb) {
    {
        QMutexLocker lock(&m_cb_mutex);
        m_video_cb = std::move(cb);
    }
    // A registered callback counts as a need for the rendered picture and an empty one ends it.
    // The lock is already released here.
    apply_video();
}

void obs_manage::video_callback(video_data* frame) {
    // 1920 x 1080 is 2073600 bytes for the first plane and 960 x 540 is 518400 for each of the
    // other two, 3110400 together. The buffer is reused, so the receiver's data lasts only until
    // the next frame.
    if (m_frame_buffer.isEmpty()) m_frame_buffer.resize(3110400);
    char* out = m_frame_buffer.data();
    std::memcpy(out, frame->data[0], 2073600);
    std::memcpy(out + 2073600, frame->data[1], 518400);
    std::memcpy(out + 2073600 + 518400, frame->data[2], 518400);
    QMutexLocker lock(&m_cb_mutex);
    if (m_video_cb) m_video_cb(reinterpret_cast<unsigned char*>(out), 1920, 1080);
}

void obs_manage::render_video_callback(void*, uint32_t, uint32_t) {}
void obs_manage::obs_source_audio_callback(void*, obs_source_t*, const audio_data*, bool) {}

// Looks through the encoder types registered so far, so the answer means something only after
// start_core() has loaded the modules. It does not try to open the encoder.
bool obs_manage::encoder_available(const char* id) {
    const char* type = nullptr;
    for (size_t i = 0; obs_enum_encoder_types(i, &type); ++i)
        if (std::strcmp(type, id) == 0) return true;
    return false;
}

void obs_manage::enum_encoder_list(QStringList& list) {
    list.clear();
    // The software encoder is listed without a check; the hardware ones follow only if their type
    // is registered.
    list << "x264";
    if (encoder_available("obs_qsv11")) list << "qsv";
    if (encoder_available("ffmpeg_nvenc")) list << "nvenc";
    if (encoder_available("amd_amf_h264")) list << "amd";
}

// The order of the checks is the order of preference, not of the numbers: nvenc (2) wins over amd
// (3), which wins over qsv (1); 0 stands for software.
int obs_manage::support_hardware_type() {
    if (encoder_available("ffmpeg_nvenc")) {
        LOG(INFO) << "support hardware nvenc";
        return 2;
    }
    if (encoder_available("amd_amf_h264")) {
        LOG(INFO) << "support hardware amd";
        return 3;
    }
    if (encoder_available("obs_qsv11")) {
        LOG(INFO) << "support hardware qsv";
        return 1;
    }
    LOG(INFO) << "support hardware soft";
    return 0;
}

void obs_manage::obs_log_callback(int, const char* format, va_list args, void*) {
    char buffer[1024];
    // Longer messages are cut to 1023 characters. The engine's level is ignored: its messages all
    // arrive as INFO.
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    LOG(INFO) << buffer;
}
