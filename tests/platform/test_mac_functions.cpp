// The system functions on Linux: starting at login as an XDG autostart entry,
// the single-instance guard on a socket of the user's own, and process checks.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <signal.h>

#include "mac_login_item.h"
#include "mac_permission.h"
#include "mac_window.h"
#include "testkit/sandbox.h"

namespace {

// The path is worked out again on each call, so the helper and the functions under test agree on
// the folder as long as they run in the same environment.
QString autostart_dir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

// The Exec text goes in exactly as given, without quotes, so a caller can append arguments to a
// path. If the file can't be opened, QVERIFY fails the test but returns only from this helper. The
// file is closed when the function returns, so the entry is on disk before the next call looks for
// it.
void write_entry(const QString& name, const QString& exec) {
    QDir().mkpath(autostart_dir());
    QFile f(autostart_dir() + "/" + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(("[Desktop Entry]\nType=Application\nName=x\nExec=" + exec + "\n").toUtf8());
}

}  // namespace

// The slots run in the order they are declared, and the first one prepares the runtime folder that
// the probes use later. That folder belongs to the test object, so the copies started in one test
// share it and can find each other's socket.
class test_mac_functions : public QObject {
    Q_OBJECT
    QTemporaryDir runtime;

    // Runs the probe with a runtime folder of the test's own; returns its first line.
    QString probe(QProcess& p, const QStringList& args = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(testkit::appDir() + "/single_app_probe", args);
        // Failures come back as text because QVERIFY cannot be used in a function that returns a
        // value. The caller's QCOMPARE then shows the text in place of the expected answer.
        if (!p.waitForStarted(5000)) return "not started";
        // The answer may already be buffered when the start is confirmed. Waiting for new data
        // without this look first could then run into the timeout.
        if (!p.canReadLine() && !p.waitForReadyRead(10000)) return "no answer";
        return QString::fromUtf8(p.readLine()).trimmed();
    }

private slots:
    void the_sandbox_is_in_use() {
        // The next test writes and deletes files in this folder, so it has to lie inside the
        // sandbox and not in the user's real configuration.
        QVERIFY(autostart_dir().startsWith(testkit::sandboxHome()));
        QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner));
    }

    void login_item_appears_and_disappears() {
        const QString entry = autostart_dir() + "/Rekora.desktop";
        // A leftover entry would let the checks below pass without addToLoginItems() having
        // written anything.
        QVERIFY(!QFile::exists(entry));
        addToLoginItems();
        addToLoginItems();  // a second call leaves one entry, not two
        QFile f(entry);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        f.close();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        // The quotes keep a program path with spaces together as one argument. The surrounding
        // line breaks make sure the line holds nothing else.
        QVERIFY2(text.contains("\nExec=\"" + QCoreApplication::applicationFilePath() + "\"\n"), qPrintable(text));
        QCOMPARE(QDir(autostart_dir()).entryList({"*.desktop"}).size(), 1);

        // Another entry that starts this program goes too; a foreign one stays.
        write_entry("rekora-old.desktop", QCoreApplication::applicationFilePath() + " --minimized");
        write_entry("other.desktop", "/usr/bin/true");
        deleteAppFromLoginItem();
        // Two of three entries must go. The old one has a different file name, no quotes and an
        // extra argument, so matching on the file name or on the whole Exec line would miss it.
        QCOMPARE(QDir(autostart_dir()).entryList({"*.desktop"}), QStringList{"other.desktop"});
        deleteAppFromLoginItem();  // nothing left to remove is no failure
    }

    void a_second_copy_finds_the_first() {
        QProcess first, second, third;
        QCOMPARE(probe(first, {"--hold"}), QString("first"));
        // probe() has already taken the first line, so this reads the second one, the path of the
        // socket.
        const QString socket = QString::fromUtf8(first.readLine()).trimmed();
        QVERIFY2(socket.startsWith(runtime.path() + "/"), qPrintable(socket));
        // Only the user may connect.
        QCOMPARE(QFileInfo(socket).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                    QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());

        QCOMPARE(probe(second, {"some/file.mp4"}), QString("running"));
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitCode(), 0);

        // A first copy that dies without cleaning up leaves its socket behind.
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(5000));
        // This is the condition for the next step: a stale socket file must really be there when
        // the third copy starts. That copy must still answer "first", so the file's existence
        // alone must not count as a running program.
        QVERIFY(QFile::exists(socket));
        QCOMPARE(probe(third, {"--hold"}), QString("first"));
        third.kill();
        QVERIFY(third.waitForFinished(5000));
    }

    void process_checks() {
        QVERIFY(isProcessRunning(int(QCoreApplication::applicationPid())));
        QVERIFY(isProcessRunning(1));  // another user's process still runs
        QVERIFY(!isProcessRunning(0));  // not "my process group"
        // For kill(), -1 addresses all processes the caller may signal, so a check that passed it
        // on would find something running.
        QVERIFY(!isProcessRunning(-1));
        QProcess gone;
        gone.start("true", QStringList());
        // Waiting also reaps the child. Until then an ended process keeps its entry in the process
        // table.
        QVERIFY(gone.waitForFinished(5000));
        const int pid = int(gone.processId());
        QVERIFY(pid == 0 || !isProcessRunning(pid));
    }

    void window_functions_find_the_test_window() {
        QWidget w;
        // The process id keeps the title apart from windows that other runs may have on the same
        // display.
        const QString title = QString("rekora probe %1").arg(QCoreApplication::applicationPid());
        w.setWindowTitle(title);
        w.setGeometry(150, 160, 320, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int pid = int(QCoreApplication::applicationPid());
        // Each call fetches the window list afresh, which lets the QTRY macros below poll it. When
        // the window is not listed, the result is a default entry with an empty title.
        auto mine = [&] {
            for (const mac_window_entry& e : mac_on_screen_windows())
                if (e.title == title) return e;
            return mac_window_entry{};
        };
        QTRY_COMPARE(mine().title, title);
        QCOMPARE(mine().pid, pid);
        QTRY_COMPARE(mine().bounds, w.geometry());
        QCOMPARE(mine().id, quint32(w.winId()));
        QVERIFY(!mine().executable.isEmpty());
        QCOMPARE(QString::fromUtf8(getExecutableNameForProcessID(pid)), mine().executable);
        QCOMPARE(QString::fromUtf8(getExecutableNameForProcessID(0)), QString());
        QVERIFY(!isWindowActiveorProcessID(pid));

        // The window id itself is passed in the pointer argument, not the address of a variable
        // that holds it.
        macFramelessWindowHint(reinterpret_cast<void*>(w.winId()));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        // Qt hides a widget when its window flags change, so it has to be shown again to pass
        // here.
        QVERIFY(w.isVisible());

        // A minimised program has no window on screen, so no name.
        w.showMinimized();
        // Minimising takes effect some time after the call, so the wait for the window to leave
        // the list must come before the name lookup.
        QTRY_COMPARE(mine().title, QString());
        QCOMPARE(QString::fromUtf8(getExecutableNameForProcessID(pid)), QString());
    }
};

REKORA_TEST_MAIN(test_mac_functions)
#include "test_mac_functions.moc"
