/*
 * Gives the source cards the engine they talk to: a stateless adapter that forwards device lists
 * and audio calls to the capture-engine wrapper and takes the camera count from Qt. An engine put
 * in place with set_current() wins over the adapter in later current() calls, so callers that ask
 * afresh pick up a switch at once. Lists are fetched on each request and nothing is cached here.
 */
#include "record_box_engine.h"

#include <QCameraInfo>

#include "device_config.h"
#include "obs_manage.h"

namespace {

// The cards' calls, forwarded to the one capture-engine wrapper.
class obs_engine : public record_box_engine {
public:
    QStringList enum_monitor_list() override {
        stMonitor list;
        obs_manage::enum_screen_list(list);
        return list.screen_map.keys();
    }
    QStringList enum_camera_list() override {
        QList<stCameraInfo_> list;
        obs_manage::instance()->enum_camera_list(list);
        QStringList descriptions;
        for (const stCameraInfo_& camera : list)
            descriptions << QString::fromStdString(camera.description);
        return descriptions;
    }
    QMap<QString, QString> enum_audio_device_list(const QString& source_type) override {
        QMap<QString, QString> name_to_id;
        obs_manage::enum_audio_devices(source_type, name_to_id);
        return name_to_id;
    }
    void change_microphone(const QString& id) override { obs_manage::instance()->change_microphone(id); }
    void close_microphone() override {
        // A null result drops the call here and in set_speaker_volume(); the other audio calls go
        // through instance().
        if (obs_manage* engine = obs_manage::unless_deferred())
            engine->close_microphone();
    }
    void set_microphone_volume(float v) override { obs_manage::instance()->set_microphone_volume(v); }
    void change_speaker(const QString& id) override { obs_manage::instance()->change_speaker(id); }
    void set_speaker_volume(float v) override {
        if (obs_manage* engine = obs_manage::unless_deferred())
            engine->set_speaker_volume(v);
    }
    int system_camera_count() override { return QCameraInfo::availableCameras().size(); }
};

record_box_engine* s_override = nullptr;

}  // namespace

record_box_engine* record_box_engine::current() {
    // Built on the first call and kept until the program ends, so callers must not delete it.
    static obs_engine engine;
    return s_override ? s_override : &engine;
}

void record_box_engine::set_current(record_box_engine* engine) {
    s_override = engine;
}
