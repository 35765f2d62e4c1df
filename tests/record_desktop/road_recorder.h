#pragma once
// Stands in for everything the screen page and the control bar call outside
// themselves: writes each call down, in order, as "name(arguments)". Given an
// engine, the engine calls also go there (the real capture engine in the
// engine tests); the application calls never leave the test.

#include <QDateTime>
#include <QElapsedTimer>
#include <QRect>
#include <QStringList>

#include "record_road.h"

class road_recorder : public record_road {
public:
    explicit road_recorder(record_road* engine = nullptr) : m_engine(engine) {
        record_road::set_current(this);
        since.start();
    }
    ~road_recorder() override {
        if (record_road::current() == this)
            record_road::set_current(nullptr);
    }

    QStringList calls;
    QElapsedTimer since;                      // started with the recorder
    QList<qint64> start_ms, pause_ms, stop_ms;  // when those calls came, by `since`
    QStringList events;          // usage events
    QDateTime clock;             // null: the real time
    bool recording = false;      // is_recording's answer without an engine
    int recording_answers = -1;  // without an engine: how often is_recording still says true (-1: as `recording`)
    int source_width = 1920;
    record_control_bar* ctrl_bar = nullptr;
    record_failure failure;                // without an engine: what recording_failure answers
    std::function<void()> failure_watch;   // the last watch_recording_failure callback
    bool main_visible = true;
    record_frame page = desktop_frame;
    QWidget* main = nullptr;

    QStringList take() {
        QStringList c = calls;
        calls.clear();
        return c;
    }
    // The calls whose name starts with prefix.
    QStringList named(const QString& prefix) const {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(prefix))
                out << c;
        return out;
    }

    void open_monitor(int mode, int index, QRect r) override {
        calls << QStringLiteral("open_monitor(%1,%2,%3,%4,%5,%6)")
                     .arg(mode).arg(index).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        if (m_engine) m_engine->open_monitor(mode, index, r);
    }
    void close_monitor() override {
        calls << "close_monitor()";
        if (m_engine) m_engine->close_monitor();
    }
    void keep_engine_ready(bool ready) override {
        calls << QStringLiteral("keep_engine_ready(%1)").arg(ready);
        if (m_engine) m_engine->keep_engine_ready(ready);
    }
    void close_camera() override {
        calls << "close_camera()";
        if (m_engine) m_engine->close_camera();
    }
    void open_audio_3a(bool mic, bool speaker) override {
        calls << QStringLiteral("open_audio_3a(%1,%2)").arg(mic).arg(speaker);
        if (m_engine) m_engine->open_audio_3a(mic, speaker);
    }
    void start_record(video_quality level, int kbps, const QString& path) override {
        calls << QStringLiteral("start_record(%1,%2,%3)").arg(int(level)).arg(kbps).arg(path);
        start_ms << since.elapsed();
        recording = true;
        if (m_engine) m_engine->start_record(level, kbps, path);
    }
    void pause_record(bool pause) override {
        calls << QStringLiteral("pause_record(%1)").arg(pause);
        pause_ms << since.elapsed();
        if (m_engine) m_engine->pause_record(pause);
    }
    void stop_record() override {
        calls << "stop_record()";
        stop_ms << since.elapsed();
        if (m_engine) m_engine->stop_record();
        if (recording_answers < 0) recording = false;
    }
    bool is_recording() override {
        if (m_engine) return m_engine->is_recording();
        if (recording_answers > 0) return recording_answers-- > 0;
        return recording_answers < 0 && recording;
    }
    record_failure recording_failure() override { return m_engine ? m_engine->recording_failure() : failure; }
    void watch_recording_failure(QObject* receiver, std::function<void()> on_failure) override {
        failure_watch = on_failure;
        if (m_engine) m_engine->watch_recording_failure(receiver, std::move(on_failure));
    }
    // Without an engine: the output gives up for `why`.
    void fail(write_failure why, bool started) {
        failure = {why, started};
        if (failure_watch) failure_watch();
    }
    int screen_source_width() override { return m_engine ? m_engine->screen_source_width() : source_width; }
    void screenshot(const QString& path) override {
        calls << QStringLiteral("screenshot(%1)").arg(path);
        if (m_engine) m_engine->screenshot(path);
    }

    void set_main_visible(bool visible) override {
        calls << QStringLiteral("set_main_visible(%1)").arg(visible);
        main_visible = visible;
    }
    void change_wgt(record_frame p) override { calls << QStringLiteral("change_wgt(%1)").arg(int(p)); }
    void region_screenshot() override { calls << "region_screenshot()"; }
    void set_record_ctrl_bar(record_control_bar* bar) override {
        calls << QStringLiteral("set_record_ctrl_bar(%1)").arg(bar ? "bar" : "null");
        ctrl_bar = bar;
    }
    void reset_record_path() override { calls << "reset_record_path()"; }
    void hotkey_open_webcam() override { calls << "hotkey_open_webcam()"; }
    record_frame current_page() override { return page; }
    QWidget* main_window() override { return main; }
    QWidget* main_inner_frame() override { return nullptr; }
    void start_mouse_animation() override { calls << "start_mouse_animation()"; }
    void close_mouse_animation() override { calls << "close_mouse_animation()"; }
    void send_event(const QString& name) override { events << name; }
    QDateTime now() override { return clock.isNull() ? QDateTime::currentDateTime() : clock; }

private:
    record_road* m_engine;
};
