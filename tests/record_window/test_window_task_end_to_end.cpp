// The window recording and the scheduled recording through the real program on
// the test display, driven as a user drives it with xdotool: the window tile, a
// test window chosen in the chooser, F7, the window moved, then killed: the
// recording ends by itself and is filed. Then a task set in the Task Scheduler
// a minute ahead for 3 s with "Exit Program": it records by itself, files its row
// and the program ends with status 0, leaving no process behind.
// Runs in a network namespace of its own (the program takes port 10086).

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "capture_engine/engine_probe.h"
#include "record_config.h"
#include "record_desktop/recording_rig.h"
#include "sqlite.h"
#include "testkit/program_log.h"
#include "testkit/sandbox.h"
#include "testkit/xdo.h"

namespace {

using testkit::children_of;
using testkit::window_geometry;
using testkit::xdotool;

}  // namespace

class test_window_task_end_to_end : public QObject {
    Q_OBJECT
    QString m_data;
    QString m_videos;
    QProcess m_program;
    qint64 m_pid = 0;

    QString window_of(QSize size) const {
        for (const QString& w : xdotool({"search", "--onlyvisible", "--pid", QString::number(m_pid)})
                                    .split('\n', Qt::SkipEmptyParts))
            if (window_geometry(w).size() == size)
                return w;
        return QString();
    }
    QString main_window() const { return window_of(QSize(990, 590)); }
    void click(const QString& window, QPoint at) {
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(200);
        xdotool({"click", "1"});
        QTest::qWait(400);
    }
    void click_at(QPoint at) {
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(200);
        xdotool({"click", "1"});
        QTest::qWait(400);
    }
    QStringList videos() const { return QDir(m_videos).entryList(QDir::Files, QDir::Name); }
    QString new_video(const QStringList& before) const {
        QStringList added = videos();
        for (const QString& name : before)
            added.removeAll(name);
        return added.size() == 1 ? m_videos + "/" + added.first() : QString();
    }

    void start_program() {
        QVERIFY(sqlite::instance()->connect_db(m_data + "/record.db"));
        record_config* config = record_config::instance();
        config->read_db_settting();
        config->is_close_tip = false;
        config->click_close_state = 2;
        config->record_end_open_view = false;
        config->record_is_beep = false;
        config->record_is_cutdown = false;
        config->video_quality = "720P";
        config->write_db_setting();
        m_program.setProgram(testkit::appDir() + "/Rekora");
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start();
        QVERIFY(m_program.waitForStarted(10000));
        m_pid = m_program.processId();
        QTRY_VERIFY_WITH_TIMEOUT(!main_window().isEmpty(), 20000);
        // The hotkeys are registered a moment after the window is set up.
        QTRY_VERIFY_WITH_TIMEOUT(testkit::hotkey_taken(m_data + "/logs", m_pid, "hotkey_start_or_stop_record"), 20000);
        // The same place on every run, so the dialog's controls are where this test clicks.
        xdotool({"windowmove", "--sync", main_window(), "600", "100"});
        QTest::qWait(300);
        click(main_window(), QPoint(438, 135));  // the window tile
    }

private slots:
    void initTestCase() {
        m_data = testkit::sandboxHome() + "/.local/share/Rekora";
        m_videos = testkit::sandboxHome() + "/.config/Rekora/video";
        QVERIFY(QDir().mkpath(m_data));
    }

    void cleanup() {
        if (m_program.state() != QProcess::NotRunning) {
            const QList<qint64> started = children_of(m_pid);
            m_program.kill();
            m_program.waitForFinished(5000);
            for (qint64 pid : started)
                kill(pid_t(pid), SIGKILL);
        }
        for (qint64 pid : children_of(getpid()))
            kill(pid_t(pid), SIGKILL);
    }

    void a_window_is_recorded_until_it_closes() {
        // Sorted first in the chooser's list.
        const QString title = QStringLiteral("!rekora window %1").arg(getpid());
        QProcess painter;
        painter.start(testkit::appDir() + "/test_window_recording", {"--paint-window", title});
        QVERIFY(painter.waitForStarted());
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = xdotool({"search", "--onlyvisible", "--name", title})).isEmpty(), 10000);
        const QRect bounds = window_geometry(window);

        start_program();
        click(main_window(), QPoint(311, 208));  // the window card's select button
        QString chooser;
        QTRY_VERIFY_WITH_TIMEOUT(!(chooser = window_of(QSize(560, 368))).isEmpty(), 5000);
        click(chooser, QPoint(120, 76));   // the first row
        click(chooser, QPoint(348, 324));  // OK
        QTRY_VERIFY_WITH_TIMEOUT(window_of(QSize(560, 368)).isEmpty(), 5000);

        const QStringList before = videos();
        xdotool({"key", "F7"});
        // The window source's wait, then the control bar.
        QTRY_VERIFY_WITH_TIMEOUT(!window_of(QSize(570, 70)).isEmpty(), testkit::recording_start_ms);
        QVERIFY(main_window().isEmpty());
        QTest::qWait(1000);
        xdotool({"windowmove", window, "900", "200"});
        QTest::qWait(2000);
        painter.kill();
        painter.waitForFinished(3000);
        // Stopped by itself, within about a second.
        QTRY_VERIFY_WITH_TIMEOUT(window_of(QSize(570, 70)).isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!main_window().isEmpty(), 10000);
        const QString path = new_video(before);
        QVERIFY2(!path.isEmpty(), qPrintable(videos().join(',')));
        QTRY_VERIFY_WITH_TIMEOUT(!recording_rig::row_of(path).isEmpty(), 10000);
        const QJsonObject video = engine_probe::stream(engine_probe::probe(path), "video");
        QCOMPARE(video["width"].toInt(), bounds.width() & ~1);
        QCOMPARE(video["height"].toInt(), bounds.height() & ~1);
        // A second after the move the window is still there, at its new place.
        const QImage late = engine_probe::frame_at(path, 2.2);
        const QColor centre = late.pixelColor(late.width() / 2, late.height() / 2);
        QVERIFY2(qAbs(centre.red() - 200) < 24 && qAbs(centre.green() - 40) < 24 && qAbs(centre.blue() - 160) < 24,
                 qPrintable(centre.name()));
    }

    void a_scheduled_task_records_and_ends_the_program() {
        start_program();
        click_at(QPoint(818, 574));  // Task Scheduler
        QTest::qWait(800);
        click_at(QPoint(847, 200));  // Record Timer
        // The start proposed is 10 minutes ahead: brought to one minute ahead.
        // A section steps without carrying into the next, so across an hour the
        // hours go down one and the minutes up 51.
        const QDateTime proposed = QDateTime::currentDateTime().addSecs(600);
        const QDateTime start = proposed.addSecs(-540);
        if (start.date() != proposed.date()) QSKIP("the proposed start is on the next day");
        click_at(QPoint(1115, 277));  // the start time
        QTest::qWait(300);
        // From the end, past the seconds: the minutes; three more: the hours.
        QStringList keys = {"End", "Left", "Left", "Left"};
        if (start.time().hour() == proposed.time().hour()) {
            for (int i = 0; i < 9; ++i) keys << "Down";
        } else {
            keys << "Left" << "Left" << "Left" << "Down" << "Right" << "Right" << "Right";
            for (int i = 0; i < 51; ++i) keys << "Up";
        }
        for (const QString& key : keys) xdotool({"key", key});
        click_at(QPoint(1150, 352));  // duration
        xdotool({"key", "ctrl+a"});
        xdotool({"type", "--delay", "20", "00:00:03"});
        click_at(QPoint(1155, 564));  // Recording Ended
        xdotool({"key", "Down"});
        xdotool({"key", "Return"});
        QTest::qWait(300);
        click_at(QPoint(1162, 622));  // OK

        const QStringList before = videos();
        // The task starts by itself, records 3 s and a second, and ends the program.
        QVERIFY2(m_program.waitForFinished(100000), "the program did not end after its task");
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
        const QString path = new_video(before);
        QVERIFY2(!path.isEmpty(), qPrintable(videos().join(',')));
        QVERIFY(QDateTime::currentDateTime() > start);
        QVERIFY(!recording_rig::row_of(path).isEmpty());
        const QJsonObject info = engine_probe::probe(path);
        QCOMPARE(engine_probe::stream(info, "video")["width"].toInt(), 1920);
        const double seconds = engine_probe::duration(info);
        QVERIFY2(seconds > 3 && seconds < 5.5, qPrintable(QString::number(seconds)));
        // The mouse-hook program went with it: nothing is left.
        QTRY_COMPARE_WITH_TIMEOUT(children_of(getpid()), QList<qint64>{}, 5000);
    }
};

int main(int argc, char* argv[]) {
    testkit::enterSandbox("test_window_task_end_to_end");
    // Port 10086 of this namespace is the program's alone.
    if (unshare(CLONE_NEWNET) != 0 || QProcess::execute("ip", {"link", "set", "lo", "up"}) != 0) {
        fprintf(stderr, "cannot enter a network namespace of its own (needs root)\n");
        return 1;
    }
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    QCoreApplication app(argc, argv);
    test_window_task_end_to_end tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_window_task_end_to_end.moc"
