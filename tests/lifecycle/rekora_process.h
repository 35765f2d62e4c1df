#pragma once
// The real program started by a test, in a home of its own, and driven from
// outside as a user drives it: xdotool on its display, signals, a display
// that goes away.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "testkit/sandbox.h"
#include "testkit/tied_process.h"
#include "testkit/xdo.h"

// An X server of the test's own (no window manager), so it can go away.
class own_display {
public:
    own_display() { m_name = testkit::start_x_server(m_xvfb, QSize(1280, 720)); }
    ~own_display() { end(SIGKILL); }
    QString name() const { return m_name; }
    qint64 pid() const { return m_xvfb.processId(); }
    // The server goes away: killed, or ending as at a session's end (SIGTERM).
    void end(int signal) {
        if (m_xvfb.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_xvfb.processId()), signal);
        m_xvfb.waitForFinished(5000);
        // A killed server leaves its lock and socket behind.
        testkit::remove_x_server_files(m_name);
    }

private:
    testkit::tied_process m_xvfb;
    QString m_name;
};

class rekora_process {
public:
    rekora_process() {
        for (const char* sub : {"/.config", "/.local/share", "/.cache", "/run"})
            QDir().mkpath(m_home.path() + sub);
        QFile::setPermissions(m_home.path() + "/run",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~rekora_process() {
        for (testkit::tied_process* p : m_processes) {
            if (p->state() != QProcess::NotRunning) {
                // Only a running process has an id: children_of(0) would list the system's own.
                const QList<qint64> started = testkit::children_of(p->processId());
                p->end_group();
                // A child that left the program's group goes too.
                for (qint64 child : started)
                    ::kill(pid_t(child), SIGKILL);
            }
            delete p;
        }
    }

    QString home() const { return m_home.path(); }
    QString data_dir() const { return m_home.path() + "/.local/share/Rekora"; }
    QString db_path() const { return data_dir() + "/record.db"; }
    QString videos() const { return m_home.path() + "/.config/Rekora/video"; }
    QString display() const { return m_display; }

    // Starts one copy of the program; display may name another X server.
    QProcess* start(const QString& display = QString()) {
        // Tied to the test: a copy never runs on after it.
        auto* p = new testkit::tied_process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home());
        env.insert("XDG_CONFIG_HOME", home() + "/.config");
        env.insert("XDG_DATA_HOME", home() + "/.local/share");
        env.insert("XDG_CACHE_HOME", home() + "/.cache");
        env.insert("XDG_RUNTIME_DIR", home() + "/run");
        env.remove("QT_QPA_PLATFORM");
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        m_display = display.isEmpty() ? env.value("DISPLAY") : display;
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // This run is up once the log holds one more start-up than before it.
        m_runs_up = log().count(kUpLine);
        p->start(testkit::appDir() + "/Rekora", QStringList());
        p->waitForStarted(10000);
        m_processes << p;
        return p;
    }

    // Everything the program logged, from every log file it wrote into logs_dir.
    QString log(const QString& logs_dir = QString()) const {
        QString text;
        QDirIterator it(logs_dir.isEmpty() ? data_dir() + "/logs" : logs_dir, {"*.txt"}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(f.readAll());
        }
        return text;
    }

    // The deferred step of the last run started has run: it is fully up. (The
    // bound is for a program that never comes up; a loaded machine may take its time.)
    bool wait_until_up(int timeout_ms = 60000) const {
        return wait_for_log(QString::fromLatin1(kUpLine), timeout_ms, m_runs_up + 1);
    }

    // Waits until the log holds `text` at least `times` times.
    bool wait_for_log(const QString& text, int timeout_ms = 20000, int times = 1) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeout_ms) {
            if (log().count(text) >= times)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    // xdotool on the program's display.
    QString xdotool(const QStringList& args) const {
        QProcess x;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        x.setProcessEnvironment(env);
        x.start("xdotool", args);
        if (!x.waitForFinished(10000))
            x.kill();
        return QString::fromUtf8(x.readAllStandardOutput()).trimmed();
    }

    // The program's mapped windows of that size.
    QStringList windows_of(qint64 pid, QSize size) const {
        QStringList found;
        for (const QString& w :
             xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)}).split('\n', Qt::SkipEmptyParts)) {
            QMap<QString, int> v;
            for (const QString& line : xdotool({"getwindowgeometry", "--shell", w}).split('\n')) {
                const QStringList kv = line.split('=');
                if (kv.size() == 2)
                    v[kv[0]] = kv[1].toInt();
            }
            if (QSize(v["WIDTH"], v["HEIGHT"]) == size)
                found << w;
        }
        return found;
    }
    QString main_window(qint64 pid) const { return windows_of(pid, QSize(990, 590)).value(0); }
    QString control_bar(qint64 pid) const { return windows_of(pid, QSize(570, 70)).value(0); }

    void click(const QString& window, QPoint at) const {
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y())});
        xdotool({"click", "1"});
    }

    // Polls until `done` holds; false once timeout_ms have gone by.
    template <typename F>
    static bool wait_until(F done, int timeout_ms) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            if (done())
                return true;
            if (t.elapsed() >= timeout_ms)
                return false;
            QTest::qWait(100);
        }
    }

    // From the home page: the screen page, then its start hotkey; true once the
    // control bar is up and the engine's output writes the file.
    bool start_screen_recording(QProcess* p) {
        return start_recording(p, {1, QPoint(234, 135), "screen", "start video record", true});
    }
    // The same through the sound page; true once the sound output has begun.
    bool start_sound_recording(QProcess* p) {
        return start_recording(p, {4, QPoint(641, 135), "sound", "start audio record", false});
    }

    // A page of the home page and what its start logs.
    struct recording_page {
        int number;
        QPoint card;
        const char* name;
        const char* start_line;
        bool with_bar;  // the control bar shows as well
    };
    // Each step waits on what the program reports, with a bound of its own that
    // a loaded machine does not reach; the step that did not come is named.
    bool start_recording(QProcess* p, const recording_page& page) {
        const qint64 pid = p->processId();
        QElapsedTimer clock;
        clock.start();
        // How long each step took, said when the start fails or is slow.
        QStringList steps;
        auto step = [&](const char* what) { steps << QString("%1 at %2 s").arg(what).arg(clock.elapsed() / 1000.0); };
        auto fail = [&](const char* why) {
            qWarning("%s (%s)", why, qPrintable(steps.join(", ")));
            return false;
        };
        QString window;
        if (!wait_until([&] { return !(window = main_window(pid)).isEmpty(); }, 60000))
            return fail("no main window within 60 s");
        step("main window");
        // The hotkeys are registered a moment after the window is set up.
        if (!wait_until([&] { return output(p).contains("registerHotkey: \"F7\""); }, 30000))
            return fail("F7 was not taken within 30 s of the main window showing");
        step("F7 taken");
        const QString page_line = QString("] main window page: %1").arg(page.number);
        const int shown = log().count(page_line);
        click(window, page.card);
        if (!wait_for_log(page_line, 30000, shown + 1))
            return fail(qPrintable(QString("the click on the %1 card did not open its page").arg(page.name)));
        step("page");
        const int started = log().count(page.start_line);
        const int heard = log().count(kStartKeyLine);
        // A user presses again when the program shows no sign of the first press
        // (or had its hotkeys resting); once it acts on the key, the start is
        // waited for, never pressed over.
        bool taken = false;
        int press = 0;
        for (; press < 3 && !taken; ++press) {
            xdotool({"key", "F7"});
            taken = wait_for_log(kStartKeyLine, 20000, heard + 1);
            step(taken ? "F7 acted on" : "F7 not acted on");
        }
        if (!taken)
            return fail("three presses of F7 did not reach the program");
        if (!wait_until([&] { return log().count(page.start_line) > started && (!page.with_bar || !control_bar(pid).isEmpty()); },
                        60000))
            return fail(qPrintable(QString("F7 started no recording within 60 s of reaching the program (control bar "
                                           "%1, %2 recording starts logged)")
                                       .arg(control_bar(pid).isEmpty() ? "absent" : "shown")
                                       .arg(log().count(page.start_line) - started)));
        step("recording");
        if (clock.elapsed() > 20000 || press > 1)
            qInfo("a slow start of the %s recording: %s", page.name, qPrintable(steps.join(", ")));
        return true;
    }

    // The recordings in the video folder, oldest first.
    QStringList recordings() const { return QDir(videos()).entryList(QDir::Files, QDir::Name); }

    // Seconds of the file that read, by ffprobe (0 when it does not read).
    static double seconds_of(const QString& path) {
        QProcess probe;
        probe.start(testkit::appDir() + "/ffprobe",
                    {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
        probe.waitForFinished(20000);
        return QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toDouble();
    }

    // Waits until the recording on disk reads for at least `seconds`, as it is written.
    bool wait_until_recorded(double seconds, int timeout_ms = 40000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeout_ms) {
            const QStringList files = recordings();
            if (!files.isEmpty() && seconds_of(videos() + "/" + files.last()) >= seconds)
                return true;
            QTest::qWait(250);
        }
        return false;
    }

    // The library's rows: path to its JSON text.
    QMap<QString, QJsonObject> library() const {
        QMap<QString, QJsonObject> rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "library_peek");
            db.setDatabaseName(db_path());
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec("SELECT PATH, EXTEND FROM MEDIA"))
                    while (q.next())
                        rows.insert(q.value(0).toString(),
                                    QJsonDocument::fromJson(q.value(1).toString().toUtf8()).object());
            }
        }
        QSqlDatabase::removeDatabase("library_peek");
        return rows;
    }

    // What the program printed so far.
    QString output(QProcess* p) {
        m_output[p] += QString::fromUtf8(p->readAll());
        return m_output[p];
    }

    // Pids of the program's child processes (the mouse-hook program).
    static QList<qint64> children(qint64 pid) { return testkit::children_of(pid); }

private:
    static constexpr const char* kUpLine = "] default output:";
    static constexpr const char* kStartKeyLine = "] hotkey pressed: hotkey_start_or_stop_record";
    int m_runs_up = 0;
    QTemporaryDir m_home;
    QList<testkit::tied_process*> m_processes;
    QMap<QProcess*, QString> m_output;
    QString m_display;
};

// A record.db as the program keeps it: the settings row with that settings
// document and scheduled task, and `rows` library rows.
inline void seed_record_db(const QString& path, const QString& setting, const QString& timer_task = QString(),
                           int rows = 0) {
    QDir().mkpath(QFileInfo(path).path());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "seed");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE RECORD (USER_ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, RESERVED TEXT, "
                       "TIMER_TASK TEXT, VERSION TEXT, EXTEND TEXT)"));
        QVERIFY(q.exec("CREATE TABLE MEDIA (ID INTEGER PRIMARY KEY AUTOINCREMENT, PATH TEXT, EXTEND TEXT)"));
        QVERIFY(q.prepare("INSERT INTO RECORD VALUES ('admin', ?, '', ?, '', '')"));
        q.addBindValue(setting);
        q.addBindValue(timer_task.isNull() ? QString("") : timer_task);
        QVERIFY(q.exec());
        db.transaction();
        for (int i = 1; i <= rows; ++i) {
            q.prepare("INSERT INTO MEDIA (PATH, EXTEND) VALUES (?, ?)");
            q.addBindValue(QString("/home/u/Videos/Recording %1.mkv").arg(i));
            q.addBindValue(QString(R"({"type": 0, "size": "31.4 MB", "duration": "00:02:%1"})").arg(i % 60));
            QVERIFY(q.exec());
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase("seed");
}

// The settings document in the settings row of a record.db (empty when there is none).
inline QString stored_setting(const QString& path) {
    QString text;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("SELECT SETTING FROM RECORD WHERE USER_ID='admin'") && q.next())
                text = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("peek");
    return text;
}

// Ends the program as a session ending would and checks it went through its shutdown.
inline void terminate_cleanly(QProcess* p) {
    // A process that already ended has no id: kill(0) would end the test itself.
    QCOMPARE(p->state(), QProcess::Running);
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    QVERIFY2(p->waitForFinished(20000), "the program did not end after SIGTERM");
    QVERIFY2(p->exitStatus() == QProcess::NormalExit, qPrintable(QString("ended by signal %1").arg(p->exitCode())));
    QCOMPARE(p->exitCode(), 0);
}
