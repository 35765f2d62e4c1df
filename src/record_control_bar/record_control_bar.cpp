/*
 * Runs the toolbar of one recording: it counts the elapsed seconds, pauses, takes screenshots,
 * opens the spotlight and device panels, and stops and files the result. Buttons, global hotkeys,
 * the auto-stop tick and a failing output lead into the same handlers, and every stop goes through
 * on_stop_record(). That one waits for the engine in a nested event loop, re-encodes FLAC, checks
 * the file and writes the library row, so m_stopping and m_stopped keep a second stop out. The
 * page and the path have to be set before the stop, which uses both. A bar without a parent
 * floats, can be dragged and collapses at the right screen edge; an embedded one leaves moving to
 * its window.
 */
#include "record_control_bar.h"

#include "record_file_check.h"
#include "ui_record_control_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonObject>
#include <QMouseEvent>
#include <QProcess>
#include <QPropertyAnimation>
#include <QTemporaryFile>
#include <QtConcurrent>
#include <QCursor>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <glog/logging.h>

#include "autoclosefloattip.h"
#include "cfile.h"
#include "cjson.h"
#include "custom_event.h"
#include "cwgt_utils.h"
#include "disk_write.h"
#include "floating_window.h"
#include "output_device_setting.h"
#include "record_config.h"
#include "record_file_item.h"
#include "recording_journal.h"
#include "record_page_kit.h"
#include "record_road.h"
#include "record_task_bar.h"
#include "spotlight_settting.h"
#include "sqlite.h"

namespace {

// How long the stop waits for the engine to end the file, and for ffmpeg's re-encode.
constexpr int engine_stop_wait_ms = 15000;
// Ten minutes, 600000 ms, for a whole file to be encoded again; a run that takes longer is killed
// and the recording stays as it was.
constexpr int flac_wait_ms = 10 * 60 * 1000;

// %1 is the icon's name and %2 the suffix of its hover picture. The constructor fills in both once
// per state, since the two icons use different hover suffixes.
const char* const pause_style =
    "QPushButton{border:0px;border-image:url(:/image/icon_player_%1_n.png);}\t\t\t\t\t\t"
    "QPushButton:hover{border:0px;border-image:url(:/image/icon_player_%1_%2.png);}\t\t\t\t\t\t"
    "QPushButton:pressed{border:0px;border-image:url(:/image/icon_player_%1_p.png);}";

}  // namespace

// The bool is not used. The parent decides the kind of bar: without one it becomes a floating
// window of its own, with one it stays a child widget and the isWindow() checks below switch off
// clamping and collapsing.
record_control_bar::record_control_bar(bool, QWidget* parent) : base_wgt(parent), ui(new Ui::record_control_bar) {
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/image/logo.png")));
    m_pause_styles[0] = QString::fromLatin1(pause_style).arg("pause", "p");
    m_pause_styles[1] = QString::fromLatin1(pause_style).arg("play", "h");
    set_tooltips();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    set_wgt_shadow(ui->main_wgt);
    // A bar of its own floats over every other window; the webcam window embeds its bar.
    if (!parent)
        floating_window::make(this, floating_window::layer_bars);
    enable_move(true);
    ui->btn_pause->setStyleSheet(m_pause_styles[0]);

    // Both panels are created without a parent so that they can be placed outside the bar; the
    // destructor therefore has to delete them.
    m_spotlight = new spotlight_settting(nullptr);
    floating_window::make(m_spotlight, floating_window::layer_popups);
    floating_window::keyboard_on_press(m_spotlight);
    m_spotlight->hide();
    m_device = new output_device_setting(nullptr);
    floating_window::make(m_device, floating_window::layer_popups);
    m_device->hide();
    connect(m_spotlight, &spotlight_settting::sig_spotlight_size, this, &record_control_bar::sig_spotlight_size);

    connect(ui->btn_pause, &QPushButton::clicked, this, &record_control_bar::on_pause_record);
    connect(ui->btn_stop, &QPushButton::clicked, this, &record_control_bar::on_stop_record);
    connect(ui->btn_screen_shot, &QPushButton::clicked, this, &record_control_bar::on_screenshot);
    connect(ui->btn_spotlight, &QPushButton::clicked, this, &record_control_bar::on_click_spotlight);
    connect(ui->btn_task, &QPushButton::clicked, this, &record_control_bar::on_click_auto_stop_task);
    connect(ui->btn_min, &QPushButton::clicked, this, &record_control_bar::on_click_bar_min);
    connect(ui->btn_setting, &QPushButton::clicked, this, &record_control_bar::on_click_setting);
    connect(ui->btn_pen, &QPushButton::clicked, this,
            [this]() { emit sig_is_show_white_board(ui->btn_pen->isChecked()); });

    // For a recording run by a task the tick skips the auto-stop check as well, so the button
    // would set something without effect.
    if (record_config::instance()->record_by_task)
        ui->btn_task->setEnabled(false);
    record_road::current()->watch_recording_failure(this, [this] { on_record_failed(); });
    ui->btn_pause->setEnabled(false);
    ui->btn_stop->setEnabled(false);
    // The bar is the timer's context, so a bar deleted within these two seconds is not touched by
    // the callback.
    QTimer::singleShot(2000, this, [this]() {
        ui->btn_pause->setEnabled(true);
        ui->btn_stop->setEnabled(true);
        LOG(INFO) << "control bar: pause and stop take clicks";
    });
}

record_control_bar::~record_control_bar() {
    // A bar that goes without its stop must not stay remembered for the tray's exit.
    if (!m_stopped)
        record_road::current()->set_record_ctrl_bar(nullptr);
    // The panels have no parent that would delete them. After a finished stop the bar's
    // registration has already been cleared there, so only the other case needs it above.
    delete m_spotlight;
    delete m_device;
    delete ui;
}

// Called again after a language change, because the texts are translated and carry the configured
// hotkeys. It labels the pause button as not paused; changeEvent() corrects that for a paused
// recording.
void record_control_bar::set_tooltips() {
    const record_config* config = record_config::instance();
    ui->btn_pause->setToolTips(tr("Pause (%1)").arg(config->hotkey_pause));
    ui->btn_stop->setToolTips(tr("Stop (%1)").arg(config->hotkey_start_or_stop_record));
    ui->btn_min->setToolTips(tr("Minimize"));
    ui->btn_screen_shot->setToolTips(tr("Take screenshot"));
    ui->btn_task->setToolTips(tr("Auto stop"));
    ui->btn_pen->setToolTips(tr("Annotate"));
    ui->btn_spotlight->setToolTips(tr("Spotlight"));
    ui->btn_setting->setToolTips(tr("Setting"));
}

void record_control_bar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() writes the form's own texts back, so the tooltips built in code have to
        // follow it, and the paused label has to come last.
        ui->retranslateUi(this);
        set_tooltips();
        if (m_paused)
            ui->btn_pause->setToolTips(QStringLiteral("%1 (%2)").arg(tr("Start"), record_config::instance()->hotkey_pause));
    }
    base_wgt::changeEvent(event);
}

// ---- operations of the page --------------------------------------------------

void record_control_bar::set_record_frame(record_frame page) {
    // The page steers more than the panels: screenshots, the webcam hotkey, whether the bar hides
    // at a stop, and whether the library entry gets a cover all depend on it.
    m_page = page;
    m_device->update_device_setting(page);
    ui->btn_spotlight->setEnabled(page == desktop_frame);
}

// The stop re-encodes, checks and files exactly this path, so it has to be the file the engine
// writes.
void record_control_bar::set_record_path(QString path) {
    m_record_path = path;
}

void record_control_bar::set_pen_enable(bool enable) {
    ui->btn_pen->setEnabled(enable);
}

void record_control_bar::set_scrennshot_enable(bool enable) {
    ui->btn_screen_shot->setEnabled(enable);
}

void record_control_bar::set_check_pen(bool check) {
    ui->btn_pen->setChecked(check);
}

// Despite its name this does not toggle: it only switches the pen off. setChecked() emits no
// clicked(), so the signal is emitted by hand to reach the connected lambda, which reads the
// unchecked button and reports the white board as hidden.
void record_control_bar::click_pen() {
    ui->btn_pen->setChecked(false);
    ui->btn_pen->update();
    emit ui->btn_pen->clicked(false);
}

void record_control_bar::show_wgt() {
    // A recording that could not begin gets no bar: its stop says why.
    if (record_road::current()->recording_failure()) {
        // Deferred to the next turn of the event loop, so the caller gets control back before the
        // stop starts its own nested loop.
        QTimer::singleShot(0, this, &record_control_bar::on_record_failed);
        return;
    }
    show();
    start_timer(true);
}

void record_control_bar::hide_wgt() {
    hide();
}

// Hiding is unconditional, showing is not: the panel returns only while its button is still
// checked. This lets a drag hide the panels and the release bring back just those that were open.
void record_control_bar::show_spotlight_settting(bool show) {
    if (!show)
        m_spotlight->hide();
    else if (ui->btn_spotlight->isChecked())
        m_spotlight->show();
}

void record_control_bar::show_output_device_setting(bool show) {
    if (!show)
        m_device->hide();
    else if (ui->btn_setting->isChecked())
        m_device->show();
}

void record_control_bar::adjust_settting_and_spotlight_pos() {
    // The bottom right pixel of the bar on the screen; both panels are placed from it. With it at
    // x 1000 a panel 200 wide starts at 793 and ends at 992.
    const QPoint r = mapToGlobal(QPoint(width() - 1, height() - 1));
    m_device->move(r.x() - m_device->width() - 7, r.y() - 10);
    // An open device panel pushes the spotlight panel below it. The device panel starts 10 pixels
    // above the bar's bottom, the spotlight panel its height lower less 5 more, so the two overlap
    // by 5 pixels.
    if (m_device->isVisible())
        m_spotlight->move(r.x() - m_spotlight->width() - 7, r.y() - 15 + m_device->height());
    else
        m_spotlight->move(r.x() - m_spotlight->width() - 7, r.y() - 10);
}

void record_control_bar::enable_hotkeys(bool enable) {
    if (enable)
        record_page_kit::take_hotkeys(this, &record_control_bar::on_global_key_event);
    else
        record_page_kit::release_hotkeys();
}

// Collapsed, the bar is 100 pixels wide with about 90 on the screen, so pause and stop move close
// to the left edge to stay reachable.
void record_control_bar::reset_btn_point(bool collapsed) {
    ui->btn_pause->move(collapsed ? QPoint(1, 4) : QPoint(16, 4));
    ui->btn_stop->move(collapsed ? QPoint(36, 4) : QPoint(64, 4));
}

void record_control_bar::send_stop_record_event() {
    // Posted rather than sent, so the call returns before the button sees the event; the event
    // queue owns the event and deletes it.
    QCoreApplication::postEvent(ui->btn_stop, new QMouseEvent(QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton,
                                                              Qt::LeftButton, Qt::NoModifier));
}

// ---- elapsed time and auto stop ------------------------------------------------

QString record_control_bar::time_text(qint64 seconds) {
    // 3725 seconds give 01:02:05. The hours are padded to two digits but not cut, so 360000
    // seconds give 100:00:00.
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

// Stopping keeps m_elapsed, and starting does not reset it, so the count goes on after a pause.
// Each start replaces the timer, and the first tick comes a full second later.
void record_control_bar::start_timer(bool start) {
    if (!start) {
        if (m_tick)
            m_tick->stop();
        return;
    }
    if (m_tick)
        m_tick->deleteLater();
    m_tick = new QTimer(this);
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &record_control_bar::on_tick);
    m_tick->start();
}

void record_control_bar::on_tick() {
    // Ticks are counted, not clock time: the timer stands still during a pause, so paused time
    // enters neither the label, the auto stop nor the reported duration.
    ++m_elapsed;
    ui->lab_time->setText(time_text(m_elapsed));
    if (!record_config::instance()->record_by_task)
        judge_record_timer_task();
}

void record_control_bar::judge_record_timer_task() {
    const record_config* config = record_config::instance();
    // The comparison is strict: with a duration of 60 the tick that brings the count to 60 goes
    // on, and the one to 61 stops the recording.
    if (config->is_auto_stop && m_elapsed > config->record_duration)
        on_stop_record(false);
}

// ---- buttons -------------------------------------------------------------------

void record_control_bar::on_pause_record() {
    // Clicks and hotkeys still arrive while the stop waits in its event loop; a pause then would
    // restart the timer and reach an engine that is ending its file.
    if (m_stopping)
        return;
    m_paused = !m_paused;
    // The tooltip and the icon name what the next click does, not the present state: while paused
    // they offer Start and the play icon.
    ui->btn_pause->setToolTips(QStringLiteral("%1 (%2)").arg(m_paused ? tr("Start") : tr("Pause"),
                                                               record_config::instance()->hotkey_pause));
    ui->btn_pause->setStyleSheet(m_pause_styles[m_paused ? 1 : 0]);
    record_road::current()->pause_record(m_paused);
    start_timer(!m_paused);
}

void record_control_bar::on_screenshot() {
    if (m_page == music_frame || m_stopping)
        return;
    record_road* road = record_road::current();
    const QDateTime now = road->now();
    const qint64 second = now.toSecsSinceEpoch();
    // The file name resolves whole seconds, so a second shot within the same second would get the
    // name of the first and is dropped. Two presses during 10:15:30 leave one picture ending in
    // _101530.
    if (second <= m_last_screenshot)
        return;
    m_last_screenshot = second;
    // The picture folder has to exist before the engine is given a path inside it.
    cfile::create_record_folder();
    const record_config* config = record_config::instance();
    road->screenshot(config->record_path + "/picture/" + now.toString("yyyyMMdd_hhmmss") + "." +
                     config->screenshot_format.toLower());
}

// Reads the button rather than taking the state as an argument, so the hotkey handler has to
// change the button before it calls this. Listeners hear of both directions; the usage event is
// sent only when it is switched on.
void record_control_bar::on_click_spotlight() {
    const bool checked = ui->btn_spotlight->isChecked();
    m_spotlight->setVisible(checked);
    adjust_settting_and_spotlight_pos();
    if (checked)
        record_road::current()->send_event(QStringLiteral("recording_spotlight"));
    emit sig_visible_spotlight(checked, m_spotlight->spotlight_size());
}

void record_control_bar::on_click_setting() {
    // Visibility changes first, because the placing below asks whether the device panel is visible
    // to decide where the spotlight panel goes.
    m_device->setVisible(ui->btn_setting->isChecked());
    adjust_settting_and_spotlight_pos();
}

void record_control_bar::on_click_auto_stop_task() {
    // Each click builds a new window and drops the previous one. deleteLater() leaves the old one
    // alive until control is back in the event loop, so it may still be handling an event.
    if (m_task_bar)
        m_task_bar->deleteLater();
    m_task_bar = new record_task_bar(this);
    floating_window::make(m_task_bar, floating_window::layer_popups);
    floating_window::keyboard_on_press(m_task_bar);
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    m_task_bar->move(screen.width() / 2 - m_task_bar->width() / 2, screen.height() / 2 - m_task_bar->height() / 2);
    m_task_bar->show();
    record_road::current()->send_event(QStringLiteral("recording_automatic_stop"));
}

void record_control_bar::on_click_bar_min() {
    // On the webcam page the bar does not collapse itself; the request goes out as a signal.
    if (m_page == webcam_frame)
        emit sig_ctrl_operator_type(record_control_min);
    else
        start_animation(500);
    ui->btn_setting->setChecked(false);
    m_device->hide();
    m_spotlight->hide();
}

void record_control_bar::on_click_min() {
    qDebug() << "";
}

// ---- collapse, expand and dragging ------------------------------------------

void record_control_bar::move_animated(int x, int ms) {
    // Only x changes; y is taken now and kept. The animation deletes itself when it finishes, and
    // as a child of the bar it goes with it if the bar is deleted first.
    auto* animation = new QPropertyAnimation(this, "pos", this);
    animation->setDuration(ms);
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(pos());
    animation->setEndValue(QPoint(x, y()));
    connect(animation, &QPropertyAnimation::finished, animation, &QObject::deleteLater);
    // The target decides whether this move is a collapse, so the expression has to stay equal to
    // the one in start_animation(). On a screen 1920 wide it is 1830, where a bar of 100 pixels
    // leaves 90 visible. m_collapsed is set only on arrival, so a pointer entering during the
    // slide does not expand the bar.
    if (x == cwgt_utils::get_default_screen_rect(false).width() - 90) {
        connect(animation, &QPropertyAnimation::finished, this, [this]() {
            m_collapsed = true;
            reset_btn_point(true);
            setFixedWidth(100);
            refresh_hover();
        });
    } else {
        connect(animation, &QPropertyAnimation::finished, this, &record_control_bar::refresh_hover);
    }
    animation->start();
}

void record_control_bar::refresh_hover() {
    // The bar moved under a pointer that stood still: Qt learns which button is
    // under it (its hover look and its tooltip) only from a move, so one is sent.
    QWindow* window = windowHandle();
    // Only a widget with a native window of its own has a handle: an embedded bar usually has
    // none, and a hidden bar has no button to highlight.
    if (!isVisible() || !window)
        return;
    const QPoint at = mapFromGlobal(QCursor::pos());
    QMouseEvent move(QEvent::MouseMove, at, at, QCursor::pos(), Qt::NoButton, QApplication::mouseButtons(),
                     QApplication::keyboardModifiers());
    // Sent to the window and not to the bar, so Qt itself finds the child under the pointer.
    // sendEvent() returns after delivery, so the event can live on the stack.
    QCoreApplication::sendEvent(window, &move);
}

void record_control_bar::start_animation(int ms) {
    // Unchecking the button keeps the release of a drag from showing the device panel again beside
    // a collapsed bar.
    ui->btn_setting->setChecked(false);
    m_device->hide();
    adjust_settting_and_spotlight_pos();
    move_animated(cwgt_utils::get_default_screen_rect(false).width() - 90, ms);
}

void record_control_bar::enterEvent(QEvent* event) {
    // Width and button places are restored before the slide, so the full bar moves in. On a screen
    // 1920 wide it ends at x 1330 and its last pixel is 1899, just outside the zone in which a
    // release collapses it again.
    if (m_collapsed) {
        m_collapsed = false;
        reset_btn_point(false);
        setFixedWidth(570);
        move_animated(cwgt_utils::get_default_screen_rect(false).width() - 590, 300);
    }
    // Qt keeps override cursors on a stack: what is pushed here is taken off in leaveEvent(), and
    // the two have to stay paired.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    base_wgt::enterEvent(event);
}

void record_control_bar::leaveEvent(QEvent* event) {
    QApplication::restoreOverrideCursor();
    base_wgt::leaveEvent(event);
}

void record_control_bar::mousePressEvent(QMouseEvent* event) {
    m_dragging = true;
    // The grip inside the bar; on_hook_mouse_event() subtracts it from the pointer so that the bar
    // does not jump to put its corner there.
    m_press_point = event->pos();
    base_wgt::mousePressEvent(event);
}

void record_control_bar::mouseMoveEvent(QMouseEvent* event) {
    // The base moves the bar when dragging is enabled; a floating bar stays on the screen
    // vertically. Inside the webcam window the drag moves the window, not the bar.
    base_wgt::mouseMoveEvent(event);
    if (m_dragging && isWindow()) {
        const int screen_height = cwgt_utils::get_default_screen_rect(false).height();
        // Keeps 10 pixels free above the bar. The lower limit is applied second, so it wins if
        // both cannot be met.
        int top = qMax(y(), 10);
        if (top + height() > screen_height)
            top = screen_height - height();
        if (top != y())
            move(x(), top);
    }
    m_device->hide();
    m_spotlight->hide();
    adjust_settting_and_spotlight_pos();
}

void record_control_bar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The bar ends where the pointer let go of it: the hook's moves come over
        // a socket and one still on its way may have put it back where it was.
        if (m_dragging && isWindow())
            on_hook_mouse_event(event->globalPos().x(), event->globalPos().y());
        // Cleared only after the final placing above, which does nothing unless a drag is on.
        m_dragging = false;
    }
    base_wgt::mouseReleaseEvent(event);
    // The moves hid both panels. They come back here before the collapse check, which may hide
    // them again.
    show_output_device_setting(true);
    show_spotlight_settting(true);
    adjust_settting_and_spotlight_pos();
    // The rightmost pixel of the bar. On a screen 1920 wide a bar ending at 1900 collapses (1900 +
    // 20 reaches 1920), one ending at 1899 stays.
    const int right = mapToGlobal(QPoint(width() - 1, 0)).x();
    if (isWindow() && !m_collapsed && right + 20 >= cwgt_utils::get_default_screen_rect(false).width()) {
        m_spotlight->hide();
        ui->btn_setting->setChecked(false);
        m_device->hide();
        start_animation(500);
    }
}

// Places the bar from a global pointer position, for the hook's moves and for the final release.
// Moves that arrive when no drag is on are dropped.
void record_control_bar::on_hook_mouse_event(long x, long y) {
    if (!m_dragging)
        return;
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    int left = int(x) - m_press_point.x();
    // Gripped at (30, 12) with the pointer at (5, 4), the bar would go to (-25, -8); the limits
    // make that (0, 10).
    int top = qMax(int(y) - m_press_point.y(), 10);
    if (top + height() > screen.height())
        top = screen.height() - height();
    left = qBound(0, left, screen.width() - width());
    move(left, top);
    m_device->hide();
    m_spotlight->hide();
}

void record_control_bar::resizeEvent(QResizeEvent*) {}

void record_control_bar::closeEvent(QCloseEvent* event) {
    // A close request, such as one from the window manager, must not end the bar while its
    // recording runs; it goes by hiding or deletion.
    event->ignore();
}

// ---- hotkeys ---------------------------------------------------------------------

void record_control_bar::showEvent(QShowEvent* event) {
    // The hotkeys belong to the visible bar: taken at each show and given back when the program
    // hides it.
    enable_hotkeys(true);
    QTimer::singleShot(10, this, &record_control_bar::adjust_settting_and_spotlight_pos);
    base_wgt::showEvent(event);
}

void record_control_bar::hideEvent(QHideEvent* event) {
    // A hide the window system sends (its window minimised) leaves the bar shown to Qt:
    // the recording must still stop and pause by its keys.
    if (!event->spontaneous())
        enable_hotkeys(false);
    base_wgt::hideEvent(event);
}

void record_control_bar::on_global_key_event(const QString& event) {
    // isHidden() is true only after an explicit hide, so a bar whose parent is hidden still obeys
    // its keys.
    if (isHidden())
        return;
    if (event == QLatin1String("hotkey_start_or_stop_record")) {
        LOG(INFO) << "hotkey stop record";
        on_stop_record(false);
    } else if (event == QLatin1String("hotkey_pause_record")) {
        LOG(INFO) << "hotkey pause record";
        on_pause_record();
    } else if (event == QLatin1String("hotkey_screenshot")) {
        LOG(INFO) << "hotkey screenshot record";
        on_screenshot();
    } else if (event == QLatin1String("hotkey_drawing")) {
        // The key respects the button's disabled state. setChecked() emits no clicked(), so the
        // signal a click would cause is emitted here.
        if (ui->btn_pen->isEnabled()) {
            ui->btn_pen->setChecked(!ui->btn_pen->isChecked());
            ui->btn_pen->update();
            emit sig_is_show_white_board(ui->btn_pen->isChecked());
        }
    } else if (event == QLatin1String("hotkey_spotlight")) {
        if (ui->btn_spotlight->isEnabled()) {
            ui->btn_spotlight->setChecked(!ui->btn_spotlight->isChecked());
            ui->btn_spotlight->update();
            on_click_spotlight();
        }
    } else if (event == QLatin1String("hotkey_webcam")) {
        if (m_page == desktop_frame)
            record_road::current()->hotkey_open_webcam();
    }
}

// ---- stop and save ---------------------------------------------------------------

void record_control_bar::on_record_failed() {
    // A stop already running ignores a failure reported meanwhile, and its notice is then written
    // without one.
    if (m_stopping || m_stopped)
        return;
    // Stored before the stop begins, because save_db_logic() chooses the user's notice by it.
    m_failure = record_road::current()->recording_failure();
    if (!m_failure)
        return;
    LOG(INFO) << "the recording's output gave up " << (m_failure.started ? "while writing" : "at its start")
              << ": stopping " << m_record_path.toStdString();
    on_stop_record(false);
}

// Ends the recording, makes its file final and files it, in that order. clicked() passes false for
// a button that cannot be checked, so button, hotkey and timer all take the false path, which
// announces the stop with a signal at the end.
void record_control_bar::on_stop_record(bool click) {
    // Events flow while the stop waits: a second request (button, hotkey, timer) finds this one running.
    if (m_stopping || m_stopped) {
        LOG(INFO) << "stop record already in progress";
        return;
    }
    // Set before anything below can run events, or a second request could start another stop
    // inside this one.
    m_stopping = true;
    record_road* road = record_road::current();
    record_config* config = record_config::instance();
    LOG(INFO) << "------------------- on stop record ---------------------";
    m_device->hide();
    road->close_mouse_animation();
    start_timer(false);
    if (m_task_bar)
        m_task_bar->hide();
    // A one-time auto stop is used up by this recording. Without clearing and writing it, the next
    // recording would be cut off by it too.
    if (config->is_auto_stop && config->record_is_one_time) {
        config->is_auto_stop = false;
        config->write_timer_task();
    }
    if (QWidget* main = road->main_window()) {
        // Sent, not posted: the main window has handled the notice before the stop goes on, and
        // the event lives only in this block.
        custom_event notice(custom_event::event_type(1100));
        QCoreApplication::sendEvent(main, &notice);
    }
    // Hiding also gives the hotkeys back through hideEvent().
    if (m_page != webcam_frame)
        hide();
    // Each step needs the one before: the engine has to have ended the file before it is
    // re-encoded, and the re-encoded file has to be in place before it is checked and filed.
    road->stop_record();
    wait_engine_stopped();
    flac_reset_encoder();
    save_db_logic();
    road->reset_record_path();
    config->record_is_running = false;
    road->set_record_ctrl_bar(nullptr);
    // Stays set for good, so one bar ends one recording; the destructor reads it to leave the
    // cleared registration alone.
    m_stopped = true;
    m_stopping = false;
    LOG(INFO) << "------------------- on stop record end---------------------";
    m_spotlight->hide();
    if (!click)
        emit sig_ctrl_operator_type(record_control_stop);
    ga_total_record_duration();
}

// Returns at once if the engine has already stopped. Otherwise a nested event loop looks every 20
// ms and ends when the engine is done or after 15 seconds, and the stop goes on in both cases.
void record_control_bar::wait_engine_stopped() {
    record_road* road = record_road::current();
    if (!road->is_recording())
        return;
    // Keeps the interface alive while the engine ends the file, without spinning a core.
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (!road->is_recording() || clock.elapsed() >= engine_stop_wait_ms)
            loop.quit();
    });
    poll.start();
    loop.exec();
    if (road->is_recording())
        LOG(INFO) << "engine still recording after " << engine_stop_wait_ms << " ms; saving what is on disk";
}

QString record_control_bar::flac_temp_template(const QString& recording) {
    // For /rec/talk.v2.flac this gives /rec/talk_tmp_XXXXXX.flac: the name is cut at its first
    // dot, and QTemporaryFile fills in the X part. It stays in the recording's folder because a
    // rename can replace a file in one step only within a file system.
    const QFileInfo info(recording);
    return info.absolutePath() + "/" + info.fileName().section('.', 0, 0) + "_tmp_XXXXXX.flac";
}

void record_control_bar::flac_reset_encoder() {
    if (QFileInfo(m_record_path).suffix().toLower() != QLatin1String("flac"))
        return;
    if (!cfile::is_exist_file(m_record_path)) {
        LOG(INFO) << "flac re-encode: no recording at " << m_record_path.toStdString();
        return;
    }
    // A fresh name each time, so neither a stale file nor another run is ever overwritten.
    QTemporaryFile temp(flac_temp_template(m_record_path));
    // The file is renamed over the recording on success, so the object must not delete it when it
    // goes out of scope. A failure removes it by hand below.
    temp.setAutoRemove(false);
    if (!temp.open()) {
        LOG(INFO) << "flac re-encode: no temporary file beside " << m_record_path.toStdString();
        return;
    }
    const QString temp_path = temp.fileName();
    // Only the reserved name is needed; closing the handle leaves an empty file for ffmpeg to
    // write.
    temp.close();

    if (m_ffmpeg)
        m_ffmpeg->deleteLater();
    m_ffmpeg = new QProcess(this);
    // ffmpeg writes its messages to standard error; merged, they can be read for the log line when
    // the run fails.
    m_ffmpeg->setProcessChannelMode(QProcess::MergedChannels);
    m_ffmpeg->setStandardInputFile(QProcess::nullDevice());
    // -y is needed because the temporary file already exists. -nostdin and the null device keep
    // ffmpeg from waiting for an answer nobody can give.
    const QStringList args = {"-nostdin", "-y", "-v", "error", "-i", m_record_path, "-c:a", "flac", temp_path};
    m_ffmpeg->start(QCoreApplication::applicationDirPath() + "/ffmpeg", args, QIODevice::ReadWrite);
    // The checks run left to right and stop at the first that fails: started within 5 seconds,
    // finished in time, not crashed, exit code 0. Only all four together let the result replace
    // the recording.
    bool ok = m_ffmpeg->waitForStarted(5000) && m_ffmpeg->waitForFinished(flac_wait_ms) &&
              m_ffmpeg->exitStatus() == QProcess::NormalExit && m_ffmpeg->exitCode() == 0;
    // Still running means the wait ran out. The process is killed and waited for, so that it does
    // not go on writing to a file about to be removed.
    if (m_ffmpeg->state() != QProcess::NotRunning) {
        m_ffmpeg->kill();
        m_ffmpeg->waitForFinished(3000);
    }
    if (ok) {
        // One step: the recording is replaced by the re-encoded file or stays as it was.
        ok = std::rename(QFile::encodeName(temp_path).constData(), QFile::encodeName(m_record_path).constData()) == 0;
    }
    if (!ok) {
        LOG(INFO) << "flac re-encode failed, the recording stays as recorded: "
                  << QString::fromLocal8Bit(m_ffmpeg->readAll()).toStdString();
        QFile::remove(temp_path);
    }
}

QString record_control_bar::cover_path(const QString& path, const QString& record_path) {
    // The recording's extension stays in the name, so talk.mp4 and talk.mkv get covers of their
    // own: talk.mp4.png and talk.mkv.png.
    return record_path + "/cover/" + QFileInfo(path).fileName() + ".png";
}

namespace {
// The one test for pages with a picture. start_cover() and media_extend() both use it, so a cover
// is read only where one was started.
bool has_cover(record_frame page) {
    return page == desktop_frame || page == window_frame || page == webcam_frame;
}
}  // namespace

QFuture<QImage> record_control_bar::start_cover(record_frame page, const QString& path, const QString& record_path) {
    if (!has_cover(page)) {
        // A page without a picture gets a future that is already finished and holds a null image,
        // so a caller can ask for its result without blocking and without a special case.
        QFutureInterface<QImage> none;
        none.reportStarted();
        const QImage no_cover;
        none.reportFinished(&no_cover);
        return none.future();
    }
    const QString cover = cover_path(path, record_path);
    // The work runs on a pool thread and may outlast this call, so both paths are captured by
    // value.
    return QtConcurrent::run([path, cover] { return cfile::get_background_cover(path, cover); });
}

QString record_control_bar::media_extend(record_frame page, const QString& path, const QString& record_path) {
    // For callers with no cover under way: it starts one, and the other overload waits for it.
    return media_extend(page, path, record_path, start_cover(page, path, record_path));
}

QString record_control_bar::media_extend(record_frame page, const QString& path, const QString& record_path,
                                         QFuture<QImage> cover) {
    QString size;
    int duration = 0;
    cfile::get_media_info(path, size, duration);
    // A negative duration is stored as 0.
    if (duration < 0)
        duration = 0;
    QJsonObject extend;
    if (has_cover(page)) {
        const QString file = cover_path(path, record_path);
        // result() blocks until the pool thread has finished, so the entry names the cover only
        // after the attempt to make it is over.
        record_file_item::keep_tile_of(file, cover.result());
        extend.insert("cover", file);
        extend.insert("duration", duration);
        extend.insert("size", size);
        extend.insert("type", 0);
    } else if (page == music_frame) {
        extend.insert("duration", duration);
        extend.insert("size", size);
        extend.insert("type", 1);
    }
    // A page that is neither one with a picture nor music leaves the object without entries.
    return cjson::json_to_string(extend);
}

// Chooses the message for the end of a recording; an empty string means there is nothing to tell.
// A failure at the start is answered first and ignores the three flags, a clean end looks at filed
// and plays, and only a failure while writing also looks at kept.
QString record_control_bar::stop_notice(record_failure failure, const QString& path, bool kept, bool plays,
                                        bool filed) {
    const QString file = QDir::toNativeSeparators(path);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    if (failure && !failure.started) {
        switch (failure.why) {
            case write_failure::disk_full:
                return tr("The recording did not start: the disk of the folder %1 is full.").arg(folder);
            case write_failure::not_writable:
                return tr("The recording did not start: the folder %1 cannot be written to. Choose another record "
                          "folder in the settings.")
                    .arg(folder);
            default:
                return tr("The recording did not start: its file %1 could not be written.").arg(file);
        }
    }
    // Without a failure only a filed recording stays silent. One that plays but was not filed, and
    // one that could not be read back, each get a message naming the file.
    if (!failure) {
        if (filed)
            return QString();
        if (plays)
            return tr("The recording was saved as %1, but it could not be added to the library.").arg(file);
        return tr("The recording %1 could not be read back, so it was not added to the library. The file is kept.")
            .arg(file);
    }
    // A recording cut short gets two sentences, the cause and then what became of the file. A full
    // disk with a kept file that does not play gives the disk sentence followed by the one that
    // the file is kept but was not added.
    QString why;
    switch (failure.why) {
        case write_failure::disk_full: why = tr("The disk is full, so the recording stopped."); break;
        case write_failure::not_writable:
            why = tr("The folder %1 can no longer be written to, so the recording stopped.").arg(folder);
            break;
        default: why = tr("The recording stopped because its file could not be written."); break;
    }
    // Tested from the best outcome down, since a filed recording also plays and one that plays is
    // also kept; in another order the weaker message would hide the better one.
    QString outcome;
    if (filed)
        outcome = tr("What was recorded until then is saved as %1 and added to the library.").arg(file);
    else if (plays)
        outcome = tr("What was recorded until then is saved as %1, but it could not be added to the library.").arg(file);
    else if (kept)
        outcome = tr("What was recorded until then is kept as %1, but it does not play, so it was not added to the "
                     "library.")
                      .arg(file);
    else
        outcome = tr("Nothing of it could be kept.");
    return why + QLatin1Char(' ') + outcome;
}

void record_control_bar::save_db_logic() {
    // Only what plays reaches the library; a file that does not read is kept for the user.
    QString reason;
    const QString record_path = record_config::instance()->record_path;
    // The cover is made while the file is checked: both only read the finished file.
    QFuture<QImage> cover = start_cover(m_page, m_record_path, record_path);
    // The answer decides the branch: a file that plays waits for its cover inside media_extend(),
    // one that does not waits for it in the other branch, so a cover cannot be written after its
    // removal.
    const bool plays = record_file_check::reads(m_record_path, &reason);
    bool filed = false;
    if (plays) {
        const QString extend = media_extend(m_page, m_record_path, record_path, cover);
        filed = sqlite::instance()->insert_media(m_record_path, extend);
        if (!filed)
            LOG(INFO) << "library row not written for " << m_record_path.toStdString();
    } else {
        LOG(INFO) << "recording not filed, it does not read back: " << m_record_path.toStdString() << " ("
                  << reason.toStdString() << ")";
        // The user is told now; the next start does not try it again.
        recording_journal::end(m_record_path);
        // Nor is the cover made meanwhile kept for it.
        if (!cover.result().isNull())
            QFile::remove(cover_path(m_record_path, record_path));
    }
    // Whether the file exists is asked only now, after the re-encode and the check, so the notice
    // tells how things ended.
    const QString notice = stop_notice(m_failure, m_record_path, QFileInfo::exists(m_record_path), plays, filed);
    if (notice.isEmpty())
        return;
    // Why a recording stopped by itself stays until the user has read it;
    // over the main window once the page has brought it back.
    if (m_failure) {
        QPointer<QWidget> main = record_road::current()->main_window();
        // Queued on the application and not on the bar, so the notice still comes if the bar is
        // deleted first. The QPointer turns null if the main window goes in the meantime.
        QTimer::singleShot(0, qApp, [notice, main] { disk_write::notify(notice, main); });
    } else
        AutoCloseFloatTip::error(nullptr, notice, false, 5000);
}

QString record_control_bar::duration_event(qint64 seconds) {
    // The upper bounds are exclusive: 179 seconds fall in the first class, 180 in the second, and
    // a recording of 0 seconds still counts as the first.
    if (seconds < 180)
        return QStringLiteral("recording_time_1_180");
    if (seconds < 300)
        return QStringLiteral("recording_time_180_300");
    if (seconds < 600)
        return QStringLiteral("recording_time_300_600");
    if (seconds < 1800)
        return QStringLiteral("recording_time_600_1800");
    return QStringLiteral("recording_time_1800_more");
}

void record_control_bar::ga_total_record_duration() {
    // m_elapsed holds the ticks counted, so the class reported is that of the recorded time
    // without its pauses.
    record_road::current()->send_event(duration_event(m_elapsed));
}
