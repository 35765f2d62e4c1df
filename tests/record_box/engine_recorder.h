#pragma once
// Stands in for the capture engine under the cards: hands out the lists a test
// sets and writes down every device call, in order, as "name(arguments)".

#include <QStringList>

#include "record_box_engine.h"

class engine_recorder : public record_box_engine {
public:
    engine_recorder() { record_box_engine::set_current(this); }
    ~engine_recorder() override {
        if (record_box_engine::current() == this)
            record_box_engine::set_current(nullptr);
    }

    QStringList monitors;
    QStringList cameras;
    QMap<QString, QString> microphones;
    QMap<QString, QString> speakers;
    int system_cameras = 0;
    QStringList calls;

    // The calls so far, forgetting them.
    QStringList take() {
        QStringList c = calls;
        calls.clear();
        return c;
    }

    QStringList enum_monitor_list() override { return monitors; }
    QStringList enum_camera_list() override { return cameras; }
    QMap<QString, QString> enum_audio_device_list(const QString& source_type) override {
        return source_type == QLatin1String(microphone_source_type) ? microphones : speakers;
    }
    void change_microphone(const QString& id) override { calls << QStringLiteral("change_microphone(%1)").arg(id); }
    void close_microphone() override { calls << QStringLiteral("close_microphone()"); }
    void set_microphone_volume(float v) override {
        calls << QStringLiteral("set_microphone_volume(%1)").arg(double(v));
    }
    void change_speaker(const QString& id) override { calls << QStringLiteral("change_speaker(%1)").arg(id); }
    void set_speaker_volume(float v) override { calls << QStringLiteral("set_speaker_volume(%1)").arg(double(v)); }
    int system_camera_count() override { return system_cameras; }
};
