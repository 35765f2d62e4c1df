// The scheduled-recording runner over stand-ins for the engine and the
// application, on the offscreen screen (800 x 600): the region frame's rules,
// the engine calls of a run, the stop after the task's length plus a second,
// an earlier stop, the end actions, the size-wait question.

#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "cwgt_utils.h"
#include "device_config.h"
#include "dotted_range_ctrl.h"
#include "record_box/find_child.h"
#include "record_box/engine_recorder.h"
#include "record_config.h"
#include "record_desktop/road_recorder.h"
#include "record_task.h"
#include "record_task_logic.h"
#include "record_window/modal_answer.h"
#include "sqlite.h"
#include "task_road_recorder.h"
#include "testkit/sandbox.h"

namespace {

struct runner_fixture {
    engine_recorder engine;
    road_recorder road;
    task_road_recorder task_road;
    record_task_logic* runner = record_task_logic::instance();
    // length is in seconds. The runner adds one second to it for its stop timer, so 2 gives an
    // interval of 3000 ms and 0 gives 1000 ms.
    explicit runner_fixture(qint64 length = 2, QRect area = QRect(100, 100, 400, 300)) {
        // The ids here must match microphone_id and sound_id below: the runs are expected to find
        // both devices present and to switch to them by id.
        engine.speakers = {{"Monitor of Null Output", "virt.monitor"}};
        engine.microphones = {{"Rig Microphone", "rig_mic"}};
        engine.cameras = QStringList{};
        record_task* task = record_task::instance();
        task->start_time = QDateTime::currentDateTime();
        task->end_time = task->start_time.addSecs(length);
        task->record_area_rect = area;
        task->microphone_id = "rig_mic";
        task->sound_id = "virt.monitor";
        task->end_option = 0;
    }
    // Stops a run that is still going, as the control bar's Stop button does.
    ~runner_fixture() {
        // There may be no host or bar if no run got that far, and a bar already stopping must not
        // be told to stop a second time.
        if (full_screen_ontop_hint* host = runner->overlay_host())
            if (host->record_ctrl_bar() && !host->record_ctrl_bar()->is_stopping())
                host->record_ctrl_bar()->on_stop_record(false);
        QTest::qWait(50);
        record_config::instance()->record_by_task = false;
    }
};

}  // namespace

// The temporary folder holds the database and the recordings and lasts for all the tests. The
// config is shared too, so a test that changes a setting puts it back itself.
class test_task_runner : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QVERIFY(sqlite::instance()->connect_db(m_dir.filePath("record.db")));
        record_config* config = record_config::instance();
        // Read first, so that the values set below replace what the database gave and not the
        // other way round.
        config->read_db_settting();
        config->record_path = m_dir.filePath("rec");
        config->video_format = "MP4";
        config->video_quality = "2K";
        config->record_is_beep = false;
        config->record_is_cutdown = false;
        config->record_end_open_view = false;
    }

    // An area at least 2 px smaller than the screen in either direction gets a frame, drawn 2 px
    // outside it. QRect's two-point form takes the last pixel as its corner: the area 100,50
    // 640x480 ends at 739,529, so its frame runs from 98,48 to 741,531. Without a frame the screen
    // itself is returned.
    void region_frame_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QRect>("frame");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("the screen") << screen << false << screen;
        QTest::newRow("1 px smaller") << QRect(0, 0, 1919, 1079) << false << screen;
        QTest::newRow("2 px narrower") << QRect(1, 0, 1918, 1080) << true << QRect(QPoint(-1, -2), QPoint(1920, 1081));
        QTest::newRow("2 px lower") << QRect(0, 1, 1920, 1078) << true << QRect(QPoint(-2, -1), QPoint(1921, 1080));
        QTest::newRow("a region") << QRect(100, 50, 640, 480) << true << QRect(QPoint(98, 48), QPoint(741, 531));
    }
    void region_frame() {
        QFETCH(QRect, area);
        QFETCH(bool, shown);
        QFETCH(QRect, frame);
        // Starts as the opposite of the expected value, so the check fails if frame_rect() leaves
        // the flag unset.
        bool is_shown = !shown;
        QCOMPARE(record_task_logic::frame_rect(area, QRect(0, 0, 1920, 1080), is_shown), frame);
        QCOMPARE(is_shown, shown);
    }

    // One run followed from start to end: first the state just after start_record(), then, once
    // the timer has fired, that everything is back as before.
    void a_run_records_its_area_and_stops_after_its_length() {
        runner_fixture f(2);
        f.task_road.dotted_visible = true;
        QElapsedTimer clock;
        clock.start();
        f.runner->start_record();

        // Only the first two calls are compared, and in order: the screen page's frame goes before
        // the windows do.
        QCOMPARE(f.task_road.calls.mid(0, 2), (QStringList{"set_desktop_dotted_visible(0)", "hide_app_windows()"}));
        QCOMPARE(f.road.named("open_monitor"), QStringList{"open_monitor(0,0,100,100,400,300)"});
        QCOMPARE(f.road.named("open_audio_3a"), QStringList{"open_audio_3a(1,1)"});
        const QStringList starts = f.road.named("start_record");
        QCOMPARE(starts.size(), 1);
        // Only the beginning is compared, because the file name after the folder differs from run
        // to run.
        QVERIFY2(starts.first().startsWith("start_record(1,128," + m_dir.filePath("rec") + "/video/"),
                 qPrintable(starts.first()));
        // The whole list is compared, so the order counts: the microphone is closed and the
        // speaker set to 0 first, and each device is chosen before its volume goes up to 4096.
        QCOMPARE(f.engine.take(), (QStringList{"close_microphone()", "set_speaker_volume(0)", "change_microphone(rig_mic)",
                                               "set_microphone_volume(4096)", "change_speaker(virt.monitor)",
                                               "set_speaker_volume(4096)"}));
        device_config* devices = device_config::instance();
        QVERIFY(devices->microphone_present && devices->microphone_open);
        QVERIFY(devices->speaker_present && devices->speaker_open);
        QVERIFY(!devices->webcam_present);
        QVERIFY(record_config::instance()->record_is_running);
        QVERIFY(record_config::instance()->record_by_task);
        QVERIFY(f.runner->region_frame()->is_visible());
        QCOMPARE(f.runner->annotation_layer()->geometry(), QRect(100, 100, 400, 300));
        QCOMPARE(f.runner->stop_timer()->interval(), 3000);

        QTRY_VERIFY_WITH_TIMEOUT(!record_config::instance()->record_is_running, 6000);
        // The bound lies 100 ms under the 3000 ms interval: a timer firing a little early passes,
        // a stop at the bare 2 s does not.
        QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(f.road.named("stop_record").size(), 1);
        // Polled, since the task flag may fall a little later than the running flag.
        QTRY_VERIFY(!record_config::instance()->record_by_task);
        QVERIFY(f.road.named("change_wgt").contains("change_wgt(0)"));
        QVERIFY(f.task_road.dotted_visible);  // as it was before the run
        QVERIFY(f.runner->stop_timer() == nullptr);
        QVERIFY(!f.runner->region_frame()->is_visible());
        QVERIFY(f.engine.take().contains("close_microphone()"));
    }

    void an_earlier_stop_releases_the_timer() {
        // With 60 s the timer cannot fire during the test, so the stop below is the only one. The
        // area equals the offscreen screen.
        runner_fixture f(60, QRect(0, 0, 800, 600));
        f.runner->start_record();
        QVERIFY(!f.runner->region_frame()->is_visible());  // the whole screen: no frame
        // A QPointer turns null when its object is destroyed. The runner gives up the timer at
        // once, but the object itself may go later, hence the polling after the stop.
        QPointer<QTimer> timer = f.runner->stop_timer();
        QVERIFY(timer);
        f.runner->on_visible_spotlight(true, 0.5f);
        QPointer<spotlight_widget> first_spotlight = f.runner->spotlight();
        QVERIFY(first_spotlight);
        QCOMPARE(first_spotlight->geometry(), QRect(0, 0, 800, 600));

        f.runner->overlay_host()->record_ctrl_bar()->on_stop_record(false);
        QVERIFY(f.runner->stop_timer() == nullptr);
        QTRY_VERIFY(!timer);
        QVERIFY(f.runner->spotlight() == nullptr);

        // A second run makes its own layer and spotlight.
        runner_fixture again(60);
        // The second fixture's task_road has replaced the first as the current one. It is
        // destroyed first and withdraws itself; the first then finds it is no longer current and
        // leaves the pointer alone.
        again.runner->start_record();
        QVERIFY(again.runner->spotlight() == nullptr);
        again.runner->on_spotlight_size(0.3f);  // none yet: nothing
        again.runner->on_visible_spotlight(false, 0.3f);
        QVERIFY(again.runner->spotlight() == nullptr);
        // The runner let go of this spotlight at the first stop; here the widget itself must be
        // destroyed as well.
        QTRY_VERIFY(!first_spotlight);
    }

    // The general auto stop (here at the first tick) is not the task's: the task
    // runs its length, its bar offers no auto stop, and the next bar is a plain one again.
    void auto_stop_leaves_a_scheduled_recording_alone() {
        record_config* config = record_config::instance();
        config->is_auto_stop = true;
        config->record_duration = 0;
        config->record_is_one_time = false;
        runner_fixture f(2);
        QElapsedTimer clock;
        clock.start();
        f.runner->start_record();
        record_control_bar* bar = f.runner->overlay_host()->record_ctrl_bar();
        QVERIFY(!child<QPushButton>(bar, "btn_task")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!config->record_is_running, 6000);
        QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!config->record_by_task);

        // No run is going: the flag is set by hand so that the bar has a recording to stop. Its
        // auto stop at the first tick must clear the flag again.
        config->record_is_running = true;
        record_control_bar plain(false);
        QVERIFY(child<QPushButton>(&plain, "btn_task")->isEnabled());
        plain.show_wgt();
        QTRY_VERIFY_WITH_TIMEOUT(!config->record_is_running, 3000);
        // The config is shared, so an auto stop left on would reach into the tests that follow.
        config->is_auto_stop = false;
    }

    // The expected call may stand in either of two logs: change_wgt comes from the road,
    // exit_program from the task road. Option 3 behaves like 0, and option 1 exits even when the
    // library is to be opened.
    void end_actions_data() {
        QTest::addColumn<int>("end_option");
        QTest::addColumn<bool>("open_library");
        QTest::addColumn<QString>("expected");
        QTest::newRow("do nothing") << 0 << false << "change_wgt(0)";
        QTest::newRow("do nothing, library") << 0 << true << "change_wgt(6)";
        QTest::newRow("unknown action") << 3 << false << "change_wgt(0)";
        QTest::newRow("exit program") << 1 << true << "exit_program(0)";
    }
    void end_actions() {
        QFETCH(int, end_option);
        QFETCH(bool, open_library);
        QFETCH(QString, expected);
        runner_fixture f(0);
        // Set after the fixture is built, because its constructor puts the option back to 0.
        record_task::instance()->end_option = end_option;
        record_config::instance()->record_end_open_view = open_library;
        f.runner->start_record();
        // Start and end equal: the stop comes after one second.
        QCOMPARE(f.runner->stop_timer()->interval(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!record_config::instance()->record_is_running, 4000);
        QTRY_VERIFY(f.task_road.calls.contains(expected) || f.road.named("change_wgt").contains(expected));
        const bool exits = end_option == 1;
        // The two endings exclude each other: a run that exits changes no page, and one that
        // changes the page does not exit.
        QCOMPARE(f.task_road.calls.contains("exit_program(0)"), exits);
        QCOMPARE(f.road.named("change_wgt").isEmpty(), exits);
        record_config::instance()->record_end_open_view = false;
    }

    void ok_in_the_size_question_waits_again() {
        runner_fixture f(60);
        // A width of 0 means no picture yet, which keeps start_record() waiting until it asks.
        f.road.source_width = 0;
        // Must exist before start_record(), which does not return until the question has been
        // answered and the second wait is over.
        modal_answer reply;
        reply.before = [&f](QDialog*) {
            // The picture arrives during the renewed wait.
            QTimer::singleShot(2000, [&f]() { f.road.source_width = 400; });
        };
        QElapsedTimer clock;
        clock.start();
        f.runner->start_record();
        // Asked once only: the renewed wait was ended by the picture and not by a second question.
        QCOMPARE(reply.asked, 1);
        QVERIFY2(reply.texts.first().contains("Failed to get desktop"), qPrintable(reply.texts.first()));
        QVERIFY(clock.elapsed() >= 6900);  // over 5 whole seconds, then the 2 s until the picture
        QCOMPARE(f.road.named("start_record").size(), 1);
    }
};

REKORA_TEST_MAIN(test_task_runner)
#include "test_task_runner.moc"
