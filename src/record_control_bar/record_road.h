#pragma once
// What the screen page and the recording control bar call outside themselves:
// the capture-engine wrapper, the application singleton with its main window,
// the cursor effects and the usage analytics. One narrow seam, so a test can
// stand in for all of it; main thread only.

#include <QDateTime>
#include <QRect>
#include <QString>

#include <functional>

#include "device_config.h"
#include "record_failure.h"
#include "record_frame.h"

class QObject;
class QWidget;
class record_control_bar;

class record_road {
public:
    virtual ~record_road() = default;

    // The real services unless a test put another one in their place.
    static record_road* current();
    // nullptr goes back to the real services; the caller keeps ownership.
    static void set_current(record_road* road);
    // The real services, whoever is current.
    static record_road* real();

    // Engine: the screen item over region; origin_mode 0 makes region's corner the output's origin.
    virtual void open_monitor(int origin_mode, int screen_index, QRect region) = 0;
    virtual void close_monitor() = 0;
    // While the page is open the engine stays ready to record at once (see obs_manage::keep_video_ready).
    virtual void keep_engine_ready(bool ready) = 0;
    virtual void close_camera() = 0;
    // Gain and noise filters on the open sound sources, as the settings say.
    virtual void open_audio_3a(bool microphone_on, bool system_sound_on) = 0;
    virtual void start_record(video_quality level, int audio_kbps, const QString& path) = 0;
    virtual void pause_record(bool pause) = 0;
    // Returns once the engine has ended the file or its own wait ran out.
    virtual void stop_record() = 0;
    virtual bool is_recording() = 0;
    // Why the recording's file output gave up (empty while it writes).
    virtual record_failure recording_failure() = 0;
    // on_failure runs on the main thread each time a recording's output gives
    // up, for as long as receiver lives.
    virtual void watch_recording_failure(QObject* receiver, std::function<void()> on_failure) = 0;
    // Width of the screen source's picture; 0 until it has delivered a frame.
    virtual int screen_source_width() = 0;
    // An engine screenshot of the scene into path; it files its own library row.
    virtual void screenshot(const QString& path) = 0;

    // Application: the main window shown or hidden, a page or the library opened.
    virtual void set_main_visible(bool visible) = 0;
    virtual void change_wgt(record_frame page) = 0;
    // The region screenshot of the application core.
    virtual void region_screenshot() = 0;
    // The control bar the tray's exit stops; nullptr forgets it.
    virtual void set_record_ctrl_bar(record_control_bar* bar) = 0;
    virtual void reset_record_path() = 0;
    virtual void hotkey_open_webcam() = 0;
    // The page last made current by a page switch.
    virtual record_frame current_page() = 0;
    // The main window (receiver of the stop notice) and its inner frame; null before it exists.
    virtual QWidget* main_window() = 0;
    virtual QWidget* main_inner_frame() = 0;

    // Cursor highlight and click ripples, as the mouse settings say.
    virtual void start_mouse_animation() = 0;
    virtual void close_mouse_animation() = 0;
    virtual void send_event(const QString& name) = 0;
    // The local time that names recordings and screenshots.
    virtual QDateTime now() = 0;
};
