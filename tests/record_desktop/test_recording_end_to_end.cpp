// The recording road through the real program on the test display, driven as
// a user drives it with xdotool: the screen page from the home page, F7, a tone
// played into the null sink, F7 again; the file in "video" with its sound, its
// cover and its library row, and then the main window or the library as the
// setting says. Full screen, a 640 x 480 region, and a recording with a pause;
// a record folder on a disk that fills up mid-recording, and one that is
// read-only; PulseAudio restarting mid-recording (a server of the test's own).
// Runs in a network and a mount namespace of its own (the program takes port
// 10086; the disks are a small tmpfs and a read-only bind mount).

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <csignal>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "capture_engine/engine_probe.h"
#include "record_config.h"
#include "record_desktop/recording_rig.h"
#include "record_frame.h"
#include "sqlite.h"
#include "record_file_check.h"
#include "testkit/clipmaker.h"
#include "testkit/disk.h"
#include "testkit/program_log.h"
#include "testkit/sandbox.h"
#include "testkit/sound_server.h"
#include "testkit/tied_process.h"
#include "testkit/xdo.h"

namespace {

using testkit::children_of;
using testkit::window_geometry;
using testkit::xdotool;

}  // namespace

class test_recording_end_to_end : public QObject {
    Q_OBJECT
    QString m_data;
    QString m_videos;
    // Tied to the test: they end with it, however it ends.
    testkit::tied_process m_program;
    testkit::tied_process m_tone;
    qint64 m_pid = 0;

    // The program's mapped window of that size.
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
        QTest::qWait(300);
    }
    QStringList videos() const { return QDir(m_videos).entryList(QDir::Files, QDir::Name); }

    // After the start key: the start sound, a one-second countdown, then the
    // control bar. Fails with the program's windows and threads when it does
    // not show.
    bool control_bar_shows() {
        QElapsedTimer wait;
        wait.start();
        while (window_of(QSize(570, 70)).isEmpty() && wait.elapsed() < testkit::recording_start_ms)
            QTest::qWait(50);
        if (!window_of(QSize(570, 70)).isEmpty()) {
            qInfo("control bar %.2f s after the start key", wait.elapsed() / 1000.0);
            return true;
        }
        const QString pid = QString::number(m_pid);
        const QStringList mapped = xdotool({"search", "--onlyvisible", "--pid", pid}).split('\n');
        QString windows;
        for (const QString& w : xdotool({"search", "--pid", pid}).split('\n', Qt::SkipEmptyParts)) {
            const QRect at = window_geometry(w);
            windows += QString("%1 %2x%3+%4+%5 %6\n").arg(w).arg(at.width()).arg(at.height()).arg(at.x()).arg(at.y())
                           .arg(mapped.contains(w) ? "mapped" : "unmapped");
        }
        QTest::qFail(qPrintable("no control bar after the start key; the program's windows:\n" + windows
                                + "its threads:\n" + testkit::stacks_of(m_pid)),
                     __FILE__, __LINE__);
        return false;
    }

    void start_program(bool open_library, int language = English) {
        QVERIFY(sqlite::instance()->connect_db(m_data + "/record.db"));
        record_config* config = record_config::instance();
        config->read_db_settting();
        config->language = language;
        config->is_close_tip = false;
        config->click_close_state = 2;
        config->record_end_open_view = open_library;
        config->record_is_beep = true;
        config->record_is_cutdown = true;
        config->record_cutdown_time = 1;
        config->video_quality = "720P";
        config->write_db_setting();
        m_program.setProgram(testkit::appDir() + "/Rekora");
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start();
        QVERIFY(m_program.waitForStarted(10000));
        m_pid = m_program.processId();
        QTRY_VERIFY_WITH_TIMEOUT(!main_window().isEmpty(), 20000);
        // The hotkeys are registered a moment after the window is set up. Asked
        // from the log: a grab of the key to see whether it is taken could make
        // the program's own grab fail.
        QTRY_VERIFY_WITH_TIMEOUT(testkit::hotkey_taken(m_data + "/logs", m_pid, "hotkey_start_or_stop_record"), 20000);
        // The screen tile of the home page.
        click(main_window(), QPoint(234, 135));
        QTest::qWait(2000);  // PulseAudio's first delivery to the new system-sound source
    }

    void quit_program() {
        const QString window = main_window();
        QVERIFY(!window.isEmpty());
        xdotool({"windowactivate", "--sync", window});
        xdotool({"key", "alt+F4"});
        QVERIFY(m_program.waitForFinished(20000));
        QCOMPARE(m_program.exitCode(), 0);
    }

    // F7, `run`, F7: the new recording's path once the program has filed it,
    // and how long the recording must last.
    template <typename F>
    void record(F run, QString& path, testkit::recording_clock& clock) {
        const QStringList before = videos();
        clock = testkit::recording_clock(m_data + "/logs", m_pid);
        xdotool({"key", "F7"});
        if (!control_bar_shows())
            return;
        clock.bar_shown();
        QVERIFY(main_window().isEmpty());
        run();
        clock.stop_key();
        xdotool({"key", "F7"});
        QTRY_VERIFY_WITH_TIMEOUT(window_of(QSize(570, 70)).isEmpty(), 20000);
        QStringList added = videos();
        for (const QString& name : before)
            added.removeAll(name);
        QCOMPARE(added.size(), 1);
        path = m_videos + "/" + added.first();
        QTRY_VERIFY_WITH_TIMEOUT(!recording_rig::row_of(path).isEmpty(), 10000);
        QString why;
        QVERIFY2(clock.read(&why), qPrintable(why));
    }

    // The engine's first frame may come a little after the control bar
    // shows, and the container's end a little after the last frame.
    void check_filed(const QString& path, const testkit::recording_clock& clock) {
        const double low = clock.least() - 0.7, high = clock.most() + 0.3;
        const QJsonObject info = engine_probe::probe(path);
        const double seconds = engine_probe::duration(info);
        qInfo("recorded %.3f s (picture %s s from %s, sound %s s from %s), expected between %.3f and %.3f s", seconds,
              qPrintable(engine_probe::stream(info, "video")["duration"].toString()),
              qPrintable(engine_probe::stream(info, "video")["start_time"].toString()),
              qPrintable(engine_probe::stream(info, "audio")["duration"].toString()),
              qPrintable(engine_probe::stream(info, "audio")["start_time"].toString()), low, high);
        QVERIFY2(seconds > low && seconds < high,
                 qPrintable(QString("%1 s, expected between %2 and %3 s").arg(seconds).arg(low).arg(high)));
        QVERIFY2(engine_probe::mean_volume(path) > -50, "the tone is heard in the recording");
        const QJsonObject row = recording_rig::row_of(path);
        QCOMPARE(row["type"].toInt(), 0);
        QVERIFY(row["duration"].toInt() >= int(low));
        QVERIFY(!QImage(row["cover"].toString()).isNull());
    }

private slots:
    void initTestCase() {
        m_data = testkit::sandboxHome() + "/.local/share/Rekora";
        m_videos = testkit::sandboxHome() + "/.config/Rekora/video";
        QVERIFY(QDir().mkpath(m_data));
        QVERIFY(testkit::playTone(m_tone));
    }

    void cleanupTestCase() {
        m_tone.kill();
        m_tone.waitForFinished(3000);
    }

    void cleanup() {
        // What the program said last tells why a case failed.
        if (QTest::currentTestFailed())
            qWarning().noquote() << "the program's log ends:\n"
                                 << program_log().split('\n').mid(qMax(0, program_log().count('\n') - 60)).join('\n');
        if (m_program.state() != QProcess::NotRunning) {
            const QList<qint64> started = children_of(m_pid);
            m_program.kill();
            m_program.waitForFinished(5000);
            for (qint64 pid : started)
                kill(pid_t(pid), SIGKILL);
        }
        for (qint64 pid : children_of(getpid()))
            if (pid != m_tone.processId())
                kill(pid_t(pid), SIGKILL);
    }

    void region_and_pause_then_the_main_window() {
        start_program(false);
        // Custom, then "640 x 480" in its menu.
        click(main_window(), QPoint(272, 140));
        click(main_window(), QPoint(278, 224));
        QString path;
        testkit::recording_clock clock(m_data + "/logs", m_pid);
        record([] { QTest::qWait(5000); }, path, clock);
        if (QTest::currentTestFailed())
            return;
        const QJsonObject video = engine_probe::stream(engine_probe::probe(path), "video");
        // 2 px inside the 641 x 481 frame, even sizes for the encoder.
        QCOMPARE(video["width"].toInt(), 636);
        QCOMPARE(video["height"].toInt(), 476);
        check_filed(path, clock);
        QTRY_VERIFY_WITH_TIMEOUT(!main_window().isEmpty(), 5000);

        record([] {
            QTest::qWait(2500);  // hotkeys rest for 2 s after a start
            xdotool({"key", "F8"});
            QTest::qWait(3000);
            xdotool({"key", "F8"});
            QTest::qWait(2000);
        }, path, clock);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(clock.paused() > 2.0, qPrintable(QString("paused %1 s").arg(clock.paused())));
        check_filed(path, clock);
        QTRY_VERIFY_WITH_TIMEOUT(!main_window().isEmpty(), 5000);
        quit_program();
    }

    // A session ending (SIGTERM) mid-recording stops it and files it, as Stop would.
    void a_session_ending_mid_recording_files_it() {
        start_program(false);
        const QStringList before = videos();
        testkit::recording_clock clock(m_data + "/logs", m_pid);
        xdotool({"key", "F7"});
        if (!control_bar_shows())
            return;
        clock.bar_shown();
        QTest::qWait(4000);
        clock.stop_key();
        ::kill(pid_t(m_pid), SIGTERM);
        QVERIFY(m_program.waitForFinished(30000));
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
        QStringList added = videos();
        for (const QString& name : before)
            added.removeAll(name);
        QCOMPARE(added.size(), 1);
        const QString path = m_videos + "/" + added.first();
        QVERIFY(!recording_rig::row_of(path).isEmpty());
        QString why;
        QVERIFY2(clock.read(&why), qPrintable(why));
        const double seconds = engine_probe::duration(engine_probe::probe(path));
        const double low = clock.least() - 0.7, high = clock.most() + 0.3;
        QVERIFY2(seconds > low && seconds < high,
                 qPrintable(QString("%1 s, expected between %2 and %3 s").arg(seconds).arg(low).arg(high)));
    }

    // The program's notice boxes on the screen now (smaller than the main window, larger than its icons).
    QStringList notices() const {
        QStringList out;
        for (const QString& w : xdotool({"search", "--onlyvisible", "--pid", QString::number(m_pid)})
                                    .split('\n', Qt::SkipEmptyParts)) {
            const QSize size = window_geometry(w).size();
            if (size != QSize(570, 70) && size.width() > 100 && size.width() < 600 && size.height() < 400)
                out << w;
        }
        return out;
    }
    void look(const QString& name) {
        // Bounded: an X server that stopped answering must not hold the test.
        testkit::tied_process import;
        import.start("import", {"-window", "root", QDir::tempPath() + "/rekora-" + name + ".png"});
        if (!import.waitForFinished(30000))
            qWarning("no picture of the screen within 30 s");
    }
    // The newest of the program's logs.
    QString program_log() const {
        const QDir logs(m_data + "/logs");
        const QStringList files = logs.entryList({"*.txt"}, QDir::Files, QDir::Time);
        QFile file(logs.filePath(files.value(0)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The disk of the record folder fills up mid-recording: the recording
    // stops at once and says why, what was written is kept and, as it plays
    // up to its last whole fragment, filed.
    void a_disk_that_fills_up_stops_the_recording_and_files_it_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(English);
        QTest::newRow("German") << int(German);
    }
    void a_disk_that_fills_up_stops_the_recording_and_files_it() {
        QFETCH(int, language);
        testkit::SmallDisk disk(testkit::sandboxHome() + "/.config/Rekora", 64 * 1024);
        QVERIFY(disk.isMounted());
        start_program(false, language);
        xdotool({"key", "F7"});
        if (!control_bar_shows())
            return;
        // The disk fills up once whole fragments of 3 s are on it; the encoder
        // holds frames back, so the time since the start says nothing.
        QTRY_VERIFY_WITH_TIMEOUT(
            videos().size() == 1 && engine_probe::decode(m_videos + "/" + videos().first(), "video").end >= 3.0,
            20000);
        QVERIFY(disk.fill());
        QElapsedTimer since_full;
        since_full.start();
        // Within a fragment's time, not at Stop.
        QTRY_VERIFY_WITH_TIMEOUT(window_of(QSize(570, 70)).isEmpty(), 10000);
        const qint64 stopped_after = since_full.elapsed();
        // The file is finished and filed before the window comes back.
        QTRY_VERIFY_WITH_TIMEOUT(!main_window().isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!notices().isEmpty(), 10000);
        QTest::qWait(500);
        look(QString("disk-full-%1").arg(QTest::currentDataTag()));
        qInfo("the recording stopped %lld ms after the disk filled up", stopped_after);
        QVERIFY(program_log().contains("the recording's output gave up while writing"));
        QCOMPARE(videos().size(), 1);
        const QString path = m_videos + "/" + videos().first();
        QString why;
        QVERIFY2(record_file_check::reads(path, &why), qPrintable(why));
        QVERIFY(engine_probe::decode(path, "video").end >= 3.0);
        QCOMPARE(recording_rig::row_of(path)["type"].toInt(-1), 0);
        quit_program();
    }

    // A read-only record folder: the start fails with a notice, no bar ever
    // shows and no file is made.
    void a_read_only_record_folder_fails_the_start() {
        const QString folder = testkit::sandboxHome() + "/.config/Rekora";
        for (const char* sub : {"video", "audio", "picture", "cover"})
            QVERIFY(QDir().mkpath(folder + "/" + sub));
        testkit::ReadOnlyFolder locked(folder);
        QVERIFY(locked.isReadOnly());
        const QStringList before = videos();
        start_program(false);
        xdotool({"key", "F7"});
        // Until the main window is back, the bar must not show once.
        QElapsedTimer clock;
        clock.start();
        bool bar_seen = false;
        QTest::qWait(500);
        while (clock.elapsed() < 20000 && (main_window().isEmpty() || clock.elapsed() < 4000)) {
            bar_seen = bar_seen || !window_of(QSize(570, 70)).isEmpty();
            QTest::qWait(50);
        }
        QVERIFY(!bar_seen);
        QVERIFY(!main_window().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!notices().isEmpty(), 5000);
        look("read-only");
        QVERIFY(program_log().contains("the recording's output gave up at its start"));
        QCOMPARE(videos(), before);
        quit_program();
    }

    // PulseAudio restarts mid-recording: once it is back the recording hears
    // the system sound again, and so does the next one.
    void a_sound_server_restart_gives_the_sound_back() {
        testkit::SoundServer server(testkit::sandboxHome() + "/sound-server");
        QVERIFY(server.start());
        testkit::tied_process tone;
        QVERIFY(server.play_tone(tone));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", server.address());
        m_program.setProcessEnvironment(env);
        start_program(false);
        m_program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());

        QString path;
        testkit::recording_clock clock(m_data + "/logs", m_pid);
        record([&] {
            QTest::qWait(3000);
            server.kill();
            tone.waitForFinished(5000);
            QVERIFY(server.start());
            QVERIFY(server.play_tone(tone));
            QTRY_VERIFY_WITH_TIMEOUT(program_log().contains("sound server back: making the sound sources anew"), 15000);
            QTest::qWait(4500);  // a new source's first delivery, and sound after it
        }, path, clock);
        if (QTest::currentTestFailed())
            return;
        const double length = engine_probe::duration(engine_probe::probe(path));
        const double first = engine_probe::mean_volume(path, 0.5, 1.5);
        const double last = engine_probe::mean_volume(path, length - 2.0, 1.5);
        QVERIFY2(first > -50 && last > -50,
                 qPrintable(QString("%1 dB at the start, %2 dB at the end of %3 s").arg(first).arg(last).arg(length)));
        QTRY_VERIFY_WITH_TIMEOUT(!main_window().isEmpty(), 5000);

        record([] { QTest::qWait(4000); }, path, clock);
        if (QTest::currentTestFailed())
            return;
        check_filed(path, clock);
        QTRY_VERIFY_WITH_TIMEOUT(!main_window().isEmpty(), 5000);
        quit_program();
        tone.kill();
        tone.waitForFinished(3000);
    }

    void full_screen_then_the_library() {
        start_program(true);
        QString path;
        testkit::recording_clock clock(m_data + "/logs", m_pid);
        record([] { QTest::qWait(5000); }, path, clock);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(engine_probe::stream(engine_probe::probe(path), "video")["width"].toInt(), 1920);
        check_filed(path, clock);
        // The library window instead of the main window.
        QTest::qWait(1000);
        QVERIFY(main_window().isEmpty());
        QVERIFY(!xdotool({"search", "--onlyvisible", "--pid", QString::number(m_pid)}).isEmpty());
    }
};

int main(int argc, char* argv[]) {
    if (!testkit::enterPrivateMounts())
        return 1;
    testkit::enterSandbox("test_recording_end_to_end");
    // Port 10086 of this namespace is the program's alone.
    if (unshare(CLONE_NEWNET) != 0 || QProcess::execute("ip", {"link", "set", "lo", "up"}) != 0) {
        fprintf(stderr, "cannot enter a network namespace of its own (needs root)\n");
        return 1;
    }
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    QCoreApplication app(argc, argv);
    test_recording_end_to_end tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_recording_end_to_end.moc"
