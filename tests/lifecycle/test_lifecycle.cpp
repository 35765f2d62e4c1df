// The real program with bad state on disk and faults from outside: it keeps the
// user's data, says clearly what is wrong, files every recording it made and
// ends through its shutdown (status 0), also when the X server goes away.

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <thread>

#include "rekora_process.h"
#include "testkit/db_lock.h"
#include "testkit/sandbox.h"
#include "testkit/tied_process.h"
#include "testkit/xdo.h"

namespace {

const char* const kUserSettings = "{\n    \"language\": 5,\n    \"video_format\": \"MKV\"\n}\n";

// A user's own settings, far from the fresh-start values (the record folder is added).
QJsonObject user_settings(const QString& record_path) {
    return QJsonObject{{"record_path", record_path},
                       {"video_format", "MKV"},
                       {"video_quality", "720P"},
                       {"video_fps", "30fps"},
                       {"audio_format", "WAV"},
                       {"screenshot_format", "JPG"},
                       {"language", 5},
                       {"record_is_cutdown", false},
                       {"record_cutdown_time", 5},
                       {"screenshot_is_hide", true},
                       {"record_end_open_view", false},
                       {"mouse_is_show", true},
                       {"mouse_is_show_area", true},
                       {"mouse_area_color", "#123456"},
                       {"mouse_area_size", 50},
                       {"mouse_click_animation", true},
                       {"is_close_tip", false},
                       {"click_close_state", 2},
                       {"hotkeys", QJsonObject{{"hotkey_start_or_stop_record", "F7"}, {"hotkey_pause", "F8"}}}};
}

// Whether the screen, where the window is, shows the window's own picture
// (nothing covers it): the root window's pixels against the window's. The
// window is grabbed before and after the screen, so a picture that changes
// meanwhile (the bar's clock) matches one of them.
bool shows_on_screen(const rekora_process& run, const QString& window) {
    if (window.isEmpty())
        return false;  // import would wait for a click to pick one
    const QRect at = testkit::window_geometry(window);
    const QString root_png = run.home() + "/root.png", window_png = run.home() + "/window.png";
    // Bounded and tied to the test: an X server that stopped answering holds neither.
    auto grab_window = [&] {
        QFile::remove(window_png);
        testkit::run_tied("import", {"-window", window, window_png}, 20000);
        return QImage(window_png).convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = grab_window();
    QFile::remove(root_png);
    testkit::run_tied("import",
                      {"-window", "root", "-crop",
                       QString("%1x%2+%3+%4").arg(at.width()).arg(at.height()).arg(at.x()).arg(at.y()), "+repage",
                       root_png},
                      20000);
    const QImage screen = QImage(root_png).convertToFormat(QImage::Format_RGB32);
    const QImage after = grab_window();
    auto matches = [&](const QImage& own) {
        if (screen.size() != at.size() || own.size() != at.size())
            return false;
        // A band through the middle, inside its shadow and rounded ends, where the window paints every pixel.
        const int inset = at.height() / 2 + 4;
        qint64 diff = 0, count = 0;
        for (int y = at.height() / 2 - 12; y < at.height() / 2 + 12; y += 2)
            for (int x = inset; x < at.width() - inset; x += 2) {
                const QRgb a = screen.pixel(x, y), b = own.pixel(x, y);
                diff += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                ++count;
            }
        return count > 0 && diff / count < 12;
    };
    return matches(before) || matches(after);
}

// The program on that display, recording the screen, with three seconds on disk; null when it did not get there.
QProcess* recording_three_seconds(const own_display& display, rekora_process& run) {
    if (display.name().isEmpty())
        return nullptr;
    QProcess* p = run.start(display.name());
    if (!run.start_screen_recording(p)) return nullptr;
    if (run.wait_until_recorded(3)) return p;
    qWarning("the recording did not read for 3 s within 40 s: %s", qPrintable(run.recordings().join(", ")));
    return nullptr;
}

// The one recording made, filed with its cover, reading for at least `seconds`.
void check_filed(const rekora_process& run, double seconds) {
    const QStringList files = run.recordings();
    QCOMPARE(files.size(), 1);
    const QString path = run.videos() + "/" + files.first();
    const QMap<QString, QJsonObject> rows = run.library();
    QVERIFY2(rows.contains(path), qPrintable(QStringList(rows.keys()).join(", ")));
    QCOMPARE(rows[path].value("type").toInt(), 0);
    QVERIFY2(!QImage(rows[path].value("cover").toString()).isNull(), "the recording's cover");
    // With the library's tile of it, so the library's first opening does not decode the cover.
    QVERIFY2(!QDir(run.home() + "/.cache/Rekora/tiles").entryList({"*.png"}, QDir::Files).isEmpty(),
             "no tile kept for the cover");
    const double got = rekora_process::seconds_of(path);
    QVERIFY2(got >= seconds, qPrintable(QString::number(got)));
    // Nothing is left to recover of it.
    QVERIFY(QDir(run.data_dir() + "/recordings-in-progress").entryList(QDir::Files).isEmpty());
}

// The scheduled task a user left: stop after 90 s, every time.
const char* const kTimerTask = "{\"is_auto_stop\": true, \"record_duration\": 90, \"record_is_one_time\": false}";

}  // namespace

class test_lifecycle : public QObject {
    Q_OBJECT
private slots:
    void termination_signals_end_through_shutdown_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void termination_signals_end_through_shutdown() {
        QFETCH(int, number);
        rekora_process run;
        QProcess* p = run.start();
        QVERIFY(run.wait_until_up());
        const qint64 pid = p->processId();
        QTRY_VERIFY_WITH_TIMEOUT(!rekora_process::children(pid).isEmpty(), 10000);
        const QList<qint64> children = rekora_process::children(pid);
        ::kill(static_cast<pid_t>(pid), number);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(run.log().contains(QString("signal %1 received: shutting down").arg(number)));
        // The mouse-hook program went with it.
        for (qint64 child : children)
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QString("/proc/%1/status").arg(child)), 5000);
    }

    // On the home page, with nothing recorded yet, the engine is up with its
    // sound but has no picture: no graphics driver is loaded and no thread of
    // the engine's renders.
    void the_idle_program_loads_no_graphics() {
        rekora_process run;
        QProcess* p = run.start();
        QVERIFY(run.wait_until_up());
        QTest::qWait(1000);
        const QString proc = "/proc/" + QString::number(p->processId());
        QFile maps(proc + "/maps");
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QString mapped = QString::fromUtf8(maps.readAll());
        QVERIFY2(!mapped.contains("_dri.so") && !mapped.contains("libLLVM"), "a GL driver is loaded");
        QStringList threads;
        for (const QString& task : QDir(proc + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(proc + "/task/" + task + "/comm");
            if (comm.open(QIODevice::ReadOnly)) threads << QString::fromUtf8(comm.readAll()).trimmed();
        }
        QVERIFY2(threads.contains("audio-io: audio"), qPrintable(threads.join(", ")));
        QVERIFY2(!threads.contains("libobs: graphic"), qPrintable(threads.join(", ")));
        terminate_cleanly(p);
    }

    void second_start_hands_over() {
        rekora_process run;
        QProcess* first = run.start();
        QVERIFY(run.wait_until_up());
        QProcess* second = run.start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        // The second copy never opened a log of its own.
        QCOMPARE(QDir(run.data_dir() + "/logs").entryList({"*.txt"}).size(), 1);
        terminate_cleanly(first);
    }

    // A locked record.db: the window comes up while the lock holds, a
    // recording made meanwhile is filed once it goes, and a change made
    // meanwhile lands on the stored settings, which are all kept.
    void locked_database_at_start() {
        own_display display;
        QVERIFY(!display.name().isEmpty());
        rekora_process run;
        const QJsonObject stored = user_settings(run.home() + "/.config/Rekora");
        seed_record_db(run.db_path(), QString::fromUtf8(QJsonDocument(stored).toJson()), kTimerTask);
        testkit::db_lock lock(run.db_path());
        QVERIFY(lock.ok());
        QProcess* p = run.start(display.name());
        QTRY_VERIFY_WITH_TIMEOUT(!run.main_window(p->processId()).isEmpty(), 20000);
        QVERIFY(run.log().contains("the stored settings cannot be read (database is locked"));
        // The user's first change, under the lock: Italiano in the language menu.
        QVERIFY(run.wait_until_up());
        run.click(run.main_window(p->processId()), QPoint(893, 17));  // the title bar's menu button
        QTest::qWait(500);
        for (const char* key : {"Down", "Right", "Down", "Down", "Return"}) {
            run.xdotool({"key", key});
            QTest::qWait(200);
        }
        QVERIFY(run.wait_for_log("the change is saved onto it once it can"));
        // A recording, under the lock too.
        QVERIFY(run.start_screen_recording(p));
        QVERIFY(run.wait_until_recorded(2));
        run.xdotool({"key", "F7"});
        QTRY_VERIFY_WITH_TIMEOUT(run.control_bar(p->processId()).isEmpty(), 20000);
        QVERIFY(run.wait_for_log("is kept and written when it is free"));

        lock.release();
        QVERIFY(run.wait_for_log("the stored settings are read now that the database is free; the changes made "
                                 "meanwhile are saved onto them"));
        QVERIFY(run.wait_for_log("kept library change(s) are written"));
        terminate_cleanly(p);
        QVERIFY(!run.log().contains("Parameter count mismatch"));
        check_filed(run, 2);
        const QJsonObject now = QJsonDocument::fromJson(stored_setting(run.db_path()).toUtf8()).object();
        for (auto it = stored.begin(); it != stored.end(); ++it) {
            if (it.key() == "language")
                QCOMPARE(now.value("language").toInt(), 6);
            else if (it.key() == "hotkeys")
                QCOMPARE(now.value("hotkeys").toObject().value("hotkey_start_or_stop_record").toString(),
                         QString("F7"));
            else
                QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
        }
    }

    void unreadable_settings_row_is_kept() {
        rekora_process run;
        const QString cut = QString(kUserSettings).left(30);
        seed_record_db(run.db_path(), cut, kTimerTask);
        QProcess* p = run.start();
        QVERIFY(run.wait_until_up());
        terminate_cleanly(p);
        QCOMPARE(stored_setting(run.db_path()), cut);
        const QStringList copies = QDir(run.data_dir()).entryList({"record.db.unreadable-settings-*"});
        QCOMPARE(copies.size(), 1);
        QFile copy(run.data_dir() + "/" + copies.first());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(copy.readAll()), cut);
    }

    void garbage_database_is_named() {
        rekora_process run;
        QDir().mkpath(run.data_dir());
        QFile garbage(run.db_path());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, '\x5a'));
        garbage.close();
        QProcess* p = run.start();
        QVERIFY(run.wait_until_up());
        terminate_cleanly(p);
        QVERIFY2(run.log().contains("record.db is damaged (file is not a database"), qPrintable(run.log()));
        // Kept aside as it was; a sound file takes its place.
        const QStringList copies = QDir(run.data_dir()).entryList({"record.db.corrupt-*"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(QFileInfo(run.data_dir() + "/" + copies.first()).size(), qint64(8192));
    }

    void unwritable_data_folder_still_logs() {
        rekora_process run;
        // The data folder's place is taken by a file: nothing can be created there.
        QDir().mkpath(QFileInfo(run.data_dir()).path());
        QFile blocker(run.data_dir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess* p = run.start();
        const QString fallback = QString("%1/Rekora-logs-%2").arg(QDir::tempPath()).arg(::geteuid());
        const QString mine = QString(".%1.txt").arg(p->processId());
        QString text;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                text.clear();
                for (const QString& name : QDir(fallback).entryList({"*" + mine})) {
                    QFile f(fallback + "/" + name);
                    if (f.open(QIODevice::ReadOnly))
                        text += QString::fromUtf8(f.readAll());
                }
                return text.contains("default output:");
            }(),
            20000);
        QVERIFY(text.contains("cannot be written; logging to " + fallback));
        terminate_cleanly(p);
        for (const QString& name : QDir(fallback).entryList({"*" + mine}))
            QFile::remove(fallback + "/" + name);
    }

    void losing_the_display_ends_cleanly() {
        // A display of this test's own, so it can go away.
        own_display display;
        QVERIFY(!display.name().isEmpty());
        rekora_process run;
        QProcess* p = run.start(display.name());
        QVERIFY(run.wait_until_up());
        const QStringList cores_before = QDir(testkit::appDir()).entryList({"core*"});
        display.end(SIGKILL);
        QVERIFY2(p->waitForFinished(20000), "the program outlived its display");
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(QDir(testkit::appDir()).entryList({"core*"}), cores_before);
    }

    // The X server's end while recording, alone or with the session's SIGTERM
    // at the same moment: the recording is stopped, filed with its cover, and
    // the program ends with 0.
    void display_end_mid_recording_files_it_data() {
        QTest::addColumn<bool>("with_sigterm");
        QTest::newRow("X server killed") << false;
        QTest::newRow("session end: SIGTERM as the X server ends") << true;
    }
    void display_end_mid_recording_files_it() {
        QFETCH(bool, with_sigterm);
        own_display display;
        rekora_process run;
        QProcess* p = recording_three_seconds(display, run);
        QVERIFY(p);
        if (with_sigterm)
            ::kill(pid_t(p->processId()), SIGTERM);
        display.end(with_sigterm ? SIGTERM : SIGKILL);
        QVERIFY2(p->waitForFinished(30000), "the program outlived its display");
        QVERIFY2(p->exitStatus() == QProcess::NormalExit, qPrintable(QString("ended by signal %1").arg(p->exitCode())));
        QCOMPARE(p->exitCode(), 0);
        check_filed(run, 3);
    }

    // The X server's end while the main thread cannot take the last steps
    // (it faults, or it never comes back): what is on disk is still filed,
    // without the engine, and the process ends with 0.
    void display_end_without_the_main_thread_still_files_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("main thread faults") << QString("main-fault");
        QTest::newRow("main thread held") << QString("main-held");
    }
    void display_end_without_the_main_thread_still_files() {
        QFETCH(QString, mode);
        own_display display;
        QVERIFY(!display.name().isEmpty());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display.name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(testkit::appDir() + "/display_loss_child", {mode});
        QVERIFY(child.waitForStarted(10000));
        QString out;
        QTRY_VERIFY_WITH_TIMEOUT((out += QString::fromUtf8(child.readAll())).contains("ready"), 20000);
        display.end(SIGKILL);
        if (mode == "main-fault")
            child.write("fault\n");
        QVERIFY2(child.waitForFinished(25000), "the program outlived its display");
        out += QString::fromUtf8(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains("last steps, engine usable: no"), qPrintable(out));
    }

    // The record folder's drive is gone: the recording goes to the default
    // folder, the user is told so once it stops, and the setting keeps the
    // user's folder for when the drive is back.
    void record_folder_gone_stands_in_for_the_recording() {
        own_display display;
        rekora_process run;
        QFile gone(run.home() + "/drive");
        QVERIFY(gone.open(QIODevice::WriteOnly));
        gone.close();
        QJsonObject settings = user_settings(run.home() + "/drive/Rekora");
        settings.insert("record_is_cutdown", false);
        seed_record_db(run.db_path(), QString::fromUtf8(QJsonDocument(settings).toJson()), kTimerTask);
        QProcess* p = recording_three_seconds(display, run);
        QVERIFY(p);
        run.xdotool({"key", "F7"});
        QVERIFY(run.wait_for_log("on stop record end"));
        // In the user's language (German here): the folder that failed and the one used.
        const QString told = "told: Der Aufnahmeordner " + run.home() + "/drive/Rekora ist nicht beschreibbar";
        QVERIFY(run.wait_for_log(told));
        const QString log = run.log();
        QVERIFY(log.indexOf(told) > log.indexOf("on stop record end"));
        QVERIFY(log.mid(log.indexOf(told)).contains(run.home() + "/.config/Rekora"));
        QCOMPARE(log.count("told: "), 1);
        terminate_cleanly(p);
        check_filed(run, 3);
        const QJsonObject now = QJsonDocument::fromJson(stored_setting(run.db_path()).toUtf8()).object();
        QCOMPARE(now.value("record_path").toString(), run.home() + "/drive/Rekora");
    }

    // Killed mid-recording: the next start finishes and files what was written,
    // and says so once.
    void killed_recording_is_recovered_at_next_start() {
        own_display display;
        rekora_process run;
        QProcess* first = recording_three_seconds(display, run);
        QVERIFY(first);
        const QList<qint64> hook = rekora_process::children(first->processId());
        ::kill(pid_t(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(10000));
        for (qint64 child : hook)
            ::kill(pid_t(child), SIGKILL);
        QCOMPARE(run.recordings().size(), 1);
        QVERIFY(run.library().isEmpty());

        const QString told = "told: A recording that was not finished when Rekora last ended has been recovered";
        QProcess* second = run.start(display.name());
        QVERIFY(run.wait_for_log(told, 40000));
        terminate_cleanly(second);
        check_filed(run, 3);
        QCOMPARE(run.log().count(told), 1);

        QProcess* third = run.start(display.name());
        QVERIFY(run.wait_until_up());
        terminate_cleanly(third);
        QCOMPARE(run.log().count(told), 1);
        QCOMPARE(run.library().size(), 1);
    }

    // A second start while recording: the control bar is what the user sees
    // over the window they were in; the main window stays away, so nothing can
    // start a second recording. The one recording is filed when it stops.
    void second_start_during_recording_brings_the_bar_forward() {
        rekora_process run;
        QProcess* p = run.start();
        QVERIFY(run.start_screen_recording(p));
        QString bar;
        QTRY_VERIFY_WITH_TIMEOUT(!(bar = run.control_bar(p->processId())).isEmpty(), 10000);
        // Another program's window, active, over the whole screen.
        QProcess other;
        const QString title = QString("another program %1").arg(QCoreApplication::applicationPid());
        other.start("xmessage", {"-title", title, "-geometry", "1920x1080+0+0", "another program"});
        QVERIFY(other.waitForStarted(5000));
        QString other_window;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(other_window = run.xdotool({"search", "--onlyvisible", "--name", title})).isEmpty(), 10000);
        other_window = other_window.split('\n').first();
        run.xdotool({"windowactivate", "--sync", other_window});

        QProcess* second = run.start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(run.wait_for_log("a second start during a recording: the recording's control bar comes forward"));
        QVERIFY(run.main_window(p->processId()).isEmpty());
        QCOMPARE(run.windows_of(p->processId(), QSize(570, 70)).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(shows_on_screen(run, bar), 30000);
        other.kill();
        other.waitForFinished(3000);

        QVERIFY(run.wait_until_recorded(2));
        run.xdotool({"key", "F7"});
        QTRY_VERIFY_WITH_TIMEOUT(run.control_bar(p->processId()).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!run.library().isEmpty(), 20000);
        terminate_cleanly(p);
        check_filed(run, 2);
    }

    // Whatever ends the program, the engine's threads are joined while the
    // application object goes: never left drawing while the GL libraries and
    // the log are torn down at exit.
    void engine_is_down_before_exit() {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(testkit::appDir() + "/engine_exit_child", QStringList());
        QVERIFY(child.waitForFinished(30000));
        const QString out = QString::fromUtf8(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains("engine started") && out.contains("engine running at exit: no"), qPrintable(out));
    }
};

REKORA_TEST_MAIN(test_lifecycle)
#include "test_lifecycle.moc"
