/*
 * Turns calls on the abstract road into calls on the capture engine, the application singleton,
 * the mouse settings and the analytics. Callers fetch the road through current(), which prefers an
 * installed override and otherwise falls back to one shared forwarding object. That object has no
 * fields, so the singletons are looked up afresh on each call. Engine calls go through instance(),
 * except that closing the monitor and giving up readiness use unless_deferred() and do nothing
 * when it yields null.
 */
#include "record_road.h"

#include "ganalytics.h"
#include "mouse_setting.h"
#include "obs_manage.h"
#include "record_gmain.h"
#include "record_main_frame.h"

namespace {

// The calls, forwarded to the engine wrapper and the application singleton.
class app_road : public record_road {
public:
    void open_monitor(int origin_mode, int screen_index, QRect region) override {
        obs_manage::instance()->open_monitor(origin_mode, screen_index, region);
    }
    // Skipped when unless_deferred() gives null, so a close never asks instance() for an engine
    // just to shut a monitor in it.
    void close_monitor() override {
        if (obs_manage* engine = obs_manage::unless_deferred())
            engine->close_monitor();
    }
    void keep_engine_ready(bool ready) override {
        // Nothing to let go of before the engine has started.
        if (obs_manage* engine = ready ? obs_manage::instance() : obs_manage::unless_deferred())
            engine->keep_video_ready(ready);
    }
    void close_camera() override { obs_manage::instance()->close_camera(); }
    void open_audio_3a(bool mic, bool speaker) override { obs_manage::instance()->open_audio_3a(mic, speaker); }
    void start_record(video_quality level, int kbps, const QString& path) override {
        obs_manage::instance()->start_record(level, kbps, path);
    }
    void pause_record(bool pause) override { obs_manage::instance()->pause_record(pause); }
    void stop_record() override { obs_manage::instance()->stop_record(); }
    bool is_recording() override { return obs_manage::instance()->is_recording(); }
    record_failure recording_failure() override { return obs_manage::instance()->current_record_failure(); }
    // The receiver is the connection's context object: Qt drops the connection when it is
    // destroyed. Each call adds another connection, so watching twice with one receiver runs the
    // callback twice per signal.
    void watch_recording_failure(QObject* receiver, std::function<void()> on_failure) override {
        QObject::connect(obs_manage::instance(), &obs_manage::sig_record_failed, receiver, std::move(on_failure));
    }
    int screen_source_width() override {
        // Both start at 0, so a width the engine leaves untouched is returned as 0.
        int width = 0, height = 0;
        obs_manage* engine = obs_manage::instance();
        engine->get_source_width_height(engine->m_display_source, width, height);
        return width;
    }
    void screenshot(const QString& path) override { obs_manage::instance()->screenshot(path); }

    void set_main_visible(bool visible) override { record_gmain::instance()->set_record_main_is_visible(visible); }
    void change_wgt(record_frame page) override { record_gmain::instance()->change_wgt(page); }
    void region_screenshot() override { record_gmain::instance()->screenshot(nullptr); }
    void set_record_ctrl_bar(record_control_bar* bar) override { record_gmain::instance()->set_record_ctrl_bar(bar); }
    void reset_record_path() override { record_gmain::instance()->reset_record_path(); }
    void hotkey_open_webcam() override { record_gmain::instance()->hotkey_open_webcam(); }
    record_frame current_page() override { return record_gmain::instance()->m_current_frame; }
    QWidget* main_window() override { return record_gmain::instance()->m_main_frame; }
    QWidget* main_inner_frame() override {
        record_main_frame* main = record_gmain::instance()->m_main_frame;
        // A missing main window is passed on as null instead of being dereferenced.
        return main ? main->main_frame() : nullptr;
    }

    void start_mouse_animation() override { mouse_setting::start_mouse_animation(); }
    void close_mouse_animation() override { mouse_setting::close_mouse_animation(); }
    void send_event(const QString& name) override { GAnalytics::instance()->sendEvent(name); }
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

// Borrowed, never deleted here: the object must outlive its time as the override.
record_road* s_override = nullptr;

}  // namespace

record_road* record_road::real() {
    // Built on the first call and kept until the program exits, so the pointer needs no owner.
    static app_road road;
    return &road;
}

record_road* record_road::current() {
    return s_override ? s_override : real();
}

void record_road::set_current(record_road* road) {
    s_override = road;
}
