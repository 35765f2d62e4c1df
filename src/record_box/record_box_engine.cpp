#include "record_box_engine.h"

namespace {

// Stands in until the capture-engine wrapper is linked in: no devices, no effect.
class idle_engine : public record_box_engine {
public:
    QStringList enum_monitor_list() override { return {}; }
    QStringList enum_camera_list() override { return {}; }
    QMap<QString, QString> enum_audio_device_list(const QString&) override { return {}; }
    void change_microphone(const QString&) override {}
    void close_microphone() override {}
    void set_microphone_volume(float) override {}
    void change_speaker(const QString&) override {}
    void set_speaker_volume(float) override {}
    int system_camera_count() override { return 0; }
};

record_box_engine* s_override = nullptr;

}  // namespace

record_box_engine* record_box_engine::current() {
    static idle_engine idle;
    return s_override ? s_override : &idle;
}

void record_box_engine::set_current(record_box_engine* engine) {
    s_override = engine;
}
