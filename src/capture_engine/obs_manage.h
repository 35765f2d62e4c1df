#pragma once
// The one wrapper of the capture engine: it starts the engine, owns the scene
// "test_scene" and every capture source in it, feeds webcam frames in, hands
// out device lists, and holds the running recording. Main thread only, except
// where a function says otherwise.

#include <QList>
#include <QMargins>
#include <QMap>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>

#include <obs.h>

#include "device_config.h"
#include "record_failure.h"

class camera_capture;
class camera_feed;
class audio_record;
class obs_record_handle;
class picture_feed;
class screen_feed;

class obs_manage : public QWidget {
    Q_OBJECT
public:
    using frame_cb = std::function<void(unsigned char*, int, int)>;
    using level_cb = std::function<void(float)>;

    // On the main thread, makes a start left for later first (defer_init).
    static obs_manage* instance();

    // Engine start-up and video. The canvas reset_video asks for is what the
    // engine renders while something takes its picture (a recording through
    // the renderer, an engine screenshot, a video receiver); otherwise the
    // engine rests on a tiny canvas at a few frames a second, which costs next
    // to nothing, and get_obs_video_info still tells the canvas asked for.
    void init();
    // The program's start leaves the engine for after its first picture: the
    // first caller on the main thread that asks for the engine starts it.
    static void defer_init();
    // The wrapper, or null while its start is left for later: for calls that
    // only close or quiet what is open, which have nothing to do before it.
    static obs_manage* unless_deferred();
    // Forgets a start left for later (the program ends before it was made).
    static void drop_deferred_init();
    int reset_video(int width, int height);
    bool is_winrt_supported();
    void get_source_width_height(obs_source_t* source, int& width, int& height);

    // Lists; each adds to what the caller passes.
    void enum_monitor_list(stMonitor& list);
    // The same list without starting the engine for it: the engine's once it
    // runs, before that the X server's monitors, in the order the feed uses.
    static void enum_screen_list(stMonitor& list);
    void enum_window_list(stWindowCapture& list);
    // The window source, made (with the engine's video, which it needs) when first asked for.
    obs_source_t* window_source();
    void enum_camera_list(QList<stCameraInfo_>& list);
    void enum_audio_device_list(QString source_type, QMap<QString, QString>& name_to_id);
    // The same list; a start left for later makes only the engine's core for it
    // (its modules, without the picture's set-up).
    static void enum_audio_devices(QString source_type, QMap<QString, QString>& name_to_id);

    // Screen, window and webcam. The second argument of open_monitor is the
    // index of the screen to capture.
    void open_monitor(int origin_mode, int screen_index, QRect region);
    void close_monitor();
    void open_window(QString window_name, int window_id, bool capture_cursor);
    // The size of the window's picture: the window source's once it has one,
    // else the window's own when its picture can be read straight from the X
    // server; empty while there is neither.
    QSize window_picture_size();
    void close_window();
    void reset_window_source();
    void open_camera(QString camera_name, QString size, int fps);
    void close_camera();
    void register_camera_cb(frame_cb cb);
    // Any thread (the webcam capture's): one packed RGBA picture.
    void camera_data_callback(unsigned char* data, int width, int height);

    // Microphone and system sound; volumes on the 0..4096 scale.
    void change_microphone(QString device_id);
    void close_microphone();
    void set_microphone_volume(float volume);
    void change_speaker(QString device_id);
    void set_speaker_volume(float volume);
    void register_microphone_volume_cb(level_cb cb);
    void register_speaker_volume_cb(level_cb cb);
    void open_audio_3a(bool mic_on, bool speaker_on);
    // Makes the open microphone and system-sound sources anew, with their
    // devices, volumes and filters: the engine's PulseAudio connection does
    // not outlive a restart of PulseAudio, and it is made again only once no
    // source holds it. A running recording keeps going and hears them again.
    // Done by itself when the output-device watcher sees PulseAudio come back.
    void reopen_sound_sources();

    // Recording and screenshots. The starts return whether the file output
    // began writing; when it did not, or gives up later, current_record_failure()
    // says why and sig_record_failed is emitted.
    bool start_record(video_quality quality, int audio_bitrate, QString path);
    void stop_record();
    void pause_record(bool pause);
    bool start_audio_record(QString path, int sample_rate, int bitrate);
    record_failure current_record_failure() const;
    void stop_audio_record();
    void pause_audio_record(bool pause);
    void input_audio_record(audio_data* data);
    // For a process about to end without its display: the recording's file is
    // finished, nothing else is torn down. Any thread, while the main one waits.
    void stop_record_at_exit();
    bool is_recording();
    void screenshot(QString path);
    // The picture for the next recording made on the CPU when the scene is
    // the screen alone or a window alone (straight from the X server) or the
    // webcam alone (its frames); the engine's renderer stays out of it and rests. Null
    // otherwise, and the engine renders the scene. Ended by the recording's stop.
    video_t* begin_picture_feed();
    void end_picture_feed();
    picture_feed* current_feed() const { return m_feed; }
    screen_feed* current_screen_feed() const;
    // The benchmark and the tests measure both roads.
    void allow_picture_feeds(bool allow) { m_feeds_allowed = allow; }
    // Whether the engine renders the canvas now (and not its rest).
    bool engine_renders() const { return m_renders; }
    // A recording of the engine's own picture holds it rendering from before
    // its start until after its stop.
    void hold_engine_picture(bool hold);
    // While a page that starts recordings is open, the engine's video is kept
    // made (its graphics loaded) and at the recording's frame rate, resting on
    // its tiny canvas: a recording's start then resets no video, which on a
    // loaded machine took from 0.1 s to half a second (the first one loads the
    // graphics). Made a moment after it is asked for, so the page opens first.
    void keep_video_ready(bool ready);

    // Available operations the recording flow does not use.
    void uninit();
    void init_ffmpeg();
    int reset_audio();
    void create_scene();
    void create_source();
    bool get_obs_video_info(obs_video_info& info);
    int get_disk_free_size(QString path);
    bool has_audio_devices(const char* source_type);
    void set_monitor_pos(int x, int y);
    void set_targe_region(int left, int top, int right, int bottom);
    void source_full_screen(obs_sceneitem_t* item);
    void mute_speaker(bool mute);
    bool is_mute_speaker();
    float get_speaker_volume();
    void mute_microphone(bool mute);
    bool is_mute_microphone();
    float get_microphone_volume();
    void create_audio_agc(bool is_mic, int db);
    void create_noise_suppression(bool is_mic);
    void remove_audio_agc(bool is_mic);
    void remove_noise_suppression(bool is_mic);
    void set_audio_agc_val(bool is_mic, double db);
    void register_video_cb(frame_cb cb);
    void video_callback(video_data* frame);
    void enum_encoder_list(QStringList& list);
    bool encoder_available(const char* id);
    int support_hardware_type();

    // Engine callbacks.
    static void obs_log_callback(int level, const char* format, va_list args, void* param);
    static void audio_output_callback(void* param, size_t mix, audio_data* data);
    static void render_video_callback(void* param, uint32_t cx, uint32_t cy);
    static void obs_source_audio_callback(void* param, obs_source_t* source, const audio_data* data, bool muted);
    static void microphone_volume_level(void* param, const float magnitude[MAX_AUDIO_CHANNELS],
                                        const float peak[MAX_AUDIO_CHANNELS],
                                        const float input_peak[MAX_AUDIO_CHANNELS]);
    static void speaker_volume_level(void* param, const float magnitude[MAX_AUDIO_CHANNELS],
                                     const float peak[MAX_AUDIO_CHANNELS],
                                     const float input_peak[MAX_AUDIO_CHANNELS]);

    obs_source_t* m_display_source = nullptr;
    obs_source_t* m_window_source = nullptr;

signals:
    void sig_record_file_size(QString file, qint64 size);
    void sig_record_failed();

private:
    static obs_manage* new_or_existing();
    // The engine's core, sound and modules: all the device lists need.
    bool start_core();
    obs_manage();
    // A fresh handle for the next recording (the running one stopped first).
    bool new_record_handle();
    void open_audio_source(bool is_mic, const QString& device_id);
    // Lets go of one sound source with its filters, fader and meter; the weak
    // reference tells when the engine has destroyed it.
    obs_weak_source_t* drop_sound_source(bool is_mic);
    void replace_filter(obs_source_t* source, obs_source_t*& current, const char* type, const char* name,
                        const char* key, int value);
    void suppress_hotkeys();
    // Brings the engine's video to the canvas or to its rest, as what needs
    // its picture says; the engine's result.
    int apply_video();
    bool picture_needed() const;
    // The recorded screen's rectangle, invalid when the screen is not known.
    QRect screen_geometry() const;
    // The screen source's grab cut to the canvas at global top_left, and its item placed for it.
    void cut_screen_to(obs_data_t* settings, QPoint top_left);
    void set_screen_cut(obs_data_t* settings, QMargins cut);

    camera_capture* m_camera_capture = nullptr;
    obs_scene_t* m_scene = nullptr;
    obs_source_t* m_camera_source = nullptr;
    obs_source_t* m_mic_source = nullptr;
    obs_source_t* m_speaker_source = nullptr;
    obs_source_t* m_mic_noise = nullptr;
    obs_source_t* m_speaker_noise = nullptr;
    obs_source_t* m_mic_gain = nullptr;
    obs_source_t* m_speaker_gain = nullptr;
    obs_sceneitem_t* m_camera_item = nullptr;
    obs_sceneitem_t* m_screen_item = nullptr;
    obs_sceneitem_t* m_window_item = nullptr;
    obs_fader_t* m_speaker_fader = nullptr;
    obs_fader_t* m_mic_fader = nullptr;
    obs_volmeter_t* m_mic_meter = nullptr;
    obs_volmeter_t* m_speaker_meter = nullptr;
    obs_record_handle* m_record_handle = nullptr;
    audio_record* m_audio_record = nullptr;
    frame_cb m_video_cb;
    frame_cb m_camera_cb;
    level_cb m_speaker_level_cb;
    level_cb m_mic_level_cb;
    QByteArray m_frame_buffer;
    bool m_audio_paused = false;
    QString m_record_path;
    QMutex m_audio_mutex;
    QMutex m_cb_mutex;  // guards the receivers against the webcam and audio threads
    bool m_started = false;
    bool m_core_started = false;
    int m_screen_index = 0;
    uint32_t m_window_id = 0;
    bool m_window_cursor = true;
    bool m_screen_cursor = true;
    picture_feed* m_feed = nullptr;
    camera_feed* m_camera_feed = nullptr;  // m_feed when it is the webcam's; read under m_cb_mutex
    bool m_feeds_allowed = true;
    QPoint m_screen_origin;  // of the recorded screen, in root-window coordinates
    QPoint m_screen_cut;     // where the screen source's cut picture starts on the screen
    obs_video_info m_canvas = {};   // as reset_video asked
    obs_video_info m_applied = {};  // as the engine has it; empty while it has no video
    std::atomic<bool> m_renders{false};  // read on the webcam thread
    int m_picture_holds = 0;
    bool m_video_wanted = false;  // the engine's video started for a source that needs its graphics
    int m_screenshots = 0;  // engine screenshots not yet taken
    // The engine's video while nothing takes its picture: a quarter of a
    // second is what a recording's start may wait for the engine to wake.
    static constexpr uint32_t rest_size = 64;
    static constexpr uint32_t rest_fps = 4;
    bool m_keep_ready = false;
    static constexpr int ready_delay_ms = 300;
    static constexpr int sound_server_settle_ms = 1000;
};
