/*
 * Forwards the calls of the sound and webcam pages to the engine manager, the application object,
 * the camera list or a new camera_capture. current() returns the override while one is set and
 * otherwise the one object built in real(), so a caller that asks again at each use follows a
 * change made by set_current.
 */
#include "record_media_road.h"

#include "obs_manage.h"
#include "record_gmain.h"

namespace {

class app_media_road : public record_media_road {
public:
    void start_audio_record(const QString& path, int sample_rate, int kbps) override {
        obs_manage::instance()->start_audio_record(path, sample_rate, kbps);
    }
    void register_speaker_volume_cb(level_cb cb) override {
        obs_manage::instance()->register_speaker_volume_cb(std::move(cb));
    }
    void register_microphone_volume_cb(level_cb cb) override {
        obs_manage::instance()->register_microphone_volume_cb(std::move(cb));
    }
    void register_camera_cb(frame_cb cb) override { obs_manage::instance()->register_camera_cb(std::move(cb)); }
    void open_camera(const QString& name, const QString& resolution, int fps) override {
        obs_manage::instance()->open_camera(name, resolution, fps);
    }
    int reset_video(int width, int height) override { return obs_manage::instance()->reset_video(width, height); }
    QList<stCameraInfo> camera_list() override { return get_camera_list(); }
    camera_capture* new_preview_capture(QObject* parent) override { return new camera_capture(parent); }
    bool is_await_record_task(QWidget* parent) override {
        return record_gmain::instance()->is_await_record_task(parent);
    }
    void screenshot(QWidget* window) override { record_gmain::instance()->screenshot(window); }
};

// A bare pointer that is never deleted here: whoever sets it puts nullptr back before destroying
// the object.
record_media_road* s_override = nullptr;

}  // namespace

record_media_road* record_media_road::real() {
    // Built on the first call and kept for the life of the program.
    static app_media_road road;
    return &road;
}

record_media_road* record_media_road::current() {
    return s_override ? s_override : real();
}

void record_media_road::set_current(record_media_road* road) {
    s_override = road;
}
