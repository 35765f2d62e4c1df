// The scheduled recording: "config.ini" round trip, fallback and countdown.

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "record_task.h"
#include "testkit/sandbox.h"

// Exercises the scheduled recording through the one object that record_task::instance() returns,
// together with the INI file at config_path(). The config tests either set the object's fields and
// save them, or write the file by hand and read it back. The countdown tests set start_time, start
// the timer and watch sig_record_task_cutdown with a spy until is_exist_task drops to false.
// Fields keep their values from one test to the next, since init() clears just the file and the
// timer, so each test sets the fields it depends on.
class TaskTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void round_trip();
    void config_readability_data();
    void config_readability();
    void unparsable_flags_read_false();
    void missing_group_falls_back();
    void area_rect_parsing_data();
    void area_rect_parsing();
    void countdown_reaches_zero();
    void late_tick_still_reaches_zero();
    void past_start_is_cleared_without_zero();
    void far_start_stays_quiet();
};

// Runs before every test function and again before each data row. The folder must exist because
// tests open the file directly with QFile, which creates no parent folders. Stopping the timer
// keeps a countdown left from an earlier test from emitting into the next spy.
void TaskTest::init() {
    QDir().mkpath(QFileInfo(record_task::config_path()).absolutePath());
    QFile::remove(record_task::config_path());
    record_task::instance()->stop_record_task_timer();
}

void TaskTest::round_trip() {
    record_task* task = record_task::instance();
    task->start_time = QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9));
    task->end_time = QDateTime(QDate(2031, 5, 6), QTime(8, 0, 0));
    task->record_area_rect = QRect(100, 200, 640, 480);
    task->record_area_index = 1;
    task->microphone_id = "alsa_input.usb-mic";
    task->sound_id = "default";
    task->end_option = 1;
    task->is_duration = false;
    task->is_exist_task = true;
    task->write_task_config();

    QSettings ini(record_task::config_path(), QSettings::IniFormat);
    // Pins the text on disk, not just the round trip. The rectangle has to be stored as one
    // string: QSettings reads an unquoted comma list as a QStringList, whose toString() is empty
    // when it holds four items.
    QCOMPARE(ini.value("record_task/start_time").toString(), QString("2031-05-06 07:08:09"));
    QCOMPARE(ini.value("record_task/record_area_rect").toString(), QString("100,200,640,480"));

    // Each field compared below first gets a different value, so a match can come only from
    // read_task_config().
    task->start_time = QDateTime();
    task->end_time = QDateTime();
    task->record_area_rect = QRect();
    task->record_area_index = 0;
    task->microphone_id.clear();
    task->end_option = 0;
    task->is_duration = true;
    task->is_exist_task = false;
    task->read_task_config();
    QCOMPARE(task->start_time, QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9)));
    QCOMPARE(task->end_time, QDateTime(QDate(2031, 5, 6), QTime(8, 0, 0)));
    QCOMPARE(task->record_area_rect, QRect(100, 200, 640, 480));
    QCOMPARE(task->record_area_index, 1);
    QCOMPARE(task->microphone_id, QString("alsa_input.usb-mic"));
    QCOMPARE(task->end_option, 1);
    QCOMPARE(task->is_duration, false);
    QCOMPARE(task->is_exist_task, true);
}

// An empty file counts as readable. One broken line is enough to make a file unreadable, even when
// the settings before it parse.
void TaskTest::config_readability_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("hand-edited") << QByteArray("; mine\r\n[audio_driver]\r\ndownload_url = https://x/y\r\n\r\n# end\r\n")
                                 << true;
    // The explicit length 12 is needed because the second byte is NUL; without it the QByteArray
    // would end after one byte.
    QTest::newRow("garbage bytes") << QByteArray("\x5a\x00\x13\xff\xfe[[[\n==\n", 12) << false;
    QTest::newRow("text, not keys") << QByteArray("[record_task]\nthis is not a setting\n") << false;
    // The setting before the cut is well formed, yet the unfinished group header decides the
    // result.
    QTest::newRow("cut inside a group name") << QByteArray("[record_task]\nis_exist_task=true\n[audio_dr") << false;
}

void TaskTest::config_readability() {
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QFile file(record_task::config_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(record_task::config_is_readable(record_task::config_path()), readable);
    // What this program writes over a readable file reads as readable again, with any characters in it.
    if (readable) {
        // Comma, equals sign, quotes and non-ASCII letters all need quoting or escaping in an INI
        // file, so this value tests the writer as much as the check.
        record_task::instance()->microphone_id = QString::fromUtf8("Mikrofon für Büro, 会议室 = \"A\"");
        record_task::instance()->write_task_config();
        // The temporary QSettings is destroyed at the end of this statement, which flushes the key
        // to disk before the next line examines the file.
        QSettings(record_task::config_path(), QSettings::IniFormat).setValue("ga/newUser", "No");
        QVERIFY(record_task::config_is_readable(record_task::config_path()));
    }
}

// The fields start at true, true and 5, so the expected values must come from the file's bad text.
// QVariant::toBool() would not do here: it turns "maybe" and "1x" into true.
void TaskTest::unparsable_flags_read_false() {
    QFile file(record_task::config_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[record_task]\nis_exist_task=maybe\nis_duration=1x\nend_option=two\n");
    file.close();
    record_task* task = record_task::instance();
    task->is_exist_task = true;
    task->is_duration = true;
    task->end_option = 5;
    task->read_task_config();
    QCOMPARE(task->is_exist_task, false);
    QCOMPARE(task->is_duration, false);
    QCOMPARE(task->end_option, 0);
}

void TaskTest::missing_group_falls_back() {
    QFile file(record_task::config_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The group name differs from record_task only in case and must not match, so its
    // is_exist_task=true has to be ignored.
    file.write("[other]\nkey=1\n[Record_Task]\nis_exist_task=true\n");
    file.close();
    record_task* task = record_task::instance();
    // Two different outcomes are prepared here: the flag must be reset to false, while the
    // rectangle has no fallback and must survive unchanged.
    task->is_exist_task = true;
    task->record_area_rect = QRect(1, 2, 3, 4);
    const QDateTime before = QDateTime::currentDateTime();
    task->read_task_config();
    QCOMPARE(task->is_exist_task, false);
    QCOMPARE(task->start_time.date(), before.date());
    // The time of day is ten minutes on, wrapping past midnight on the same date.
    const int expected = (before.time().msecsSinceStartOfDay() / 1000 + 600) % 86400;
    QVERIFY(qAbs(task->start_time.time().msecsSinceStartOfDay() / 1000 - expected) <= 2);
    QCOMPARE(task->start_time.secsTo(task->end_time), qint64(600));
    QCOMPARE(task->microphone_id, QString("default"));
    QCOMPARE(task->sound_id, QString("default"));
    QCOMPARE(task->record_area_rect, QRect(1, 2, 3, 4));
    // Nothing is saved.
    QVERIFY(!QSettings(record_task::config_path(), QSettings::IniFormat).childGroups().contains("record_task"));
}

// Exactly four comma-separated parts are accepted. Any other number of parts keeps the old
// rectangle, while a part that is no number becomes 0 and the other three still apply.
void TaskTest::area_rect_parsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("four numbers") << "100,200,640,480" << QRect(100, 200, 640, 480);
    QTest::newRow("three numbers keep") << "100,200,640" << QRect(9, 9, 9, 9);
    QTest::newRow("five parts keep") << "1,2,3,4,5" << QRect(9, 9, 9, 9);
    QTest::newRow("a word counts as 0") << "x,200,640,480" << QRect(0, 200, 640, 480);
    QTest::newRow("empty part counts as 0") << "1,,3,4" << QRect(1, 0, 3, 4);
}

void TaskTest::area_rect_parsing() {
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    {
        // The inner block matters: the QSettings destructor at its end writes the value to disk
        // before read_task_config() runs.
        QSettings ini(record_task::config_path(), QSettings::IniFormat);
        ini.setValue("record_task/record_area_rect", text);
    }
    record_task* task = record_task::instance();
    // A rectangle that appears in no input, so "kept" can be told from "parsed".
    task->record_area_rect = QRect(9, 9, 9, 9);
    task->read_task_config();
    QCOMPARE(task->record_area_rect, rect);
}

void TaskTest::countdown_reaches_zero() {
    record_task* task = record_task::instance();
    task->is_exist_task = true;
    task->start_time = QDateTime::currentDateTime().addMSecs(2500);
    QSignalSpy spy(task, &record_task::sig_record_task_cutdown);
    task->start_record_task_timer();
    // Waiting on the flag runs the event loop, which the timer needs in order to tick. The 6
    // seconds leave ample room for a start 2.5 seconds away.
    QTRY_VERIFY_WITH_TIMEOUT(!task->is_exist_task, 6000);
    QList<qint64> counts;
    for (const auto& args : spy)
        counts << args.at(0).toLongLong();
    QVERIFY2(counts.size() >= 2, qPrintable(QString::number(counts.size())));
    QCOMPARE(counts.last(), qint64(0));
    // Zero is the value that means "start now", so a second one would announce the same recording
    // twice.
    QCOMPARE(counts.count(0), 1);
    QVERIFY(counts.first() > 0);
    QCOMPARE(QSettings(record_task::config_path(), QSettings::IniFormat).value("record_task/is_exist_task").toBool(),
             false);
}

void TaskTest::late_tick_still_reaches_zero() {
    record_task* task = record_task::instance();
    task->is_exist_task = true;
    task->start_time = QDateTime::currentDateTime().addMSecs(2500);
    QSignalSpy spy(task, &record_task::sig_record_task_cutdown);
    task->start_record_task_timer();
    // A positive count must have been seen before the thread blocks; that is what separates this
    // case from a start already past when the timer is started.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 3000);
    QVERIFY(spy.at(0).at(0).toLongLong() > 0);
    // The main thread is busy past the start: the tick at zero never comes.
    QThread::msleep(3200);
    // The sleep of 3200 ms outlasts the 2500 ms lead even if the first tick came at once, so the
    // next tick falls after the start. It must still report 0, not a negative number.
    QTRY_VERIFY_WITH_TIMEOUT(!task->is_exist_task, 3000);
    QCOMPARE(spy.last().at(0).toLongLong(), qint64(0));
    int zeros = 0;
    for (const auto& args : spy)
        zeros += args.at(0).toLongLong() == 0;
    QCOMPARE(zeros, 1);
}

void TaskTest::past_start_is_cleared_without_zero() {
    record_task* task = record_task::instance();
    task->is_exist_task = true;
    task->start_time = QDateTime::currentDateTime().addSecs(-3600);
    // Saves the flag as true first, so the false read from the file at the end shows that clearing
    // it was also written to disk.
    task->write_task_config();
    QSignalSpy spy(task, &record_task::sig_record_task_cutdown);
    task->start_record_task_timer();
    QTRY_VERIFY_WITH_TIMEOUT(!task->is_exist_task, 3000);
    // One tick tells how late it is, and it is never taken for the start.
    QCOMPARE(spy.count(), 1);
    // An hour late is about -3600; the limit of -3599 leaves one second for rounding.
    QVERIFY(spy.at(0).at(0).toLongLong() <= -3599);
    QCOMPARE(QSettings(record_task::config_path(), QSettings::IniFormat).value("record_task/is_exist_task").toBool(),
             false);
}

void TaskTest::far_start_stays_quiet() {
    record_task* task = record_task::instance();
    task->is_exist_task = true;
    task->start_time = QDateTime::currentDateTime().addDays(2);
    QSignalSpy spy(task, &record_task::sig_record_task_cutdown);
    task->start_record_task_timer();
    // qWait() keeps the event loop running, so an empty spy afterwards means that no count was
    // emitted, not that the timer had no chance.
    QTest::qWait(1300);
    QCOMPARE(spy.count(), 0);
    QVERIFY(task->is_exist_task);
    // Less than a day ahead it counts.
    task->start_time = QDateTime::currentDateTime().addSecs(86399);
    // The timer was not restarted, so each tick must look at start_time afresh. 86399 is one
    // second short of a day.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);
    QVERIFY(spy.at(0).at(0).toLongLong() <= 86399);
    // Slots run in declaration order and this is the last one, so no later init() would stop the
    // timer.
    task->stop_record_task_timer();
}

// TaskTest is declared in a .cpp file, so the moc code for its Q_OBJECT has to be included here,
// after the class.
REKORA_TEST_MAIN(TaskTest)
#include "test_task.moc"
