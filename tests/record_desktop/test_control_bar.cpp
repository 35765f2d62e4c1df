// The recording control bar on its own, over a stand-in for the engine and the
// application: the time label, ticks with pause and auto stop, screenshots at
// most once a second, minimise per page, the hotkeys, the stop entered once,
// and the auto-stop popup over a real settings database.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include "custom_event.h"
#include "cjson.h"
#include "cwgt_utils.h"
#include "hotkey_mng.h"
#include "record_box/find_child.h"
#include "record_config.h"
#include "record_control_bar.h"
#include "record_desktop/road_recorder.h"
#include "record_task_bar.h"
#include "sqlite.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

// Drives the control bar and the auto-stop popup through their methods, child widgets and the
// global hotkey signal, then checks what comes out: calls listed by a road_recorder, signals
// caught by a spy, rows in a temporary database and the text of notices. A test that builds a bar
// creates its road_recorder first, because the recorder's constructor installs it as the current
// record_road; declared first, it also outlives the bar. The settings singleton and the database
// are shared by the tests, so init() resets the switches and row counts are compared with an
// earlier count. The declaration below lets a spy's QVariant give back a record_control_type.
Q_DECLARE_METATYPE(record_control_type)

namespace {

// Counts the stop notices the main window gets.
class main_window_probe : public QWidget {
public:
    int notices = 0;
    // Counts and then passes the event on, so the probe still behaves as a plain widget. It sees
    // only events delivered to this very object, which is why stop_is_entered_once sets road.main
    // to it.
    bool event(QEvent* e) override {
        if (e->type() == custom_event::event_type(1100))
            ++notices;
        return QWidget::event(e);
    }
};

// The text of the failure notice on the screen; empty when there is none.
QString failure_notice() {
    // Searched by object name among the top-level windows, as the tests hold no pointer to the
    // notice. The visibility check skips notices that are closed but not yet deleted. The first
    // match wins, so a test closes its notices before the next one looks.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "write_failure_notice" && w->isVisible())
            if (auto* label = w->findChild<QLabel*>("msgLabel"))
                return label->text();
    return QString();
}

void close_failure_notices() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "write_failure_notice")
            w->close();
    // Widgets that are waiting for deleteLater go now instead of at some later turn of the event
    // loop, so nothing closed here lingers into the next data row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Rows filed by earlier tests stay in the database, so a caller takes this count before the action
// and compares with it plus the rows it expects.
int media_rows() {
    QStringList paths, extends;
    sqlite::instance()->output_media_table(paths, extends);
    return paths.size();
}

}  // namespace

// Qt Test runs initTestCase once, init before each test function and each data row, and a slot
// ending in _data to supply the rows of the test it is named after. m_dir holds the database,
// clips and record folder for the whole run.
class test_control_bar : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        // QSignalSpy keeps signal arguments as QVariants, so the enum has to be registered before
        // the first spy on sig_ctrl_operator_type is made.
        qRegisterMetaType<record_control_type>();
        // The connection must stand before the settings are read from it. A check that fails in
        // initTestCase makes Qt Test skip the test functions.
        QVERIFY(sqlite::instance()->connect_db(m_dir.filePath("record.db")));
        record_config* config = record_config::instance();
        config->read_db_settting();  // the settings row the auto-stop document lives in
        config->record_path = m_dir.filePath("rec");
        config->screenshot_format = "PNG";
        config->hotkey_pause = "F8";
        config->hotkey_start_or_stop_record = "F7";
    }
    void init() {
        record_config* config = record_config::instance();
        config->is_auto_stop = false;
        config->record_duration = 0;
        config->record_is_one_time = false;
        config->record_by_task = false;
        // Set to true so that the stop tests prove something: they check that the stop turned it
        // to false.
        config->record_is_running = true;
    }

    void time_label_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "00:00:00";
        QTest::newRow("59 s") << qint64(59) << "00:00:59";
        QTest::newRow("61 s") << qint64(61) << "00:01:01";
        QTest::newRow("an hour") << qint64(3600) << "01:00:00";
        // 360000 / 3600 = 100, so the hours run past 24 without becoming days and grow to three
        // digits instead of being cut to two.
        QTest::newRow("100 hours") << qint64(360000) << "100:00:00";
    }
    void time_label() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(record_control_bar::time_text(seconds), text);
    }

    void duration_buckets_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("event");
        // Each bucket includes its lower bound and excludes its upper one: 179 is still in the
        // first, 180 already in the second. Zero falls in the first as well, although the name
        // starts at 1.
        QTest::newRow("0") << qint64(0) << "recording_time_1_180";
        QTest::newRow("179") << qint64(179) << "recording_time_1_180";
        QTest::newRow("180") << qint64(180) << "recording_time_180_300";
        QTest::newRow("299") << qint64(299) << "recording_time_180_300";
        QTest::newRow("300") << qint64(300) << "recording_time_300_600";
        QTest::newRow("599") << qint64(599) << "recording_time_300_600";
        QTest::newRow("600") << qint64(600) << "recording_time_600_1800";
        QTest::newRow("1799") << qint64(1799) << "recording_time_600_1800";
        QTest::newRow("1800") << qint64(1800) << "recording_time_1800_more";
    }
    void duration_buckets() {
        QFETCH(qint64, seconds);
        QFETCH(QString, event);
        QCOMPARE(record_control_bar::duration_event(seconds), event);
    }

    // The stop comes at the first tick past the duration: 0 stops at 00:00:01,
    // 1 at 00:00:02 (as 60 does at 00:01:01).
    void auto_stop_after_the_duration_data() {
        QTest::addColumn<qint64>("duration");
        QTest::newRow("0") << qint64(0);
        QTest::newRow("1") << qint64(1);
    }
    void auto_stop_after_the_duration() {
        QFETCH(qint64, duration);
        road_recorder road;
        record_config::instance()->is_auto_stop = true;
        record_config::instance()->record_duration = duration;
        record_control_bar bar(false);
        QSignalSpy reported(&bar, &record_control_bar::sig_ctrl_operator_type);
        bar.set_record_frame(desktop_frame);
        // No such file is ever created. The recorder's is_recording answers false from the start
        // here, since start_record was never called, so the stop has no engine to wait for.
        bar.set_record_path(m_dir.filePath("none.mp4"));
        bar.show_wgt();
        // The limit leaves two seconds to spare: with duration 0 the stop is due after 1 s and
        // waited for up to 3 s, with duration 1 it is due after 2 s and waited for up to 4 s.
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, int(duration + 3) * 1000);
        QCOMPARE(bar.elapsed_seconds(), duration + 1);
        QCOMPARE(child<QLabel>(&bar, "lab_time")->text(), record_control_bar::time_text(duration + 1));
        QCOMPARE(reported.first().first().value<record_control_type>(), record_control_stop);
        QVERIFY(!record_config::instance()->record_is_running);
        // The time stands at 1 or 2 seconds here, both below 180, hence the first bucket for both
        // rows.
        QCOMPARE(road.events.last(), QString("recording_time_1_180"));
    }

    void pause_is_excluded_from_the_time() {
        road_recorder road;
        record_control_bar bar(false);
        bar.set_record_frame(desktop_frame);
        bar.show_wgt();
        auto* label = child<QLabel>(&bar, "lab_time");
        // The hotkey acts while the buttons are still disabled.
        QVERIFY(!child<QPushButton>(&bar, "btn_pause")->isEnabled());
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_pause_record");
        QVERIFY(bar.is_paused());
        // Longer than one tick, so a bar that kept counting while paused would show 00:00:01 by
        // now.
        QTest::qWait(1500);
        QCOMPARE(label->text(), QString("00:00:00"));
        bar.on_pause_record();
        // Only about 0.6 s has been recorded at this point, although more than 2 s have passed
        // since the bar was shown. A label that counted the pause would already have moved; the
        // next line then waits for the first real second.
        QTest::qWait(600);
        QCOMPARE(label->text(), QString("00:00:00"));
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString("00:00:01"), 1500);
        // The bool is written into the call text as a number, so 1 is the pause and 0 the resume.
        QCOMPARE(road.named("pause_record("), QStringList({"pause_record(1)", "pause_record(0)"}));
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(&bar, "btn_pause")->isEnabled(), 2500);
    }

    void screenshot_at_most_once_a_second() {
        road_recorder road;
        // The recorder's clock replaces the real time, so the one-second limit is tested without
        // waiting, and the file name expected below, 20250303_090507, is known in advance.
        road.clock = QDateTime(QDate(2025, 3, 3), QTime(9, 5, 7, 100));
        record_control_bar bar(false);
        bar.set_record_frame(desktop_frame);
        bar.on_screenshot();
        // 09:05:07.900 is 800 ms after the first shot, so the second request is refused. The file
        // name counts whole seconds, so it would have been the same as the first one.
        road.clock = road.clock.addMSecs(800);
        bar.on_screenshot();
        QCOMPARE(road.named("screenshot("),
                 QStringList({"screenshot(" + record_config::instance()->record_path + "/picture/20250303_090507.png)"}));
        // 09:05:08.100 is exactly 1000 ms after the shot that was taken and only 200 ms after the
        // refused one. The shot expected here shows that the limit counts from the last one taken,
        // and that a full second is enough.
        road.clock = road.clock.addMSecs(200);
        emit bar.sig_is_show_white_board(false);  // unrelated signal does nothing here
        bar.on_screenshot();
        QCOMPARE(road.named("screenshot(").size(), 2);

        record_control_bar sound_bar(false);
        sound_bar.set_record_frame(music_frame);
        // Five seconds rule out the rate limit as the reason why nothing is taken: a bar on the
        // sound page takes no screenshots at all.
        road.clock = road.clock.addSecs(5);
        sound_bar.on_screenshot();
        QCOMPARE(road.named("screenshot(").size(), 2);
    }

    void minimise_per_page() {
        road_recorder road;
        record_control_bar webcam_bar(false);
        QSignalSpy reported(&webcam_bar, &record_control_bar::sig_ctrl_operator_type);
        webcam_bar.set_record_frame(webcam_frame);
        webcam_bar.show_wgt();
        child<QPushButton>(&webcam_bar, "btn_setting")->setChecked(true);
        // On the webcam page the bar only reports record_control_min, unchecks its settings button
        // and stays expanded; the desktop bar below does the reverse, collapsing itself and
        // reporting nothing.
        webcam_bar.on_click_bar_min();
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.first().first().value<record_control_type>(), record_control_min);
        QVERIFY(!child<QPushButton>(&webcam_bar, "btn_setting")->isChecked());
        // Gives a delayed collapse time to happen, as an immediate check could pass too early. The
        // other tests that expect no collapse wait for the same reason.
        QTest::qWait(700);
        QVERIFY(!webcam_bar.is_collapsed());

        record_control_bar bar(false);
        QSignalSpy bar_reported(&bar, &record_control_bar::sig_ctrl_operator_type);
        bar.set_record_frame(desktop_frame);
        bar.move(100, 300);
        bar.show_wgt();
        bar.on_click_bar_min();
        QTRY_VERIFY_WITH_TIMEOUT(bar.is_collapsed(), 2000);
        QCOMPARE(bar_reported.count(), 0);
        QCOMPARE(bar.width(), 100);
        // A collapsed bar is 100 px wide but starts 90 px from the right edge, so its last 10 px
        // lie beyond the screen. Its height on the screen stays at 300.
        QCOMPARE(bar.pos(), QPoint(cwgt_utils::get_default_screen_rect(false).width() - 90, 300));
    }

    void dropped_at_the_right_edge_it_collapses_and_hover_expands() {
        road_recorder road;
        const int screen_width = cwgt_utils::get_default_screen_rect(false).width();
        record_control_bar bar(false);
        bar.set_record_frame(desktop_frame);
        // The expanded bar is 570 px wide, so its last column is at screen_width - 589 + 569 =
        // screen_width - 20.
        bar.move(screen_width - 589, 200);  // its last column 20 px from the screen edge
        bar.show_wgt();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Press and release at the same point: the release alone makes the bar check its distance
        // from the edge, with no drag needed.
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(300, 35));
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(300, 35));
        QTRY_VERIFY_WITH_TIMEOUT(bar.is_collapsed(), 2000);
        QCOMPARE(bar.width(), 100);
        // Sent by hand, so the test does not depend on where the real mouse pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&bar, &enter);
        QVERIFY(!bar.is_collapsed());
        QCOMPARE(bar.width(), 570);
        // The state and the width change at once, but the position may take a while, hence the
        // wait. The bar ends with a 20 px gap to the edge, at x = screen_width - 590.
        QTRY_COMPARE_WITH_TIMEOUT(bar.x() + 570, screen_width - 20, 2000);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&bar, &leave);

        // Released farther from the edge it stays as it is.
        record_control_bar other(false);
        // The last column is at screen_width - 601 + 569 = screen_width - 32. With the case above
        // this puts the limit for collapsing somewhere from 20 up to, but not including, 32 px.
        other.move(screen_width - 601, 200);  // 32 px from the edge
        other.show_wgt();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTest::mousePress(&other, Qt::LeftButton, Qt::NoModifier, QPoint(300, 35));
        QTest::mouseRelease(&other, Qt::LeftButton, Qt::NoModifier, QPoint(300, 35));
        QTest::qWait(700);
        QVERIFY(!other.is_collapsed());
    }

    // The bar inside the webcam window: a drag on it moves the window, and dropped
    // at the screen's edge the bar neither leaves its place nor collapses.
    void embedded_the_bar_keeps_its_place() {
        road_recorder road;
        const int screen_width = cwgt_utils::get_default_screen_rect(false).width();
        QWidget window;
        // The window ends 10 px from the screen's edge, nearer than the spot where a free bar
        // collapsed in the test before, so position alone cannot explain why this bar stays
        // expanded.
        window.setGeometry(screen_width - 580, 0, 570, 70);
        // The window is the parent and deletes the bar. It also makes bar->pos() relative to the
        // window, so (0, 0) below means that the bar has not moved inside it.
        auto* bar = new record_control_bar(false, &window);
        bar->set_record_frame(webcam_frame);
        bar->enable_move(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint at(300, 35);
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
        // Built by hand so that it carries the left button as held down, which is what makes the
        // move a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(5, -20)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QCOMPARE(bar->pos(), QPoint(0, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at + QPoint(5, -20));
        QTest::qWait(700);
        QVERIFY(!bar->is_collapsed());
        QCOMPARE(bar->geometry(), QRect(0, 0, 570, 70));
    }

    void a_bar_that_goes_without_its_stop_is_forgotten() {
        road_recorder road;
        auto* bar = new record_control_bar(false);
        road.set_record_ctrl_bar(bar);
        // Deleted without on_stop_record. The recorder drops its pointer only when
        // set_record_ctrl_bar is called with null, so the check below shows that the bar signs
        // itself off when it is destroyed; otherwise the application would keep a dangling
        // pointer.
        delete bar;
        QVERIFY(!road.ctrl_bar);
    }

    void hotkeys_reach_only_a_shown_bar() {
        road_recorder road;
        record_control_bar bar(false);
        bar.set_record_frame(desktop_frame);
        // A key that arrives while the bar is not shown is dropped, not kept for later: the bar is
        // still not paused after show_wgt, and again after hide and show, until a new key comes.
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_pause_record");
        QVERIFY(!bar.is_paused());
        bar.show_wgt();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_webcam");
        QCOMPARE(road.named("hotkey_open_webcam()").size(), 1);
        bar.hide();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_pause_record");
        QVERIFY(!bar.is_paused());
        bar.show();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_pause_record");
        QVERIFY(bar.is_paused());
        // The spotlight belongs to the screen page only.
        record_control_bar window_bar(false);
        window_bar.set_record_frame(window_frame);
        QVERIFY(!child<QPushButton>(&window_bar, "btn_spotlight")->isEnabled());
    }

    void stop_is_entered_once() {
        road_recorder road;
        // is_recording says true ten times and then false, so the stop has to keep asking. The
        // requests at 30 and 60 ms fall into that wait, which must let timers run for them to
        // arrive at all.
        road.recording_answers = 10;  // the engine takes a while to end the file
        main_window_probe main;
        road.main = &main;
        record_config::instance()->is_auto_stop = true;
        record_config::instance()->record_duration = 600;
        record_config::instance()->record_is_one_time = true;
        // Taken before the stop, because the count at the end must be exactly one higher in spite
        // of three requests.
        const int rows = media_rows();
        record_control_bar bar(false);
        QSignalSpy reported(&bar, &record_control_bar::sig_ctrl_operator_type);
        bar.set_record_frame(desktop_frame);
        // A recording that reads back, so the one stop files exactly one row.
        const QString recorded = m_dir.filePath("rec/video/once.mp4");
        testkit::ClipSpec clip_spec;
        clip_spec.seconds = 1;
        QVERIFY(testkit::makeClip(recorded, clip_spec));
        bar.set_record_path(recorded);
        bar.show_wgt();
        // A second request while the first waits for the engine: the button, the hotkey.
        QTimer::singleShot(30, &bar, [&bar]() { bar.on_stop_record(false); });
        QTimer::singleShot(60, &bar, [] {
            emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        });
        QElapsedTimer clock;
        clock.start();
        bar.on_stop_record(false);
        // The stop returns only after the engine has finished, and at least 100 ms proves that
        // both extra requests came while it was still under way.
        QVERIFY(clock.elapsed() >= 100);
        QCOMPARE(road.named("stop_record()").size(), 1);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(media_rows(), rows + 1);
        QCOMPARE(main.notices, 1);
        QVERIFY(bar.isHidden());
        QVERIFY(!record_config::instance()->record_is_running);
        QVERIFY(!road.ctrl_bar);
        // A one-time auto stop ends with this recording, stored too.
        QVERIFY(!record_config::instance()->is_auto_stop);
        // The default is true, so a missing key fails the check as surely as a stored true would.
        QCOMPARE(cjson::string_to_json(sqlite::instance()->read_timer_task("admin"))["is_auto_stop"].toBool(true),
                 false);
        // A request after the stop has finished is ignored too, not only one that comes during it.
        bar.on_stop_record(false);
        QCOMPARE(reported.count(), 1);
    }

    // The output giving up mid-recording (a full disk, a folder gone
    // read-only) stops the recording at once, as Stop would: the bar goes, what
    // plays is filed, and a notice says why until the user closes it.
    void an_output_that_gives_up_stops_the_recording_data() {
        // Passed as int and cast back in the test, which spares registering write_failure as a
        // metatype. The reason is only a fragment that the notice must contain; stop_notice checks
        // the full sentences.
        QTest::addColumn<int>("why");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << int(write_failure::disk_full) << "The disk is full";
        QTest::newRow("read-only") << int(write_failure::not_writable) << "can no longer be written to";
        QTest::newRow("other") << int(write_failure::other) << "could not be written";
    }
    void an_output_that_gives_up_stops_the_recording() {
        QFETCH(int, why);
        QFETCH(QString, reason);
        road_recorder road;
        road.recording = true;
        record_control_bar bar(false);
        QSignalSpy reported(&bar, &record_control_bar::sig_ctrl_operator_type);
        bar.set_record_frame(desktop_frame);
        // The number in the name gives each data row a file of its own, so each one can add its
        // own library row.
        const QString recorded = m_dir.filePath(QString("rec/video/gave-up-%1.mp4").arg(why));
        testkit::ClipSpec clip_spec;
        clip_spec.seconds = 1;
        QVERIFY(testkit::makeClip(recorded, clip_spec));
        bar.set_record_path(recorded);
        bar.show_wgt();
        QVERIFY(bar.isVisible());
        const int rows = media_rows();
        road.recording = false;  // the output stopped by itself
        // fail stores the failure and calls the bar's watch callback directly, so the hidden bar
        // and the new row can be checked on the next lines. The notice may come later and is
        // therefore waited for.
        road.fail(write_failure(why), true);
        QVERIFY(bar.isHidden());
        QCOMPARE(road.named("stop_record()").size(), 1);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(media_rows(), rows + 1);
        QTRY_VERIFY(!failure_notice().isEmpty());
        const QString notice = failure_notice();
        QVERIFY2(notice.contains(reason) && notice.contains("added to the library"), qPrintable(notice));
        // The time stands where the recording ended.
        const qint64 elapsed = bar.elapsed_seconds();
        // Longer than one tick, so a timer left running would show up as a changed time.
        QTest::qWait(1100);
        QCOMPARE(bar.elapsed_seconds(), elapsed);
        // A second failure report must not stop the recording again: the count of stop_record
        // calls stays at one.
        road.fail(write_failure(why), true);
        QCOMPARE(road.named("stop_record()").size(), 1);
        // A notice left open would be the first one found by failure_notice in the next row, which
        // would then compare the wrong reason.
        close_failure_notices();
    }

    // A recording whose output refused to begin (a read-only folder) gets no
    // bar at all: the page gets its stop, and the user the reason.
    void a_start_that_fails_shows_no_bar() {
        road_recorder road;
        // Set before show_wgt, with started false. fail is never called here, so the bar learns of
        // it by asking recording_failure and not through the watch callback.
        road.failure = {write_failure::not_writable, false};
        record_control_bar bar(false);
        QSignalSpy reported(&bar, &record_control_bar::sig_ctrl_operator_type);
        bar.set_record_frame(desktop_frame);
        bar.set_record_path(m_dir.filePath("rec/video/never.mp4"));
        const int rows = media_rows();
        bar.show_wgt();
        QVERIFY(bar.isHidden());
        // The report may come after show_wgt has returned, so it is waited for, and the bar is
        // checked once more afterwards in case it was shown meanwhile.
        QTRY_COMPARE(reported.count(), 1);
        QVERIFY(bar.isHidden());
        QCOMPARE(media_rows(), rows);
        QTRY_VERIFY(!failure_notice().isEmpty());
        QCOMPARE(failure_notice(),
                 record_control_bar::stop_notice(road.failure, m_dir.filePath("rec/video/never.mp4"), false, false,
                                                 false));
        QVERIFY(failure_notice().startsWith("The recording did not start"));
        close_failure_notices();
    }

    void stop_notice_data() {
        QTest::addColumn<int>("why");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<bool>("filed");
        QTest::addColumn<QString>("text");  // %1 the file, %2 its folder
        // The flags build on each other: a file that is not kept cannot play, and one that does
        // not play is not filed. Rows should keep to that order.
        const int none = int(write_failure::none), full = int(write_failure::disk_full),
                  locked = int(write_failure::not_writable), other = int(write_failure::other);
        // An empty text means that there is nothing to tell the user. The next row shows that a
        // notice can be due even without a write failure, when filing went wrong.
        QTest::newRow("all well") << none << true << true << true << true << "";
        QTest::newRow("not filed") << none << true << true << true << false
                                   << "The recording was saved as %1, but it could not be added to the library.";
        QTest::newRow("full, filed")
            << full << true << true << true << true
            << "The disk is full, so the recording stopped. What was recorded until then is saved as %1 and added "
               "to the library.";
        QTest::newRow("read-only, torn")
            << locked << true << true << false << false
            << "The folder %2 can no longer be written to, so the recording stopped. What was recorded until then "
               "is kept as %1, but it does not play, so it was not added to the library.";
        QTest::newRow("other, nothing kept")
            << other << true << false << false << false
            << "The recording stopped because its file could not be written. Nothing of it could be kept.";
        // With started false the text speaks of a recording that never began and names only the
        // folder, since there is no file to point to.
        QTest::newRow("full at the start") << full << false << false << false << false
                                           << "The recording did not start: the disk of the folder %2 is full.";
    }
    void stop_notice() {
        QFETCH(int, why);
        QFETCH(bool, started);
        QFETCH(bool, kept);
        QFETCH(bool, plays);
        QFETCH(bool, filed);
        QFETCH(QString, text);
        const QString path = "/rec/video/a.mp4";
        const record_failure failure{write_failure(why), started};
        // The markers are filled with replace and not with arg, because arg fills the lowest
        // number present: in the last row, which has only %2, it would put the file path where the
        // folder belongs.
        QCOMPARE(record_control_bar::stop_notice(failure, path, kept, plays, filed),
                 text.replace("%1", path).replace("%2", "/rec/video"));
    }

    void stop_from_the_tray_reports_nothing() {
        road_recorder road;
        record_control_bar bar(false);
        QSignalSpy reported(&bar, &record_control_bar::sig_ctrl_operator_type);
        bar.set_record_frame(webcam_frame);
        bar.set_record_path(m_dir.filePath("rec/video/none.mp4"));
        bar.show_wgt();
        // Passing true holds back the signal, but the rest of the stop still runs, as the closed
        // mouse animation shows. stop_is_entered_once passes false and gets one report.
        bar.on_stop_record(true);
        QCOMPARE(reported.count(), 0);
        // In the webcam window the bar stays.
        QVERIFY(bar.isVisible());
        QCOMPARE(road.named("close_mouse_animation()").size(), 1);
    }

    void auto_stop_popup_over_the_settings() {
        record_config* config = record_config::instance();
        config->is_auto_stop = false;
        // 3725 = 1 * 3600 + 2 * 60 + 5, shown as 01:02:05. The settings are written before the
        // popup is built, because it fills its fields from them.
        config->record_duration = 3725;
        config->record_is_one_time = false;
        record_task_bar popup;
        auto* check = child<QCheckBox>(&popup, "check_auto_stop");
        auto* time = child<QTimeEdit>(&popup, "edit_time");
        auto* once = child<QRadioButton>(&popup, "radio_one_time");
        QCOMPARE(time->time(), QTime(1, 2, 5));
        QVERIFY(child<QRadioButton>(&popup, "radio_alawys")->isChecked());
        QVERIFY(!time->isEnabled() && !once->isEnabled());
        check->setChecked(true);
        QVERIFY(time->isEnabled() && once->isEnabled());
        QCOMPARE(time->maximumTime(), QTime(23, 59, 59, 999));

        // Cancel leaves the settings as they were.
        time->setTime(QTime(0, 0, 0));
        once->setChecked(true);
        // Cancel writes nothing to the settings, but the fields keep what was entered: the click
        // on OK below stores the same zero time and one-time choice without entering them again.
        QTest::mouseClick(child<QPushButton>(&popup, "btn_cancel"), Qt::LeftButton);
        QVERIFY(!config->is_auto_stop);
        QCOMPARE(config->record_duration, qint64(3725));

        QTest::mouseClick(child<QPushButton>(&popup, "btn_ok"), Qt::LeftButton);
        QVERIFY(popup.isHidden());
        QVERIFY(config->is_auto_stop);
        QVERIFY(config->record_is_one_time);
        // Zero is a valid duration and is stored as such; the bar then stops at its first tick, as
        // auto_stop_after_the_duration shows.
        QCOMPARE(config->record_duration, qint64(0));
        const QJsonObject stored = cjson::string_to_json(sqlite::instance()->read_timer_task("admin"));
        // The default of -1 tells a stored 0 from a key that is not there.
        QCOMPARE(stored["record_duration"].toInt(-1), 0);
        QCOMPARE(stored["is_auto_stop"].toBool(), true);
    }
};

REKORA_TEST_MAIN(test_control_bar)
#include "test_control_bar.moc"
