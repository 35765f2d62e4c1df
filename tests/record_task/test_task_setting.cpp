// The Task Scheduler dialog over stand-ins for the engine and the application,
// on the offscreen screen (800 x 600): what it loads, the validation messages,
// the area presets, Custom through the region picker, and the stored group.

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include "capture_range_box.h"
#include "cwgt_utils.h"
#include "record_box/engine_recorder.h"
#include "record_desktop/road_recorder.h"
#include "record_task.h"
#include "record_task_setting.h"
#include "record_window/modal_answer.h"
#include "task_road_recorder.h"
#include "testkit/sandbox.h"
#include "record_box/find_child.h"

namespace {

struct dialog_fixture {
    engine_recorder engine;
    road_recorder road;
    task_road_recorder task_road;
    record_task_setting* dialog = nullptr;
    // Leaves the dialog unbuilt, so a test can still change the device lists. The microphones are
    // listed out of alphabetical order on purpose of the sorting check in validation(), where the
    // first entry must turn out to be mic_2.
    dialog_fixture() {
        engine.speakers = {{"Monitor of Null Output", "virt.monitor"}};
        engine.microphones = {{"Rig Microphone", "rig_mic"}, {"Another Microphone", "mic_2"}};
    }
    void open() { dialog = new record_task_setting; }
    ~dialog_fixture() { delete dialog; }
    // The dialog's controls by object name.
    struct controls {
        QWidget* d;
        QCheckBox* check_task;
        QDateTimeEdit *start_time_edit, *end_time_edit;
        QTimeEdit* duration_edit;
        QRadioButton *radio_duration, *radio_stop;
        QStackedWidget* stackedWidget;
        QComboBox *com_area, *com_sound, *com_microphone, *com_option;
        QPushButton *btn_ok, *btn_cancel, *btn_close;
    };
    controls c{};
    // Looks up every control anew at each call, so the pointers belong to the dialog now open;
    // open() must have run. The result points into the fixture and is overwritten by the next
    // call.
    controls* ui() {
        QWidget* d = dialog;
        // Filled by position: the order must be that of the struct's members. Swapping two of the
        // same type, such as com_sound and com_microphone, would still compile.
        c = {d,
             child<QCheckBox>(d, "check_task"),
             child<QDateTimeEdit>(d, "start_time_edit"),
             child<QDateTimeEdit>(d, "end_time_edit"),
             child<QTimeEdit>(d, "duration_edit"),
             child<QRadioButton>(d, "radio_duration"),
             child<QRadioButton>(d, "radio_stop"),
             child<QStackedWidget>(d, "stackedWidget"),
             child<QComboBox>(d, "com_area"),
             child<QComboBox>(d, "com_sound"),
             child<QComboBox>(d, "com_microphone"),
             child<QComboBox>(d, "com_option"),
             child<QPushButton>(d, "btn_ok"),
             child<QPushButton>(d, "btn_cancel"),
             child<QPushButton>(d, "btn_close")};
        return &c;
    }
};

// Fills the shared record_task and writes it to the file, so both hold the same task. length is in
// seconds and always sets the end time; duration only records which way of giving the length was
// chosen. Area 1 is the Custom entry, with its own rectangle.
void store_task(const QDateTime& start, qint64 length, bool exists, bool duration = true) {
    record_task* task = record_task::instance();
    task->start_time = start;
    task->end_time = start.addSecs(length);
    task->is_exist_task = exists;
    task->is_duration = duration;
    task->record_area_index = 1;
    task->record_area_rect = QRect(10, 20, 300, 200);
    task->microphone_id = "mic_2";
    task->sound_id = "virt.monitor";
    task->end_option = 1;
    task->write_task_config();
}

}  // namespace

class test_task_setting : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. Only the file goes; values
    // in the shared record_task stay, so a test reads the group again before it checks them.
    void init() { QFile::remove(record_task::config_path()); }

    void loads_a_stored_task() {
        const QDateTime start = QDateTime::currentDateTime().addSecs(3600);
        store_task(start, 90, true);
        dialog_fixture f;
        f.open();
        QVERIFY(f.ui()->check_task->isChecked());
        QVERIFY(f.ui()->com_area->isEnabled());
        // Compared in whole seconds, leaving out the milliseconds that currentDateTime() carries.
        QCOMPARE(f.ui()->start_time_edit->dateTime().toSecsSinceEpoch(), start.toSecsSinceEpoch());
        // The stored length of 90 s shows as 0:01:30.
        QCOMPARE(f.ui()->duration_edit->time(), QTime(0, 1, 30));
        // Page 1 belongs to the duration, page 0 to the stop time.
        QCOMPARE(f.ui()->stackedWidget->currentIndex(), 1);
        QCOMPARE(f.ui()->com_area->itemText(1), QString("Custom (x:10, y:20, 300x200)"));
        QCOMPARE(f.ui()->com_microphone->currentData().toString(), QString("mic_2"));
        QCOMPARE(f.ui()->com_sound->currentData().toString(), QString("virt.monitor"));
        QCOMPARE(f.ui()->com_option->currentIndex(), 1);
        // The screen page's frame is hidden while the dialog is open and comes back after.
        QCOMPARE(f.task_road.calls, QStringList{"set_desktop_dotted_visible(0)"});
        // Destroyed early to see the frame come back; the null keeps the fixture from deleting the
        // dialog a second time.
        delete f.dialog;
        f.dialog = nullptr;
        QVERIFY(f.task_road.dotted_visible);
    }

    void a_passed_task_loads_the_defaults() {
        // The start decides: it lies 60 s back, and although the end is still 30 s ahead the task
        // counts as passed.
        store_task(QDateTime::currentDateTime().addSecs(-60), 90, true, false);
        dialog_fixture f;
        f.open();
        // Taken after the dialog was built, so its own idea of now is slightly older; the 2 s of
        // tolerance cover that. The defaults are a start in 10 minutes and a length of 10 minutes.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QVERIFY(!f.ui()->check_task->isChecked());
        QVERIFY(!f.ui()->com_area->isEnabled());
        QVERIFY(qAbs(f.ui()->start_time_edit->dateTime().toSecsSinceEpoch() - (now + 600)) <= 2);
        QVERIFY(qAbs(f.ui()->end_time_edit->dateTime().toSecsSinceEpoch() - (now + 1200)) <= 2);
        QCOMPARE(f.ui()->duration_edit->time(), QTime(0, 10, 0));
        // The way the length is given stays as stored.
        QVERIFY(f.ui()->radio_stop->isChecked());
        QCOMPARE(f.ui()->stackedWidget->currentIndex(), 0);
        // The stored area 1, microphone mic_2 and end option 1 are all dropped for the defaults.
        QCOMPARE(f.ui()->com_area->currentIndex(), 0);
        QCOMPARE(f.ui()->com_microphone->currentText(), QString("Without Sound"));
        QCOMPARE(f.ui()->com_sound->currentData().toString(), QString("virt.monitor"));
        QCOMPARE(f.ui()->com_option->currentIndex(), 0);
    }

    void device_lists() {
        dialog_fixture f;
        f.engine.microphones.clear();
        f.engine.speakers.clear();
        f.open();
        // With no devices, one entry remains in each list, the choice of no sound.
        QCOMPARE(f.ui()->com_microphone->count(), 1);
        QCOMPARE(f.ui()->com_sound->count(), 1);
        QCOMPARE(f.ui()->com_sound->itemText(0), QString("Without Sound"));
    }

    // start_ahead and length are in seconds, the first counted from now; an empty message means OK
    // is accepted. The limits are tried from both sides: 1 s is refused and 2 s taken, 86400 s is
    // taken and 86401 s refused. In the unticked row both the start and the length would be
    // refused, but neither is checked.
    void validation_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<qint64>("start_ahead");
        QTest::addColumn<bool>("duration_mode");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("message");

        const QString too_short = "Please ensure a recording duration of at least 2 seconds.";
        const QString too_long = "Only tasks lasting less than 24 hours can be recorded.";
        const QString past = "The start time must be later than the current time.";
        QTest::newRow("duration 1 s") << true << qint64(600) << true << qint64(1) << too_short;
        QTest::newRow("duration 2 s") << true << qint64(600) << true << qint64(2) << QString();
        QTest::newRow("stop 1 s after") << true << qint64(600) << false << qint64(1) << too_short;
        QTest::newRow("stop before start") << true << qint64(600) << false << qint64(-30) << too_short;
        QTest::newRow("stop 2 s after") << true << qint64(600) << false << qint64(2) << QString();
        QTest::newRow("stop a day after") << true << qint64(600) << false << qint64(86400) << QString();
        QTest::newRow("stop a day and 1 s after") << true << qint64(600) << false << qint64(86401) << too_long;
        QTest::newRow("start passed") << true << qint64(-5) << true << qint64(60) << past;
        QTest::newRow("start passed, not ticked") << false << qint64(-5) << true << qint64(1) << QString();
        QTest::newRow("25 h ahead") << true << qint64(25 * 3600) << true << qint64(60) << QString();
    }
    void validation() {
        QFETCH(bool, ticked);
        QFETCH(qint64, start_ahead);
        QFETCH(bool, duration_mode);
        QFETCH(qint64, length);
        QFETCH(QString, message);

        dialog_fixture f;
        f.open();
        // Shown, so that the later check for the dialog being visible again has a meaning.
        f.dialog->show();
        const QDateTime start = QDateTime::currentDateTime().addSecs(start_ahead);
        f.ui()->check_task->setChecked(ticked);
        f.ui()->start_time_edit->setDateTime(start);
        (duration_mode ? f.ui()->radio_duration : f.ui()->radio_stop)->setChecked(true);
        // QTime wraps round at midnight, so the length is held within one day: -30 becomes 0:00:00
        // and 86401 becomes 23:59:59. Such lengths occur only in the rows that use the stop time,
        // where end_time_edit carries the real value.
        f.ui()->duration_edit->setTime(QTime(0, 0).addSecs(int(qBound<qint64>(0, length, 86399))));
        f.ui()->end_time_edit->setDateTime(start.addSecs(length));
        f.ui()->com_microphone->setCurrentIndex(0);

        QSignalSpy clicked(f.dialog, &record_task_setting::clicked);
        QSignalSpy title(record_task::instance(), &record_task::sig_visible_title_cutdown);
        // Must be in place before the click, since a message box would otherwise hold up
        // mouseClick() with nobody to answer it.
        modal_answer reply;
        QTest::mouseClick(f.ui()->btn_ok, Qt::LeftButton);
        if (!message.isEmpty()) {
            QCOMPARE(reply.asked, 1);
            QVERIFY2(reply.texts.first().contains(message), qPrintable(reply.texts.first()));
            QCOMPARE(clicked.count(), 0);
            // The dialog comes back with the user's values.
            QVERIFY(f.dialog->isVisible());
            QCOMPARE(f.ui()->start_time_edit->dateTime().toSecsSinceEpoch(), start.toSecsSinceEpoch());
            // A refused task ends here: the checks below are about what an accepted one stores.
            return;
        }
        QCOMPARE(reply.asked, 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).toBool(), true);
        // The signal is expected once for an unticked task or for a start more than 86400 s ahead.
        // Among the accepted rows these are the unticked one and the one 25 h ahead, which is
        // 90000 s.
        QCOMPARE(title.count(), (!ticked || start_ahead > 86400) ? 1 : 0);

        // What the group now holds.
        record_task* task = record_task::instance();
        // Emptied first, so the start time compared below can only have come from the file.
        task->start_time = QDateTime();
        task->read_task_config();
        QCOMPARE(task->is_exist_task, ticked);
        QCOMPARE(task->start_time.toSecsSinceEpoch(), start.toSecsSinceEpoch());
        // The end time must fit the length in both modes, whichever control it was given in.
        QCOMPARE(task->start_time.secsTo(task->end_time), length);
        QCOMPARE(task->is_duration, duration_mode);
        QCOMPARE(task->microphone_id, QString("mic_2"));  // "Another Microphone" sorts first
        QCOMPARE(task->record_area_index, 0);
        QCOMPARE(task->record_area_rect, cwgt_utils::get_default_screen_rect(true));
        QSettings ini(record_task::config_path(), QSettings::IniFormat);
        QVERIFY(ini.childGroups().contains("record_task"));
        // OK has set up the shared task, which outlives this dialog; its timer is stopped so that
        // it cannot act during a later test.
        task->stop_record_task_timer();
    }

    // Half of what is left over goes on each side: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 =
    // 180. The last pixel is then 320 + 1280 - 1 = 1599 across and 899 down. On 1366 x 768, 640 x
    // 480 starts at 363,144.
    void area_presets_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::newRow("1280 x 720 on 1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(1280, 720)
                                                   << QRect(QPoint(320, 180), QPoint(1599, 899));
        QTest::newRow("854 x 480 on 1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(854, 480)
                                                  << QRect(533, 300, 854, 480);
        QTest::newRow("640 x 480 on 1366 x 768") << QRect(0, 0, 1366, 768) << QSize(640, 480)
                                                 << QRect(363, 144, 640, 480);
    }
    void area_presets() {
        QFETCH(QRect, screen);
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        // The screen is passed in, so sizes larger than the offscreen screen can be tried without
        // a dialog.
        QCOMPARE(record_task_setting::centred(screen, size.width(), size.height()), area);
    }

    void preset_is_stored() {
        dialog_fixture f;
        f.open();
        f.ui()->check_task->setChecked(true);
        // Entry 4 is the 640 x 480 preset. On a screen of 800 x 600 at 0,0 the stored area would
        // be 80,60 640x480.
        f.ui()->com_area->setCurrentIndex(4);
        QTest::mouseClick(f.ui()->btn_ok, Qt::LeftButton);
        record_task* task = record_task::instance();
        // Reads the group back from the file, so the checks see what OK stored and not what the
        // controls hold.
        task->read_task_config();
        QCOMPARE(task->record_area_index, 4);
        QCOMPARE(task->record_area_rect, record_task_setting::centred(cwgt_utils::get_default_screen_rect(true), 640, 480));
        task->stop_record_task_timer();
    }

    void custom_area_through_the_picker() {
        dialog_fixture f;
        f.open();
        f.dialog->show();
        // Set after the dialog has loaded, to give the cancelled pick a known area that must
        // survive it.
        record_task::instance()->record_area_rect = QRect(1, 2, 300, 200);
        f.ui()->check_task->setChecked(true);
        f.ui()->com_area->setCurrentIndex(1);
        f.dialog->choose_record_rect_mac();
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(!f.road.main_visible);
        // The dialog and the main window are gone at once, but the picker may come up later, so it
        // is polled for.
        QTRY_VERIFY(f.dialog->picker() && f.dialog->picker()->isVisible());

        // Esc keeps the earlier area.
        emit f.dialog->picker()->sig_capture_size(QRect(), false);
        QVERIFY(f.dialog->isVisible());
        QVERIFY(f.road.main_visible);
        QCOMPARE(record_task::instance()->record_area_rect, QRect(1, 2, 300, 200));
        // The dialog is still open, so the screen page's frame stays hidden although the main
        // window is back.
        QVERIFY(!f.task_road.dotted_visible);

        // The picker's answer is sent directly, without opening it again. The chosen area appears
        // in the Custom entry's text at once and reaches the file with OK.
        emit f.dialog->picker()->sig_capture_size(QRect(40, 50, 320, 240), true);
        QCOMPARE(f.ui()->com_area->itemText(1), QString("Custom (x:40, y:50, 320x240)"));
        QTest::mouseClick(f.ui()->btn_ok, Qt::LeftButton);
        record_task* task = record_task::instance();
        task->read_task_config();
        QCOMPARE(task->record_area_index, 1);
        QCOMPARE(task->record_area_rect, QRect(40, 50, 320, 240));
        task->stop_record_task_timer();
        f.dialog->picker()->hide();
    }

    void cancel_and_close_report_false() {
        dialog_fixture f;
        f.open();
        QSignalSpy clicked(f.dialog, &record_task_setting::clicked);
        QTest::mouseClick(f.ui()->btn_cancel, Qt::LeftButton);
        QTest::mouseClick(f.ui()->btn_close, Qt::LeftButton);
        // Closed from its frame: the answer comes all the same.
        f.dialog->show();
        f.dialog->close();
        // Exactly one answer for each of the three ways out; a second signal from any of them
        // would raise the count.
        QCOMPARE(clicked.count(), 3);
        QCOMPARE(clicked.at(1).at(0).toBool(), false);
        QCOMPARE(clicked.at(2).at(0).toBool(), false);
        // init() removed the file, so it could exist now only if one of the three ways out had
        // stored the task.
        QVERIFY(!QFile::exists(record_task::config_path()));
    }
};

REKORA_TEST_MAIN(test_task_setting)
#include "test_task_setting.moc"
