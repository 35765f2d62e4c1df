/*
 * Runs the program from one long-lived object: stores and settings, switching between windows,
 * screenshots, notices, recovery of unfinished recordings, and shutdown. Start-up comes in stages:
 * init() at construction, finish_start_up() after the first paint or 1500 ms, and
 * on_deferred_startup() from a 2000 ms timer. Settings that could not be read at start arrive
 * through on_settings_read_late(), which catches up on language, hotkeys and recovery.
 * change_wgt() makes the windows, so much of the rest tests their pointers first. shutdown() ends
 * the work once, on aboutToQuit or from the destructor.
 */
#include "record_gmain.h"

#include "notice_line.h"

#include "GlobalMouseEventListener.h"
#include "font_substitutes.h"

#include "custom_question_dialog.h"
#include "mask_wgt.h"
#include "obs_manage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QFutureWatcher>
#include <QtConcurrent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QUuid>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <glog/logging.h>

#include "app_log.h"
#include "autoclosefloattip.h"
#include "hotkey_mng.h"
#include "build_settings.h"
#include "capture_screen.h"
#include "capturescreen_messagebox.h"
#include "cfile.h"
#include "mac_system_device_manage.h"
#include "cjson.h"
#include "clipboard.h"
#include "disk_write.h"
#include "ganalytics.h"
#include "marlo_file_utils.h"
#include "marlo_translator_manage.h"
#include "record_config.h"
#include "record_control_bar.h"
#include "record_file_manage.h"
#include "record_main_frame.h"
#include "process_guard.h"
#include "record_task.h"
#include "recording_recovery.h"
#include "record_webcam_frame.h"
#include "sqlite.h"
#include "vlc_player.h"
#include "window_place.h"

// The first call runs init(), which sets the application's font and style sheet and connects to
// qApp, so the QApplication must exist by then. Code reached from init() must not call instance()
// itself: the static is still being built, and entering its initialisation again is undefined.
record_gmain* record_gmain::instance() {
    static record_gmain gmain;
    return &gmain;
}

record_gmain::record_gmain() : QObject(nullptr) {
    init();
}

// After a normal end shutdown() has already run on aboutToQuit and returns at once here. Otherwise
// this call does the work, possibly with the application object gone.
record_gmain::~record_gmain() {
    shutdown();
    delete m_translator;
}

QString record_gmain::app_data_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// The order counts: create_config_ini() makes the data folder that the log and the database use,
// and the database is connected before the settings are read from it. A config.ini set aside is
// noted in a member because the log is not open at that point.
void record_gmain::init() {
    ga_init();
    create_config_ini();
    load_font_family();
    load_qss_style();
    qDebug() << "dbpath:" << app_data_path();
    init_log();
    if (!m_config_set_aside.isEmpty())
        LOG(INFO) << "config.ini is not readable; it is set aside as " << m_config_set_aside.toStdString();
    sqlite::instance()->connect_db(app_data_path() + "/record.db");
    record_config* config = record_config::instance();
    config->read_db_settting();
    config->m_on_reloaded = [this](const QJsonObject& before) { on_settings_read_late(before); };
    // Damage met while running: the rows are filed in the new file; the user is told where the old one is.
    sqlite::instance()->set_damage_notice([this](const sqlite::open_report& found) {
        show_notice(damaged_library_text(found.damaged_copy, found.media_kept, found.settings_kept));
    });
    // Taken before this run can leave a recording of its own. The list waits here until
    // recover_unfinished_recordings() works through it.
    m_unfinished = recording_recovery::left_by_earlier_runs();
    cfile::set_record_folder_notice(
        [this](const QString& wanted, const QString& used) { on_record_folder_stand_in(wanted, used); });
    // The engine, the player library and the environment lines cost half a
    // second; they come after the main window's first picture
    // (start_after_first_picture), or as soon as something needs the engine.
    obs_manage::defer_init();
    clipboard::instance()->install_listener();
    QTimer::singleShot(2000, Qt::CoarseTimer, this, &record_gmain::on_deferred_startup);
    // The destructor runs after the application object is gone; what needs it ends here.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &record_gmain::shutdown);
}

namespace {

// Fires once, on the first paint of the window it watches.
class first_paint_watch : public QObject {
public:
    // As a child of the window the watch goes with it: if the window is destroyed unpainted, the
    // callback is dropped.
    first_paint_watch(QWidget* window, std::function<void()> then) : QObject(window), m_then(std::move(then)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sees the event before the window handles it, hence the zero timer. Clearing
        // m_then makes further paints do nothing until deleteLater() takes effect, and returning
        // false lets the window draw as usual.
        if (event->type() == QEvent::Paint && m_then) {
            // After this paint has reached the screen.
            QTimer::singleShot(0, watched->parent() ? watched->parent() : qApp, std::move(m_then));
            m_then = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

}  // namespace

// Two triggers compete and m_rest_started settles it: with a first paint at 200 ms,
// finish_start_up() runs then, and the timer at 1500 ms finds the flag set and returns. Without a
// window there is nothing to wait for, so the work is done within this call.
void record_gmain::start_after_first_picture(QWidget* window) {
    if (m_rest_started)
        return;
    if (window) {
        new first_paint_watch(window, [this] {
            // The start-up benchmark times the program's start to this line.
            LOG(INFO) << "main window first painted";
            finish_start_up();
        });
        // A window that is never painted (started hidden) does not hold the rest back.
        QTimer::singleShot(1500, this, &record_gmain::finish_start_up);
    } else {
        finish_start_up();
    }
}

void record_gmain::finish_start_up() {
    // A callback that fires after shutdown() must not bring the engine up again.
    if (m_rest_started || m_shut_down)
        return;
    // Set before the work, so that a second trigger arriving meanwhile returns, and
    // on_settings_read_late() knows that recovery may start.
    m_rest_started = true;
    start_capture_engine();
    vlc_player::init_vlc();
    output_loginfo();
    // Told before recovery begins, so that the state of the stores comes ahead of the recovery
    // result in the notice line.
    tell_about_stores();
    recover_unfinished_recordings();
}

// Count and path go in through one two-argument arg() call, which replaces both placeholders in a
// single pass, so text such as %2 inside a path is left as it is.
QString record_gmain::damaged_library_text(const QString& copy, int entries, bool settings_kept) {
    const QString where = QDir::toNativeSeparators(copy);
    const QString count = QString::number(entries);
    return settings_kept ? tr("The library file was damaged, so Rekora started a new one. Your settings were kept. "
                              "Library entries kept: %1. The damaged file is kept as %2")
                               .arg(count, where)
                         : tr("The library file was damaged, so Rekora started a new one. Your settings could not be "
                              "read and are back to the defaults. Library entries kept: %1. The damaged file is kept "
                              "as %2")
                               .arg(count, where);
}

// Up to four findings can come together: a damaged library, unreadable pending changes, a
// config.ini set aside, and settings that cannot be read for now. Each adds one line to the same
// notice; with none, nothing is shown.
void record_gmain::tell_about_stores() {
    QStringList told;
    const sqlite::open_report& found = sqlite::instance()->last_open_report();
    if (!found.damaged_copy.isEmpty())
        told << damaged_library_text(found.damaged_copy, found.media_kept, found.settings_kept);
    if (!found.pending_copy.isEmpty())
        told << tr("Library changes kept from the last run could not be read and were not applied. The file is "
                   "kept as %1")
                    .arg(QDir::toNativeSeparators(found.pending_copy));
    if (!m_config_set_aside.isEmpty())
        told << tr("The scheduled recording settings could not be read and are back to the defaults. The file "
                   "is kept as %1")
                    .arg(QDir::toNativeSeparators(m_config_set_aside));
    record_config* config = record_config::instance();
    // Path and format are taken from the config as it stands, so the text names the values in
    // force until the stored settings arrive.
    if (config->fresh_start_values_for_now())
        told << tr("Your settings cannot be read now (the library file is in use by another program). Until "
                   "they can, Rekora uses the default settings: recordings are saved in %1 as %2.")
                    .arg(QDir::toNativeSeparators(config->record_path), config->video_format.toUpper());
    if (told.isEmpty())
        return;
    // One notice: several shown at once would be drawn over each other.
    show_notice(told.join(QStringLiteral("\n")));
}

// Called from finish_start_up(), and again from on_settings_read_late() in case the first call had
// to wait. Clearing m_unfinished once the work is handed over keeps a later call from filing the
// same recordings twice, while the return for unread settings leaves the list whole for the next
// try.
void record_gmain::recover_unfinished_recordings() {
    if (m_unfinished.isEmpty())
        return;
    // Which folders hold recordings is in the stored settings: under a lock
    // they are read once it goes (on_settings_read_late comes back here).
    if (record_config::instance()->m_row_state == record_config::row_state::unread) {
        LOG(INFO) << "unfinished recordings wait until the stored settings can be read";
        return;
    }
    // The worker gets its own copies: the member is cleared below, and the folders are looked up
    // here, before the thread starts.
    const QList<recording_journal::entry> entries = m_unfinished;
    const QStringList folders = recording_recovery::recording_folders();
    m_unfinished.clear();
    LOG(INFO) << entries.size() << " recording(s) left unfinished by an earlier run: finishing them";
    // Remuxing and the covers take a while: off the main thread, the rows on it.
    auto* watcher = new QFutureWatcher<QList<recording_recovery::result>>(this);
    // Connected before setFuture(), so that a quick finish is not missed. The slot runs on this
    // object's thread, where the rows belong, and result() does not block there because the work
    // has ended.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        QStringList filed, lost;
        recording_recovery::file(watcher->result(), &filed, &lost);
        watcher->deleteLater();
        const QString told = recovery_notice(filed, lost);
        if (!told.isEmpty())
            show_notice(told);
    });
    watcher->setFuture(QtConcurrent::run([entries, folders] {
        QList<recording_recovery::result> results;
        for (const recording_journal::entry& e : entries)
            results << recording_recovery::finish(e, folders);
        return results;
    }));
}

// Two recovered and one lost recording give the plural recovered text with both paths joined by a
// comma, a line break, and the singular lost text. With both lists empty the result is empty and
// the caller shows nothing.
QString record_gmain::recovery_notice(const QStringList& filed, const QStringList& lost) {
    // One sentence per outcome, in one notice: two notices would be drawn over each other.
    const auto sentence = [](const QStringList& paths, const QString& one, const QString& many) {
        QStringList shown;
        for (const QString& path : paths)
            shown << QDir::toNativeSeparators(path);
        return (paths.size() == 1 ? one : many).arg(shown.join(QStringLiteral(", ")));
    };
    QStringList told;
    if (!filed.isEmpty())
        told << sentence(filed,
                         tr("A recording that was not finished when Rekora last ended has been recovered and "
                            "added to the library: %1"),
                         tr("Recordings that were not finished when Rekora last ended have been recovered and "
                            "added to the library: %1"));
    if (!lost.isEmpty())
        told << sentence(lost,
                         tr("A recording that was not finished when Rekora last ended could not be recovered; "
                            "the file is kept: %1"),
                         tr("Recordings that were not finished when Rekora last ended could not be recovered; "
                            "the files are kept: %1"));
    return told.join(QLatin1Char('\n'));
}

// Takes the same finish and file steps as recover_unfinished_recordings(), but for this run's
// recordings, on the calling thread and without telling the user the outcome. Stopping the engine
// comes first, since it may still be writing the file that finish() works on.
void record_gmain::file_recording_without_display(bool engine_usable) {
    // Without the engine, a recording it still writes plays to its last fragment and is filed so.
    obs_manage* engine = engine_usable ? obs_manage::unless_deferred() : nullptr;
    if (engine && engine->is_recording()) {
        // On a thread of its own, and bounded: an engine thread lost with the
        // display may hold what the stop needs. The file is finished then, or
        // stays in fragments that play up to the last; it is filed either way.
        auto done = std::make_shared<std::atomic_bool>(false);
        // The flag is shared instead of local: the detached thread can outlive this call once the
        // 8 s are over, and must still have something valid to write to.
        std::thread([engine, done] {
            engine->stop_record_at_exit();
            *done = true;
        }).detach();
        QElapsedTimer waited;
        waited.start();
        // Sleeping 20 ms a round makes about 400 rounds at the longest, and a stop that ends early
        // is noticed within roughly one round.
        while (!*done && waited.elapsed() < 8000)
            QThread::msleep(20);
        if (!*done)
            LOG(INFO) << "the engine's stop did not end within 8 s; the recording is filed as it is on disk";
    }
    QList<recording_recovery::result> results;
    const QStringList folders = recording_recovery::recording_folders();
    for (const recording_journal::entry& e : recording_recovery::of_this_run())
        results << recording_recovery::finish(e, folders);
    QStringList filed, lost;
    recording_recovery::file(results, &filed, &lost);
    // Comes after file(), so that the rows it added are part of what is flushed.
    sqlite::instance()->flush_before_exit(1500);
    record_config::instance()->keep_unsaved_changes();
}

void record_gmain::init_log() {
    app_log::init(app_data_path() + "/logs", "Rekora");
}

// Runs once; the flag is set before the steps, so a repeated call returns at once. app_alive is
// false when the destructor gets here after the application object has gone, and the steps that
// need that object are then left out.
void record_gmain::shutdown() {
    if (m_shut_down)
        return;
    m_shut_down = true;
    const bool app_alive = QCoreApplication::instance() != nullptr;
    if (m_mouse_process) {
        // The helper is killed and given up to 3 s to end, so that its QProcess is not deleted
        // while the program still runs.
        if (app_alive) {
            m_mouse_process->kill();
            m_mouse_process->waitForFinished(3000);
        }
        delete m_mouse_process;
        m_mouse_process = nullptr;
    }
    // A tray icon depends on the application object, so it is left alone once that has gone.
    if (m_tray_icon && app_alive) {
        m_tray_icon->hide();
        delete m_tray_icon;
        m_tray_icon = nullptr;
    }
    stop_global_mouse_listening();
    stop_output_device_watch();
    // Ending before the engine ever started: nothing to start just to stop it.
    obs_manage::drop_deferred_init();
    // Without the display the engine's threads may be stuck in it: the process
    // ends without joining them (process_guard::shutdown_done).
    if (app_alive && !process_guard::display_lost())
        obs_manage::instance()->uninit();
    vlc_player::uninit_vlc();
    record_task::instance()->stop_record_task_timer();
    // Last, after whatever the shutdown filed: a locked database gets one long
    // wait, then what it still cannot take is kept for the next start.
    sqlite::instance()->flush_before_exit(1500);
    record_config::instance()->keep_unsaved_changes();
}

// before holds what the program ran on until now, while the config already has the stored values;
// comparing the two limits the work to what differs. A language missing from before reads as 0,
// English, so a stored 5 loads the German texts.
void record_gmain::on_settings_read_late(const QJsonObject& before) {
    record_config* config = record_config::instance();
    const QJsonObject now = config->setting_document();
    if (before.value("language").toInt() != config->language)
        change_language(static_cast<language>(config->language));
    // Hotkeys registered already follow the stored keys; the main window
    // registers the rest from the settings when its set-up is done.
    static const struct {
        // event is the name a hotkey is registered under, key its name in the settings. They
        // differ for pause (hotkey_pause_record, hotkey_pause) and drawing (hotkey_drawing,
        // hotkey_draw), so a new row needs both.
        const char* event;
        const char* key;
    } hotkeys[] = {
        {"hotkey_start_or_stop_record", "hotkey_start_or_stop_record"}, {"hotkey_pause_record", "hotkey_pause"},
        {"hotkey_screenshot", "hotkey_screenshot"},                     {"hotkey_webcam", "hotkey_webcam"},
        {"hotkey_spotlight", "hotkey_spotlight"},                       {"hotkey_drawing", "hotkey_draw"},
    };
    const QJsonObject old_keys = before.value("hotkeys").toObject();
    const QJsonObject new_keys = now.value("hotkeys").toObject();
    hotkey_mng* mng = hotkey_mng::instance();
    for (const auto& row : hotkeys) {
        const QString key = new_keys.value(QLatin1String(row.key)).toString();
        // Passed over are keys that did not change and events that are not registered yet. An
        // event already registered with Ctrl+1 goes on to register_hotkey() when Ctrl+2 is stored.
        if (key == old_keys.value(QLatin1String(row.key)).toString() || !mng->is_exist_key(QLatin1String(row.event)))
            continue;
        if (key.trimmed().isEmpty() || !mng->register_hotkey(QLatin1String(row.event), key))
            LOG(INFO) << "the stored hotkey " << row.key << " (" << key.toStdString() << ") is not registered";
    }
    // The main window takes up the stored folder first. Recovery follows here if finish_start_up()
    // has already been through; otherwise that function comes to it by itself.
    reset_record_path();
    // Recordings left unfinished waited for the folders these settings name.
    if (m_rest_started)
        recover_unfinished_recordings();
}

void record_gmain::on_record_folder_stand_in(const QString& wanted, const QString& used) {
    const QString text = tr("The record folder %1 cannot be written. Until it can, recordings and screenshots "
                            "are saved in %2; your setting is kept.")
                             .arg(QDir::toNativeSeparators(wanted), QDir::toNativeSeparators(used));
    show_notice(text);
}

// The line is made on first use and kept as a child of this object. Its first callback returns the
// notice's window, whose destruction brings up the next one; the second holds notices back while a
// recording runs, until reset_record_path() calls resume().
void record_gmain::show_notice(const QString& text) {
    if (!m_notices) {
        m_notices = new notice_line(
            [this](const QString& told) {
                LOG(INFO) << "told: " << told.toStdString();
                // The main window is passed along only while visible, so that a notice does not
                // hang on a hidden window.
                return AutoCloseFloatTip::message(m_main_frame && m_main_frame->isVisible() ? m_main_frame : nullptr,
                                                  told, false, 8000);
            },
            // Not over a recording being made: told when the recording stops.
            [] { return record_config::instance()->record_is_running; }, this);
    }
    m_notices->tell(text);
}

// ---- page switching ---------------------------------------------------------

void record_gmain::change_wgt(record_frame frame) {
    // The webcam and file windows are made anew each time they are asked for, while the main
    // window is made once and reused. Pages 0, 1, 2, 4 and 5 live in the main window and share the
    // default branch.
    const int value = frame;
    // m_current_frame keeps the page the user came from, so the file windows are left out: after
    // desktop_frame, a file_manage_refresh_frame still passes 1 to unrecord_change_file_mng().
    if (value != file_manage_frame && value != file_manage_refresh_frame)
        m_current_frame = frame;
    if (value < 0 || value > 7)
        return;

    switch (value) {
    case webcam_frame:
        if (m_file_manage)
            m_file_manage->hide();
        if (m_main_frame)
            m_main_frame->hide();
        // deleteLater() keeps the old window valid until control is back in the event loop, in
        // case this call came from one of its own handlers. The member points to the new window at
        // once.
        if (m_webcam_frame)
            m_webcam_frame->deleteLater();
        m_webcam_frame = new record_webcam_frame(nullptr);
        m_webcam_frame->reset_logic(false);
        m_webcam_frame->enable_hotkeys(true);
        move_desktop_center(m_webcam_frame);
        break;
    case file_manage_frame:
    case file_manage_refresh_frame:
        if (value == file_manage_frame) {
            LOG(INFO) << "change record file mngframe";
            if (m_main_frame)
                m_main_frame->hide();
        } else if (m_main_frame) {
            m_main_frame->hide();
            m_main_frame->unrecord_change_file_mng(m_current_frame);
        }
        if (m_webcam_frame)
            m_webcam_frame->hide();
        if (value == file_manage_frame) {
            if (m_file_manage)
                m_file_manage->deleteLater();
        } else {
            // Deleted on the spot, so the old file window is gone before the new one is made. This
            // page must therefore not be requested from within that window's own handlers.
            delete m_file_manage;
        }
        m_file_manage = new record_file_manage(nullptr);
        m_file_manage->enable_hotkeys(true);
        move_desktop_center(m_file_manage);
        break;
    default:
        if (m_file_manage)
            m_file_manage->hide();
        if (m_webcam_frame)
            m_webcam_frame->hide();
        // Kept from then on, so the window and its pages outlast a visit to the webcam or file
        // window.
        if (!m_main_frame) {
            m_main_frame = new record_main_frame(nullptr);
            window_place::keep(m_main_frame);
        }
        m_main_frame->change_record_page(frame);
        break;
    }
}

// With 1440 x 800 available, a 1000 x 600 window is moved to (220, 100). Moving comes before
// show(), so that the window does not appear elsewhere first. Without a primary screen it is shown
// where it is.
void record_gmain::move_desktop_center(QWidget* window) {
    if (!window)
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move((area.width() - window->width()) / 2, (area.height() - window->height()) / 2);
    }
    window->show();
    window->activateWindow();
    window->raise();
}

void record_gmain::set_record_main_is_visible(bool visible) {
    if (!m_main_frame)
        return;
    m_main_frame->setVisible(visible);
    if (visible) {
        m_main_frame->activateWindow();
        // Only the minimised bit is cleared: a window that was maximised before it was minimised
        // comes back maximised.
        m_main_frame->setWindowState(m_main_frame->windowState() & ~Qt::WindowMinimized);
    }
}

void record_gmain::set_webcam_is_visible(bool visible) {
    if (!m_webcam_frame)
        return;
    m_webcam_frame->setVisible(visible);
    if (visible)
        m_webcam_frame->activateWindow();
}

void record_gmain::set_player_is_visible(bool visible) {
    if (!m_file_manage)
        return;
    m_file_manage->setVisible(visible);
    // Playback is stopped on showing as well as on hiding.
    m_file_manage->stop_play();
}

void record_gmain::set_desktop_dotted_visible(bool visible) {
    m_main_frame->set_desktop_dotted_visible(visible);
}

bool record_gmain::desktop_dotted_is_visible() {
    return m_main_frame->desktop_dotted_is_visible();
}

void record_gmain::hotkey_open_webcam() {
    if (m_main_frame)
        m_main_frame->hotkey_open_webcam();
}

void record_gmain::reset_record_path() {
    if (m_main_frame)
        m_main_frame->reset_record_path();
    // A recording is stopping: what it could not be told while it ran, once it is over.
    if (m_notices)
        m_notices->resume();
}

void record_gmain::on_second_start() {
    if (record_config::instance()->record_is_running) {
        // The recording's own window comes forward, and nothing that could start another.
        LOG(INFO) << "a second start during a recording: the recording's control bar comes forward";
        // A webcam recording is brought forward through its own window, others through the control
        // bar. If neither exists the call still ends here, so that the main window does not come
        // up during the recording.
        if (m_current_frame == webcam_frame && m_webcam_frame) {
            m_webcam_frame->active_webcam_wgt();
        } else if (m_record_ctrl_bar) {
            m_record_ctrl_bar->show();
            m_record_ctrl_bar->raise();
            m_record_ctrl_bar->activateWindow();
        }
        return;
    }
    LOG(INFO) << "a second start: the window in use comes forward";
    on_tray_show_window();
}

// The order decides when more than one window is open: main, then file, then webcam. home_frame
// stands for the main window whatever page it shows, and also for no window at all; the page
// itself is in m_current_frame.
record_frame record_gmain::current_in_frame_type() const {
    if (m_main_frame && !m_main_frame->isHidden())
        return home_frame;
    if (m_file_manage && !m_file_manage->isHidden())
        return file_manage_frame;
    if (m_webcam_frame && !m_webcam_frame->isHidden())
        return webcam_frame;
    return home_frame;
}

void record_gmain::insert_crop_to_playlist(QJsonObject row, bool flag) {
    if (m_file_manage)
        m_file_manage->insert_media_item(row, flag);
}

// ---- screenshot -------------------------------------------------------------

void record_gmain::screenshot(QWidget* window) {
    // A QPointer, because the window can be destroyed while the overlay is open;
    // on_capture_finish() then finds null and skips showing it. was_visible is read before the
    // window is hidden and decides whether it is shown again.
    QPointer<QWidget> target = window ? window : static_cast<QWidget*>(m_main_frame);
    const bool was_visible = target && !target->isMinimized() && !target->isHidden();
    // One overlay at a time: the pointer stays set until finish_capture(), so a request in between
    // does nothing.
    if (m_capture_screen)
        return;
    // The overlay takes the keyboard; the window that had it gets it back.
    m_active_before_capture = window_place::active_window();
    // The overlay's window is made while the main window leaves the screen;
    // its picture is taken once that has gone.
    auto make = [this] { m_capture_screen = new capture_screen(nullptr, false); };
    // Both branches must have run make by the time they end, since the lines below use the overlay
    // it creates.
    if (record_config::instance()->screenshot_is_hide && was_visible)
        window_place::hide_off_screen(target, make);
    else
        make();
    // Frozen before it is shown, so that the overlay is not part of its own picture.
    m_capture_screen->freeze();
    m_capture_screen->show();
    connect(m_capture_screen, &capture_screen::sig_capture_finish, this,
            [this, target, was_visible](QPixmap img, bool pin) { on_capture_finish(img, pin, target, was_visible); });
    send_usage_event(QStringLiteral("click_screenshot"));
}

// Each way out of on_capture_finish() ends here. The overlay is deleted later because the call
// comes from its own signal, and the null pointer allows the next screenshot.
void record_gmain::finish_capture() {
    if (m_capture_screen)
        m_capture_screen->deleteLater();
    m_capture_screen = nullptr;
    window_place::activate_again(m_active_before_capture);
    m_active_before_capture = 0;
}

// There are three ways out: a null picture just restores the window, a failed save also tells the
// user, and a saved picture is listed in the library and may offer its folder. A window that was
// visible and still exists is shown again in all three, before finish_capture().
void record_gmain::on_capture_finish(const QPixmap& img, bool pin, QPointer<QWidget> window, bool was_visible) {
    if (img.isNull()) {
        if (was_visible && window)
            window->show();
        finish_capture();
        return;
    }
    record_config* config = record_config::instance();
    cfile::create_record_folder();
    // Named after the folder check, which may have moved the record folder.
    const QString path = config->record_path + "/picture/" +
                         QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss") + "." +
                         config->screenshot_format.toLower();
    // On the clipboard first: a picture the disk cannot take is not lost.
    QApplication::clipboard()->setPixmap(img, QClipboard::Clipboard);
    write_failure why = write_failure::none;
    if (!disk_write::save_picture(img.toImage(), path, &why)) {
        LOG(INFO) << "screenshot not saved (" << int(why) << "): " << path.toStdString();
        if (was_visible && window)
            window->show();
        finish_capture();
        // Comes after finish_capture(), so the overlay is released and the keyboard handed back
        // before the message appears.
        disk_write::notify(disk_write::picture_failure_text(why, path), was_visible ? window.data() : nullptr);
        return;
    }
    QString size;
    cfile::get_file_size(path, size);
    const QJsonObject extend{{"size", size}, {"type", 2}};
    // A failed insert is only logged, since the picture is on disk and on the clipboard by now.
    if (!sqlite::instance()->insert_media(path, cjson::json_to_string(extend)))
        LOG(INFO) << "screenshot not listed in the library: " << path.toStdString();

    if (was_visible && window) {
        window->show();
        // A pinned picture gets no box. The answer 1 opens the folder that holds the picture.
        // finish_capture() waits until the box has closed, so a new screenshot is refused
        // meanwhile.
        if (config->capture_tool_messagebox && !pin) {
            capturescreen_messagebox box(window);
            box.adjustSize();
            if (box.exec() == 1)
                QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
        }
    }
    finish_capture();
}

// ---- scheduled recording ----------------------------------------------------

bool record_gmain::is_await_record_task(QWidget* parent) {
    if (!parent && m_main_frame)
        parent = m_main_frame->main_frame();
    // True tells the caller to hold back the new recording. That takes a task still ahead and a
    // user who does not confirm: with a start at 15:00, a call at 14:50 asks the question, while
    // one at 15:00 sharp gets false without asking.
    const record_task* task = record_task::instance();
    if (!task->is_exist_task || QDateTime::currentDateTime() >= task->start_time)
        return false;
    return run_task_question(parent) != 1;
}

// Gives 1 when the user goes ahead and 0 on cancel or when the scheduled start closed the box. The
// box is noted in m_task_question because close_record_task_msgbox() has to reach it while exec()
// is still running its own event loop.
int record_gmain::run_task_question(QWidget* parent) {
    mask_wgt mask(QStringList{"record_main_frame"}, parent);
    auto* box = new custom_question_dialog(tr("Already recording scheduled. Want to proceed with new recording? If "
                                              "yes, current schedule discarded if overlap with new recording."),
                                           parent);
    box->setYesButtonText(tr("OK"));
    box->setNoButtonText(tr("Cancel"));
    box->setFixedSize(420, 240);
    m_task_question = box;
    const bool confirmed = box->exec() == QDialog::Accepted;
    // The scheduled start may have closed it already (close_record_task_msgbox).
    const bool closed_by_task = m_task_question != box;
    // The test above compares pointers without touching the box. If close_record_task_msgbox() was
    // there first, it has already arranged the deletion, so the box is left alone here and the
    // answer counts as no.
    m_task_question = nullptr;
    if (!closed_by_task)
        box->deleteLater();
    return confirmed && !closed_by_task ? 1 : 0;
}

void record_gmain::close_record_task_msgbox() {
    if (!m_task_question)
        return;
    custom_question_dialog* box = m_task_question;
    // Cleared before reject() ends the exec() in run_task_question(), which recognises by it that
    // the box was closed from here.
    m_task_question = nullptr;
    box->reject();
    box->deleteLater();
}

// ---- start-up services ------------------------------------------------------

void record_gmain::ga_init() {
    const QString path = cfile::default_record_path() + "/ga.ini";
    if (!cfile::is_exist_file(path))
        cfile::create_file(path);
    QSettings ini(path, QSettings::IniFormat);
    QString client_id = ini.value("ga/clientID").toString();
    // Made once and stored, so later runs report under the same ID.
    if (client_id.isEmpty()) {
        client_id = QUuid::createUuid().toString();
        ini.setValue("ga/clientID", client_id);
    }
    record_config* config = record_config::instance();
    config->is_new_user = ini.value("ga/newUser").toString();
    // On a first run the entry is missing: this run counts as Yes while No is stored, so the next
    // start reads No.
    if (config->is_new_user.isEmpty()) {
        config->is_new_user = QStringLiteral("Yes");
        ini.setValue("ga/newUser", QStringLiteral("No"));
    }
    GAnalytics* ga = GAnalytics::instance();
    ga->setClientID(client_id);
    ga->setMeasurementId(QStringLiteral(REKORA_GA_MEASUREMENT_ID));
    ga->setApiSecret(QStringLiteral(REKORA_GA_API_SECRET));
    ga->enable(true);
    ga->setSendInterval(3000);
    ga->setLogLevel(GAnalytics::Debug);
}

void record_gmain::create_config_ini() {
    // From here on relative paths are resolved against the program's own folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const QString folder = app_data_path();
    if (!cfile::is_exist_floder(folder))
        cfile::create_floder(folder);
    qDebug() << "path:" << folder;
    const QString ini = folder + "/config.ini";
    if (cfile::is_exist_file(ini) && !record_task::config_is_readable(ini)) {
        // Not a settings file as this program writes it: kept aside, untouched, and a new one begins.
        const QString aside = QStringLiteral("%1.unreadable-%2")
                                  .arg(ini, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
        QString name = aside;
        // If the time-stamped name is taken, the same name with -2 is tried, then -3, until one is
        // free, so an earlier file set aside is not overwritten.
        for (int n = 2; QFile::exists(name); ++n)
            name = QStringLiteral("%1-%2").arg(aside).arg(n);
        // Logged once the log is open (init).
        if (QFile::rename(ini, name))
            m_config_set_aside = name;
    }
    // Holds on a first run and after a successful rename. If the rename failed, the old file is
    // still there and is left in place.
    if (!cfile::is_exist_file(ini))
        cfile::create_file(ini);
}

void record_gmain::load_font_family() {
    static const char* const fonts[] = {
        "OpenSans-Regular",    "Poppins-Black",          "Poppins-BlackItalic", "Poppins-Bold",
        "Poppins-BoldItalic",  "Poppins-ExtraBold",      "Poppins-ExtraBoldItalic", "Poppins-ExtraLight",
        "Poppins-ExtraLightItalic", "Poppins-Italic",    "Poppins-Light",       "Poppins-LightItalic",
        "Poppins-Medium",      "Poppins-MediumItalic",   "Poppins-Regular",     "Poppins-SemiBold",
        "Poppins-SemiBoldItalic", "Poppins-Thin",        "Poppins-ThinItalic",  "Inter-Black",
        "Inter-Bold",          "Poppins-ThinItalic",     "Inter-ExtraBold",     "Inter-ExtraLight",
        "Inter-Light",         "Inter-Medium",           "Inter-Regular",       "Inter-SemiBold",
        "Inter-Regular",       "Inter-Thin",
    };
    // The bundled faces are loaded before setFont() below, so that Poppins is found even where the
    // system does not have it installed.
    for (const char* name : fonts)
        loadFontFamilyFromFiles(QStringLiteral(":/font/%1.ttf").arg(QLatin1String(name)));
    QFont font;
    // Poppins comes first; the other families supply characters it lacks, such as Chinese ones.
    font.setFamilies({QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("PingFangSC - Regular")});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    font_substitutes::install();
}

void record_gmain::load_qss_style() {
    QFile file(QStringLiteral(":/qss/record_mac.qss"));
    // Without the sheet the program goes on in the plain Qt style.
    if (!file.open(QIODevice::ReadOnly))
        return;
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    file.close();
}

void record_gmain::output_loginfo() {
    LOG(INFO) << "QSslSocket::supportsSsl()" << (QSslSocket::supportsSsl() ? 1 : 0);
    LOG(INFO) << "QSslSocket::sslLibraryBuildVersionString()"
              << QSslSocket::sslLibraryBuildVersionString().toStdString();
    LOG(INFO) << "------------------------------";
    LOG(INFO) << "app version:" << REKORA_APP_VERSION;
    const QString type = QSysInfo::productType();
    const QString version = QSysInfo::productVersion();
    LOG(INFO) << "System Type: " << type.toStdString();
    LOG(INFO) << "System Version: " << version.toStdString();
    // macOS ends in this first branch, so its version is logged above but not matched. On Windows
    // the version text is compared whole: 8.1 gets its own line, and 11 goes to the last branch.
    if (type != QLatin1String("windows")) {
        LOG(INFO) << "Non-Windows OS";
    } else if (version == QLatin1String("10")) {
        LOG(INFO) << "Windows 10";
    } else if (version == QLatin1String("8.1")) {
        LOG(INFO) << "Windows 8.1";
    } else if (version == QLatin1String("8")) {
        LOG(INFO) << "Windows 8";
    } else if (version == QLatin1String("7")) {
        LOG(INFO) << "Windows 7";
    } else {
        LOG(INFO) << "Other Windows Version";
    }
    LOG(INFO) << "------------------------------";
}

// ---- language ---------------------------------------------------------------

QString record_gmain::language_catalogue(int lang) {
    // A number without a case falls back to English: 11 gives the Spanish catalogue, while 0 and
    // an unlisted 7 give the English one. A plain int is taken because stored settings can hold
    // such numbers.
    switch (lang) {
    case simpleChinese: return QStringLiteral(":/ts/lang_simpleChinese.qm");
    case Dutch: return QStringLiteral(":/ts/lang_Dutch.qm");
    case French: return QStringLiteral(":/ts/lang_French.qm");
    case German: return QStringLiteral(":/ts/lang_German.qm");
    case Italian: return QStringLiteral(":/ts/lang_Italian.qm");
    case Polish: return QStringLiteral(":/ts/lang_Polish.qm");
    case Spanish: return QStringLiteral(":/ts/lang_Spanish.qm");
    default: return QStringLiteral(":/ts/lang_English.qm");
    }
}

// These codes go to MarloTranslatorManage. A language added to language_catalogue() needs a case
// here too, or the widgets library's boxes do not follow the program's texts.
QString record_gmain::language_code(int lang) {
    switch (lang) {
    case Dutch: return QStringLiteral("nl");
    case French: return QStringLiteral("fr");
    case German: return QStringLiteral("de");
    case Italian: return QStringLiteral("it");
    case Polish: return QStringLiteral("pl");
    case Spanish: return QStringLiteral("es");
    // The widgets library has a Chinese catalogue: its boxes speak Chinese too.
    case simpleChinese: return QStringLiteral("zh");
    default: return QString();
    }
}

// The catalogue is loaded before the translator is installed, because installing sends out the
// language change event, and windows that translate themselves again on it need the new texts in
// place. The choice is saved within the same call, so it holds for the next start.
void record_gmain::change_language(language lang) {
    // Deleting the old translator removes it from the application.
    delete m_translator;
    m_translator = new QTranslator();
    m_translator->load(language_catalogue(lang));
    QCoreApplication::installTranslator(m_translator);
    record_config* config = record_config::instance();
    config->language = lang;
    config->write_db_setting();
    MarloTranslatorManage::Instance()->changeLanguage(language_code(lang));
    qDebug() << "lang:" << static_cast<int>(lang);
}

// ---- calls into parts that join later ---------------------------------------

void record_gmain::start_capture_engine() {
    // A failed engine start is logged by the engine wrapper; the program still
    // comes up. Asking for the engine makes the start left for now.
    obs_manage::instance();
}

void record_gmain::send_usage_event(const QString& name) {
    GAnalytics::instance()->sendEvent(name);
}

void record_gmain::stop_global_mouse_listening() {
    stopGlobalMouseListening();
}

// shutdown() calls this whether or not a watch was started.
void record_gmain::stop_output_device_watch() {
    mac_system_device_manage::instance()->listen_output_audio_device(false);
}
