/*
 * Carries a due recording from hiding the application's windows to the task's end action.
 * start_record refreshes the device flags, opens the screen source and the sound, starts the
 * recording, arms the stop timer and then builds the overlay; waiting for the screen source runs a
 * nested event loop, so other events are handled in the middle of it. The timer only asks m_host
 * to stop. The teardown happens in on_record_ctrlbar_event when the stop event arrives, so a stop
 * by hand and a timed one can share one path. The overlay pointers are null outside a run, and the
 * slots test them before use.
 */
#include "record_task_logic.h"

#include <QDateTime>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <glog/logging.h>

#include "YImageDrawer.h"
#include "cfile.h"
#include "custom_question_dialog.h"
#include "cwgt_utils.h"
#include "device_config.h"
#include "dotted_range_ctrl.h"
#include "full_screen_ontop_hint.h"
#include "mask_wgt.h"
#include "record_box_engine.h"
#include "record_config.h"
#include "record_desktop_frame.h"
#include "record_road.h"
#include "record_task.h"
#include "record_task_road.h"
#include "spotlight_widget.h"

namespace {

// How long the screen source may take to report its size before the user is asked.
constexpr qint64 source_wait_s = 6;
// About 40 polls fit into one wait of source_wait_s.
constexpr int source_poll_ms = 150;

}  // namespace

record_task_logic* record_task_logic::instance() {
    static record_task_logic logic;
    return &logic;
}

QString record_task_logic::output_path(const QDateTime& time) {
    const record_config* config = record_config::instance();
    return record_desktop_frame::output_path(config->record_path, time, config->video_format);
}

// An area within one pixel of the screen in both width and height counts as the full screen:
// 1919x1080 on 1920x1080 gives the screen itself and no frame.
QRect record_task_logic::frame_rect(const QRect& area, const QRect& screen, bool& shown) {
    shown = screen.width() - area.width() > 1 || screen.height() - area.height() > 1;
    if (!shown)
        return screen;
    // Two pixels outside the area on each side. QRect's right and bottom are inclusive, so an area
    // at 100,100 of 200x100 ends at 299,199 and its frame runs from 98,98 to 301,201, a size of
    // 204x104.
    return QRect(QPoint(area.left() - 2, area.top() - 2), QPoint(area.right() + 2, area.bottom() + 2));
}

void record_task_logic::start_record() {
    record_task_road* task_road = record_task_road::current();
    record_road* road = record_road::current();
    record_config* config = record_config::instance();
    record_task* task = record_task::instance();

    // Read before the frame is hidden on the next line; the stop handler uses it to put the frame
    // back.
    m_dotted_visible = task_road->desktop_dotted_is_visible();
    task_road->set_desktop_dotted_visible(false);
    task_road->hide_app_windows();

    cfile::open_record_animation_and_music();
    set_record_taskbar_state();
    cfile::create_record_folder();
    // Named after the countdown: the time the recording really starts.
    const QString path = output_path(road->now());
    const video_quality level = record_desktop_frame::quality_level(config->video_quality);

    const QRect screen = cwgt_utils::get_default_screen_rect(true);
    bool shown = false;
    const QRect frame = frame_rect(task->record_area_rect, screen, shown);
    // A finished run's frame is no longer needed.
    if (m_dotted)
        m_dotted->destroy_dotted();
    delete m_dotted;
    // Created without a parent, so this object owns it. After a run it is only hidden and stays
    // reachable through region_frame() until the next start replaces it.
    m_dotted = new dotted_range_ctrl(nullptr);
    m_dotted->create_dotted(frame, nullptr);
    m_dotted->visible_dotted(shown);
    m_dotted->visible_center_widget(false);
    m_dotted->visible_ellipse_widget(false);

    // The run keeps its own copy for the drawing layer and the spotlight, so editing the task
    // meanwhile does not move them.
    m_record_area = task->record_area_rect;
    open_monitor(0, m_record_area);
    open_audio();
    if (config->record_is_desk_icon)
        cwgt_utils::is_desktop_icon(false);
    if (config->record_is_taskbar)
        cwgt_utils::is_desktop_taskbar(false);
    road->start_record(level, 128, path);
    // Armed after the recording is started, so time spent waiting for the screen source is not
    // taken from the task's length.
    judge_stop_timer();

    m_drawer = new YImageDrawer(nullptr, true);
    m_drawer->setGeometry_(m_record_area);
    m_drawer->hide();
    config->record_is_running = true;
    config->record_by_task = true;

    m_host = new full_screen_ontop_hint(m_drawer);
    connect(m_host, &full_screen_ontop_hint::sig_darw_shape_option, m_drawer, &YImageDrawer::setDarwShapeOption);
    connect(m_host, &full_screen_ontop_hint::sig_is_show_white_board, this, [this](bool show) {
        // Both pointers are tested because the stop handler clears them while the objects
        // themselves live on until the event loop deletes them.
        if (m_host)
            m_host->show_white_board_ctrl_bar(show);
        if (m_drawer) {
            m_drawer->setVisible(show);
            if (!show)
                m_drawer->close_whiteboard();
        }
    });
    connect(m_host, &full_screen_ontop_hint::sig_record_ctrl_operator_type, this,
            &record_task_logic::on_record_ctrlbar_event);
    m_host->create_record_white_board_bar(false);
    m_host->create_record_ctrl_bar(path);
    m_host->show();
    connect(m_drawer, &YImageDrawer::sig_undo_redo_state, m_host, &full_screen_ontop_hint::set_white_board_undo_redo_state);
    connect(m_host, &full_screen_ontop_hint::sig_visible_spotlight, this, &record_task_logic::on_visible_spotlight);
    connect(m_host, &full_screen_ontop_hint::sig_spotlight_size, this, &record_task_logic::on_spotlight_size);
    LOG(INFO) << "scheduled recording started: " << path.toStdString();
}

// Matches the task's device ids against the devices listed now. A source counts as open only if
// its id is among the values of the map, so an unplugged device or an empty id gives false. The
// volume is zeroed only when no device of that kind exists; otherwise the stored one stays.
void record_task_logic::set_record_taskbar_state() {
    record_box_engine* engine = record_box_engine::current();
    device_config* devices = device_config::instance();
    const record_task* task = record_task::instance();

    const QMap<QString, QString> microphones = engine->enum_audio_device_list(QLatin1String(microphone_source_type));
    devices->microphone_present = !microphones.isEmpty();
    devices->microphone_open = !microphones.isEmpty() && microphones.values().contains(task->microphone_id);
    if (microphones.isEmpty())
        devices->microphone_volume = 0;

    const QMap<QString, QString> speakers = engine->enum_audio_device_list(QLatin1String(speaker_source_type));
    devices->speaker_present = !speakers.isEmpty();
    devices->speaker_open = !speakers.isEmpty() && speakers.values().contains(task->sound_id);
    if (speakers.isEmpty())
        devices->speaker_volume = 0;

    devices->webcam_present = !engine->enum_camera_list().isEmpty();
}

void record_task_logic::open_monitor(int index, QRect rect) {
    // Index 0 records the rectangle passed in, which is how start_record uses it. A higher index
    // takes that screen's whole geometry, or keeps the passed rectangle if there is no such
    // screen.
    if (index > 0) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (index < screens.size())
            rect = screens.at(index)->geometry();
        LOG(INFO) << "choose not first desktop index:" << index << ";resolution:" << rect.width() << "x"
                  << rect.height();
    }
    record_road::current()->open_monitor(index, 0, rect);
    wait_display_source();
}

// Returns once the source reports a width, or when the user answers Cancel. The caller is not told
// which, and must expect other slots to have run in between.
void record_task_logic::wait_display_source() {
    record_road* road = record_road::current();
    qint64 start = QDateTime::currentSecsSinceEpoch();
    while (road->screen_source_width() == 0) {
        // Whole seconds are compared, so the wait can be up to a second short: begun at 10.9 s it
        // counts from 10 and ends at 16.0 s, after 5.1 s.
        if (QDateTime::currentSecsSinceEpoch() - start >= source_wait_s) {
            LOG(INFO) << "desktop get source width and heigh failed";
            QWidget* inner = road->main_inner_frame();
            mask_wgt* mask = inner ? new mask_wgt({QStringLiteral("record_main_frame")}, inner) : nullptr;
            custom_question_dialog question(tr("Failed to get desktop screenor minimized to continue recording?"),
                                            inner);
            question.setYesButtonText(tr("OK"));
            question.setNoButtonText(tr("Cancel"));
            question.setFixedHeight(200);
            const bool wait_on = question.exec() == QDialog::Accepted;
            // Removed before the answer is looked at, so the main window is uncovered either way.
            delete mask;
            if (!wait_on)
                return;
            // Another full wait before the next question.
            start = QDateTime::currentSecsSinceEpoch();
        }
        // Waits without blocking the thread: events are still delivered and windows repaint, which
        // a plain sleep would prevent.
        QEventLoop loop;
        QTimer::singleShot(source_poll_ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void record_task_logic::open_audio() {
    record_box_engine* engine = record_box_engine::current();
    const record_task* task = record_task::instance();
    // Begins with the microphone closed and the speaker volume at zero, so an empty id leaves that
    // source off and nothing carries over from an earlier recording.
    engine->close_microphone();
    engine->set_speaker_volume(0);
    if (!task->microphone_id.isEmpty()) {
        engine->change_microphone(task->microphone_id);
        engine->set_microphone_volume(4096);
    }
    if (!task->sound_id.isEmpty()) {
        engine->change_speaker(task->sound_id);
        engine->set_speaker_volume(4096);
    }
    // The two flags depend on whether an id is set, not on whether the device is listed at
    // present.
    record_road::current()->open_audio_3a(!task->microphone_id.isEmpty(), !task->sound_id.isEmpty());
}

void record_task_logic::judge_stop_timer() {
    const record_task* task = record_task::instance();
    // One second is added to the length: 10:00:00 to 10:10:00 gives 601000 ms.
    const qint64 length_ms = task->start_time.secsTo(task->end_time) * 1000 + 1000;
    m_stop_timer = new QTimer(this);
    // A coarse timer may fire 5 % early: an hour's task would lose three minutes.
    m_stop_timer->setTimerType(Qt::PreciseTimer);
    m_stop_timer->setSingleShot(true);
    // An end well before the start would be negative and becomes 0, which fires as soon as the
    // event loop runs. The upper bound is what an int of milliseconds holds, about 24.8 days.
    m_stop_timer->setInterval(int(qBound<qint64>(0, length_ms, std::numeric_limits<int>::max())));
    QTimer* timer = m_stop_timer;
    connect(timer, &QTimer::timeout, this, [this, timer]() {
        // Cleared before stop_record, so a stop handler running inside that call does not deal
        // with this timer again. The comparison keeps a timer from clearing the pointer to a newer
        // one.
        if (m_stop_timer == timer)
            m_stop_timer = nullptr;
        timer->deleteLater();
        if (m_host)
            m_host->stop_record();
    });
    m_stop_timer->start();
}

void record_task_logic::on_record_ctrlbar_event(record_control_type type) {
    if (type != record_control_stop)
        return;
    record_config* config = record_config::instance();
    // The task's recording has ended, whatever follows.
    config->record_by_task = false;
    if (m_dotted)
        m_dotted->visible_dotted(false);
    if (m_host) {
        m_host->hide();
        // The event comes from a signal of m_host, so deleting it here would destroy the sender
        // while it is still emitting.
        m_host->deleteLater();
    }
    // A QPointer turns null only when the object is really deleted; cleared now, a repeated stop
    // event finds nothing left to close.
    m_host = nullptr;
    if (m_drawer) {
        m_drawer->hide();
        m_drawer->deleteLater();
    }
    m_drawer = nullptr;
    // The spotlight goes with the annotation layer.
    m_spotlight = nullptr;
    // Still set when the recording was stopped before its time ran out; left running, it could
    // stop a later recording.
    if (m_stop_timer) {
        m_stop_timer->stop();
        m_stop_timer->deleteLater();
        m_stop_timer = nullptr;
    }
    record_road::current()->close_monitor();
    record_box_engine* engine = record_box_engine::current();
    engine->close_microphone();
    engine->set_speaker_volume(0);
    device_config* devices = device_config::instance();
    emit devices->sig_open_webcam(false, devices->webcam_name);

    if (record_task::instance()->end_option == 1) {
        // The file and its library row are saved by now.
        record_task_road::current()->exit_program(0);
        // exit_program only asks the event loops to end and then returns, so without this the code
        // below would switch pages after the shutdown.
        return;
    }
    if (config->record_end_open_view) {
        record_road::current()->change_wgt(file_manage_frame);
    } else {
        // The region frame comes back only along with the home page, and only if it was visible
        // before the run.
        record_task_road::current()->set_desktop_dotted_visible(m_dotted_visible);
        record_road::current()->change_wgt(home_frame);
    }
}

void record_task_logic::on_visible_spotlight(bool visible, float ratio) {
    // Created the first time it is shown and reused for the rest of the run; a request to hide it
    // before that does nothing.
    if (visible && !m_spotlight && m_drawer) {
        m_spotlight = new spotlight_widget(m_drawer);
        m_spotlight->setGeometry(m_record_area);
    }
    if (!m_spotlight)
        return;
    if (visible)
        m_spotlight->listen_mouse_event();
    else
        m_spotlight->unlisten_mouse_event();
    m_spotlight->setVisible(visible);
    // The radius is a share of the spotlight's height, rounded down: a height of 1080 and a ratio
    // of 0.25 give 270.
    m_spotlight->set_radius(int(float(m_spotlight->height()) * ratio));
}

void record_task_logic::on_spotlight_size(float ratio) {
    // A size sent before the spotlight exists is dropped; showing it brings its own ratio.
    if (m_spotlight)
        m_spotlight->set_radius(int(float(m_spotlight->height()) * ratio));
}

// Moves the layers without resizing them. With the frame's corner at 98,98 the drawing layer goes
// to 102,102 and the spotlight to 98,98.
void record_task_logic::on_recording_dotted_move(QRect rect) {
    if (m_drawer)
        m_drawer->move(rect.topLeft() + QPoint(4, 4));
    if (m_spotlight)
        m_spotlight->move(rect.topLeft());
    if (m_host)
        m_host->show_record_ctrl_bar(false);
}

// Pulls sides that touch the screen's edge in by two pixels, the width frame_rect adds around an
// area, so the frame stays on the screen. On 1920x1080, an 800x600 area at 0,0 becomes 798x598 at
// 2,2, its right and bottom unchanged. An area equal to the screen is left alone and reported
// through is_full. Left and top are compared with 0, so the screen is taken to start at the
// origin.
void record_task_logic::adjust_record_rect(QRect& rect, bool& is_full) {
    const QRect screen = cwgt_utils::get_default_screen_rect(true);
    is_full = rect == screen;
    if (is_full)
        return;
    if (rect.left() == 0)
        rect.setLeft(2);
    if (rect.top() == 0)
        rect.setTop(2);
    if (rect.right() == screen.right())
        rect.setRight(screen.right() - 2);
    if (rect.bottom() == screen.bottom())
        rect.setBottom(screen.bottom() - 2);
}
