#pragma once
// Stands in for the sound and webcam services of the pages: writes each call
// down as "name(arguments)", keeps the registered callbacks so a test can play
// the engine's threads, and hands out the camera list a test sets. Given the
// real services, the calls also go there (the engine tests).

#include <QMutex>
#include <QStringList>

#include "record_media_road.h"

class media_recorder : public record_media_road {
public:
    explicit media_recorder(record_media_road* real = nullptr) : m_real(real) {
        record_media_road::set_current(this);
    }
    ~media_recorder() override {
        if (record_media_road::current() == this)
            record_media_road::set_current(nullptr);
    }

    QStringList calls;
    QList<stCameraInfo> cameras;
    level_cb speaker_cb, microphone_cb;
    frame_cb camera_cb;
    bool await_task = false;
    // Where preview captures read from: an FFmpeg input format and device ("lavfi", "testsrc=…").
    QString preview_format, preview_device;

    QStringList take() {
        QStringList c = calls;
        calls.clear();
        return c;
    }
    QStringList named(const QString& prefix) const {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(prefix))
                out << c;
        return out;
    }

    void start_audio_record(const QString& path, int rate, int kbps) override {
        calls << QStringLiteral("start_audio_record(%1,%2,%3)").arg(path).arg(rate).arg(kbps);
        if (m_real) m_real->start_audio_record(path, rate, kbps);
    }
    void register_speaker_volume_cb(level_cb cb) override {
        calls << QStringLiteral("register_speaker_volume_cb(%1)").arg(cb ? "cb" : "none");
        speaker_cb = cb;
        if (m_real) m_real->register_speaker_volume_cb(std::move(cb));
    }
    void register_microphone_volume_cb(level_cb cb) override {
        calls << QStringLiteral("register_microphone_volume_cb(%1)").arg(cb ? "cb" : "none");
        microphone_cb = cb;
        if (m_real) m_real->register_microphone_volume_cb(std::move(cb));
    }
    void register_camera_cb(frame_cb cb) override {
        calls << QStringLiteral("register_camera_cb(%1)").arg(cb ? "cb" : "none");
        camera_cb = cb;
        if (m_real) m_real->register_camera_cb(std::move(cb));
    }
    void open_camera(const QString& name, const QString& resolution, int fps) override {
        calls << QStringLiteral("open_camera(%1,%2,%3)").arg(name, resolution).arg(fps);
        if (m_real) m_real->open_camera(name, resolution, fps);
    }
    int reset_video(int w, int h) override {
        calls << QStringLiteral("reset_video(%1,%2)").arg(w).arg(h);
        return m_real ? m_real->reset_video(w, h) : 0;
    }
    QList<stCameraInfo> camera_list() override { return m_real && cameras.isEmpty() ? m_real->camera_list() : cameras; }
    camera_capture* new_preview_capture(QObject* parent) override {
        calls << "new_preview_capture()";
        auto* capture = new camera_capture(parent);
        if (!preview_format.isEmpty())
            capture->set_input_device(preview_format, preview_device);
        return capture;
    }
    bool is_await_record_task(QWidget*) override {
        calls << "is_await_record_task()";
        return await_task;
    }
    void screenshot(QWidget* window) override { calls << QStringLiteral("screenshot(%1)").arg(window ? "window" : "null"); }

private:
    record_media_road* m_real;
};
