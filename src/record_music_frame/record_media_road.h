#pragma once
// What the sound-only and webcam pages and the webcam recording window call
// beyond record_road and record_box_engine: the sound-only recording, the level
// meters, the webcam feed of the engine and the camera list. One narrow seam,
// so a test can stand in for it; main thread only.

#include <QList>
#include <QString>

#include <functional>

#include "camera_capture.h"

class QWidget;

class record_media_road {
public:
    using frame_cb = std::function<void(unsigned char*, int, int)>;
    using level_cb = std::function<void(float)>;

    virtual ~record_media_road() = default;

    // The real services unless a test put another one in their place.
    static record_media_road* current();
    // nullptr goes back to the real services; the caller keeps ownership.
    static void set_current(record_media_road* road);
    static record_media_road* real();

    virtual void start_audio_record(const QString& path, int sample_rate, int bitrate_kbps) = 0;
    // Meter levels in dB on the engine's audio thread; an empty function clears.
    virtual void register_speaker_volume_cb(level_cb cb) = 0;
    virtual void register_microphone_volume_cb(level_cb cb) = 0;

    // The engine's webcam: every frame reaches cb on the capture thread; an empty function clears.
    virtual void register_camera_cb(frame_cb cb) = 0;
    virtual void open_camera(const QString& name, const QString& resolution, int fps) = 0;
    virtual int reset_video(int width, int height) = 0;
    virtual QList<stCameraInfo> camera_list() = 0;
    // A capture of its own for a preview that does not feed the engine.
    virtual camera_capture* new_preview_capture(QObject* parent) = 0;

    // Application: true when a pending scheduled recording keeps this start from going on.
    virtual bool is_await_record_task(QWidget* parent) = 0;
    // The region screenshot, hiding window meanwhile when the settings say so.
    virtual void screenshot(QWidget* window) = 0;
};
