#pragma once
// What the tests that drive the real program share: xdotool, the program's
// windows by size, its start with the settings a test wants in a private home,
// and the clean-up of what it started. The test program enters a network
// namespace of its own first (the program takes port 10086).

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "record_config.h"
#include "sqlite.h"
#include "testkit/program_log.h"
#include "testkit/sandbox.h"
#include "testkit/tied_process.h"
#include "testkit/xdo.h"

namespace program_rig {

using testkit::children_of;
using testkit::window_geometry;
using testkit::xdotool;

class program {
public:
    // Tied: it never runs on after the test, however the test ends.
    testkit::tied_process process;
    qint64 pid = 0;

    // The program's mapped windows of that size.
    QStringList windows_of(QSize size) const {
        QStringList found;
        for (const QString& w : xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)})
                                    .split('\n', Qt::SkipEmptyParts))
            if (window_geometry(w).size() == size)
                found << w;
        return found;
    }
    // The first of them; empty when none.
    QString window_of(QSize size) const {
        const QStringList found = windows_of(size);
        return found.isEmpty() ? QString() : found.first();
    }
    QString main_window() const { return window_of(QSize(990, 590)); }
    // The folder the program logs into.
    static QString logs() { return testkit::sandboxHome() + "/.local/share/Rekora/logs"; }
    static void click(const QString& window, QPoint at) {
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(200);
        xdotool({"click", "1"});
        QTest::qWait(300);
    }

    // Writes the settings into the program's database, then starts it and waits for its main window.
    template <typename F>
    bool start(F settings) {
        const QString data = testkit::sandboxHome() + "/.local/share/Rekora";
        if (!QDir().mkpath(data) || !sqlite::instance()->connect_db(data + "/record.db"))
            return false;
        record_config* config = record_config::instance();
        config->read_db_settting();
        config->is_close_tip = false;
        config->click_close_state = 2;
        config->record_is_beep = true;
        config->record_is_cutdown = true;
        config->record_cutdown_time = 1;
        settings(config);
        config->write_db_setting();
        process.setProgram(testkit::appDir() + "/Rekora");
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start();
        if (!process.waitForStarted(10000))
            return false;
        pid = process.processId();
        QElapsedTimer clock;
        clock.start();
        while (main_window().isEmpty() && clock.elapsed() < 20000)
            QTest::qWait(200);
        // The hotkeys are registered a moment after the window is set up.
        const auto taken = [this] { return testkit::hotkey_taken(logs(), pid, "hotkey_start_or_stop_record"); };
        while (!taken() && clock.elapsed() < 30000)
            QTest::qWait(100);
        return !main_window().isEmpty() && taken();
    }

    bool quit() {
        const QString window = main_window();
        if (window.isEmpty())
            return false;
        xdotool({"windowactivate", "--sync", window});
        xdotool({"key", "alt+F4"});
        return process.waitForFinished(20000) && process.exitCode() == 0;
    }

    // Ends the program and everything this test started but the processes to keep.
    void kill_all(const QList<qint64>& keep) {
        if (process.state() != QProcess::NotRunning) {
            const QList<qint64> started = children_of(pid);
            process.kill();
            process.waitForFinished(5000);
            for (qint64 p : started)
                ::kill(pid_t(p), SIGKILL);
        }
        for (qint64 p : children_of(getpid()))
            if (!keep.contains(p))
                ::kill(pid_t(p), SIGKILL);
    }
};

// What the screen shows, as a user sees it: the root window of the test display.
inline QImage root_image() {
    QProcess grab;
    grab.start("import", {"-window", "root", "png:-"});
    if (!grab.waitForFinished(20000)) {
        grab.kill();
        grab.waitForFinished(3000);
        return QImage();
    }
    return QImage::fromData(grab.readAllStandardOutput(), "PNG");
}

// The files of a folder, by name.
inline QStringList files_in(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The one file the folder holds beyond those before; empty when none or more than one.
inline QString added_file(const QString& folder, const QStringList& before) {
    QStringList added = files_in(folder);
    for (const QString& name : before)
        added.removeAll(name);
    return added.size() == 1 ? folder + "/" + added.first() : QString();
}

}  // namespace program_rig

// main() of a test that starts the real program: a private home, a network
// namespace of its own, and the test as the reaper of what the program leaves.
#define REKORA_PROGRAM_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char* argv[]) {                                                               \
        testkit::enterSandbox(#TestObject);                                                          \
        if (unshare(CLONE_NEWNET) != 0 || QProcess::execute("ip", {"link", "set", "lo", "up"}) != 0) { \
            fprintf(stderr, "cannot enter a network namespace of its own (needs root)\n");         \
            return 1;                                                                                \
        }                                                                                            \
        prctl(PR_SET_CHILD_SUBREAPER, 1);                                                            \
        QCoreApplication app(argc, argv);                                                            \
        TestObject tc;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                   \
        return QTest::qExec(&tc, argc, argv);                                                        \
    }
