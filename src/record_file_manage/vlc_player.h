#pragma once
// Playback through libvlc into the program's own frame buffer. One libvlc
// instance serves the process; each object owns at most one media player.
// Frames and events arrive on libvlc's threads through the registered callbacks.

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QWidget;
struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_media_t;
struct libvlc_event_t;

// The events handed to the event callback, each with one float.
enum vlc_event {
    vlc_playing = 0,           // the media's length in ms
    vlc_paused = 1,
    vlc_stopped = 2,
    vlc_end_reached = 3,       // after the end-of-media ramp
    vlc_muted = 4,
    vlc_unmuted = 5,
    vlc_position = 6,          // 0.0 to 1.0
    vlc_seekable_changed = 7,
    vlc_error = 8,             // the file cannot be played
};

class vlc_player : public QObject {
    Q_OBJECT
public:
    using video_callback = std::function<void(unsigned char* data, int width, int height)>;
    using event_callback = std::function<void(vlc_event event, float value)>;

    // The parent is ignored: the owner deletes the object after stop_play().
    explicit vlc_player(QWidget* parent = nullptr);
    ~vlc_player() override;

    static void init_vlc();
    static void uninit_vlc();
    static libvlc_instance_t* instance() { return m_pVlcInst; }
    static libvlc_instance_t* m_pVlcInst;

    // Neither waits for a delivery running on a libvlc thread: that one ends
    // with the callback it started with, the next one takes the new callback.
    void register_video_cb(video_callback cb);
    void register_event_cb(event_callback cb);

    void start_play(const QString& path);
    void stop_play();
    void pause(bool pause);
    void set_seek(float position);
    void set_volume(int volume);
    void set_rate(float rate);
    bool is_pause();
    qint64 duration();
    // Any thread: saves the current frame, format from the suffix.
    void snapshot(const QString& path);
    // Emits sig_snapshot with a copy of the current frame.
    void snapshotv2();

    // The size of the frames delivered, 0 x 0 while no format is set.
    QSize frame_size();

    // libvlc's callbacks; the opaque pointer is the object.
    static unsigned setup(void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                          unsigned* lines);
    static void* lock(void* opaque, void** planes);
    static void unlock(void* opaque, void* picture, void* const* planes);
    static void display(void* opaque, void* picture);
    static void handleVLCEvent(const libvlc_event_t* event, void* opaque);

signals:
    void sig_snapshot(QImage image);

private:
    void _vlc_event_cb(const libvlc_event_t* event);
    void emit_event(vlc_event event, float value);
    QImage current_frame();
    // The visible size of the playing video track, when libvlc knows it.
    bool visible_size(unsigned& width, unsigned& height);

    libvlc_media_player_t* m_player = nullptr;
    libvlc_media_t* m_media = nullptr;
    QMutex m_frame_mutex;
    unsigned m_width = 0;
    unsigned m_height = 0;
    std::unique_ptr<unsigned char[]> m_buffer;
    std::atomic<float> m_last_position{0.0f};
    std::atomic<bool> m_frame_seen{false};
    QString m_path;

    // The callbacks are swapped under this mutex, which no delivery holds while calling.
    QMutex m_cb_mutex;
    std::shared_ptr<const video_callback> m_video_cb;
    std::shared_ptr<const event_callback> m_event_cb;
};
