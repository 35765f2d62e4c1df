// The real program on the test display, driven as a user drives it: every
// tile opens its page, the screenshot hotkey works from the home page, and
// quitting leaves no process behind, the mouse-hook program included.
// Runs in a network namespace of its own (port 10086) and adopts whatever the
// program leaves behind, so a leftover process cannot hide.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "record_config.h"
#include "sqlite.h"
#include "testkit/sandbox.h"
#include "testkit/xdo.h"

namespace {

using testkit::children_of;
using testkit::window_geometry;
using testkit::xdotool;

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000))
        p.kill();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The program's windows now mapped, by X window id.
QStringList visible_windows(qint64 pid) {
    return xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)}).split('\n', Qt::SkipEmptyParts);
}

QString exe_of(qint64 pid) {
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void tiles_hotkey_and_quit();
    void webcam_tile();
    void one_title_bar_with_its_own_buttons();

private:
    void start_program();
    QString log_text() const;
    QString main_window() const;
    void click_in(const QString& window, QPoint at);
    void quit_and_check();

    QString m_data;
    QProcess m_program;
    qint64 m_pid = 0;
};

void EndToEndTest::initTestCase() {
    // The quit road of this test: no question, the stored choice is "Exit program".
    m_data = testkit::sandboxHome() + "/.local/share/Rekora";
    QVERIFY(QDir().mkpath(m_data));
    QVERIFY(sqlite::instance()->connect_db(m_data + "/record.db"));
    record_config* config = record_config::instance();
    config->read_db_settting();
    config->is_close_tip = false;
    config->click_close_state = 2;
    config->write_db_setting();
}

// A failed step leaves the program running: end it and whatever it started.
void EndToEndTest::cleanup() {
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

void EndToEndTest::start_program() {
    QDir(m_data + "/logs").removeRecursively();
    m_program.setProgram(testkit::appDir() + "/Rekora");
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start();
    QVERIFY(m_program.waitForStarted(10000));
    m_pid = m_program.processId();
    QTRY_VERIFY_WITH_TIMEOUT(!main_window().isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(log_text().contains("main window page: 0"), 10000);
}

QString EndToEndTest::log_text() const {
    QString text;
    for (const QFileInfo& f : QDir(m_data + "/logs").entryInfoList({"*.txt"}, QDir::Files)) {
        QFile file(f.filePath());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// The main window: the program's one mapped window of 990 x 590.
QString EndToEndTest::main_window() const {
    for (const QString& w : visible_windows(m_pid))
        if (window_geometry(w).size() == QSize(990, 590))
            return w;
    return QString();
}

void EndToEndTest::click_in(const QString& window, QPoint at) {
    xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y())});
    QTest::qWait(150);
    xdotool({"click", "1"});
}

void EndToEndTest::quit_and_check() {
    // The mouse-hook program runs by now (the deferred start-up step, 2 s in).
    QTRY_VERIFY_WITH_TIMEOUT(!children_of(m_pid).isEmpty(), 15000);
    bool hook_running = false;
    for (qint64 child : children_of(m_pid))
        hook_running |= exe_of(child).contains("SubProcess");
    QVERIFY(hook_running);

    const QString window = main_window();
    QVERIFY(!window.isEmpty());
    // Closed as a user closes it: the window manager's close key on the active window.
    xdotool({"windowactivate", "--sync", window});
    xdotool({"key", "alt+F4"});
    if (!m_program.waitForFinished(20000)) run("import", {"-window", "root", "/tmp/i18_e2e_fail.png"});
    QVERIFY2(m_program.state() == QProcess::NotRunning, "the program did not quit");
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
    // Orphans come to this process; none may be left.
    QTRY_COMPARE_WITH_TIMEOUT(children_of(getpid()), QList<qint64>{}, 5000);
}

void EndToEndTest::tiles_hotkey_and_quit() {
    start_program();
    const QString window = main_window();
    // Tile centres and the home entry, in the window's own pixels.
    const QPoint home(60, 84);
    struct tile {
        QPoint at;
        int page;
    };
    for (const tile& t : {tile{{234, 135}, 1}, tile{{438, 135}, 2}, tile{{642, 135}, 4}}) {
        click_in(window, t.at);
        QTRY_VERIFY_WITH_TIMEOUT(log_text().contains(QStringLiteral("main window page: %1").arg(t.page)), 5000);
        QCOMPARE(main_window(), window);
        const int homes = log_text().count("main window page: 0");
        click_in(window, home);
        QTRY_COMPARE_WITH_TIMEOUT(log_text().count("main window page: 0"), homes + 1, 5000);
    }

    // The screenshot hotkey on the home page opens the full-screen overlay; Escape closes it.
    QTest::qWait(300);
    xdotool({"key", "ctrl+q"});
    const auto overlay = [this] {
        for (const QString& w : visible_windows(m_pid))
            if (window_geometry(w).size() == QSize(1920, 1080))
                return w;
        return QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!overlay().isEmpty(), 5000);
    xdotool({"key", "Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(overlay().isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(main_window() == window, 5000);

    quit_and_check();
}

void EndToEndTest::webcam_tile() {
    start_program();
    const QString window = main_window();
    const QStringList before = visible_windows(m_pid);
    click_in(window, {846, 135});
    // The webcam window is a window of its own; the main window goes. (The
    // tray icon, which may have come before or after `before`, stays.)
    QTRY_VERIFY_WITH_TIMEOUT(main_window().isEmpty(), 5000);
    const auto webcam_window = [&] {
        for (const QString& w : visible_windows(m_pid))
            if (!before.contains(w) && window_geometry(w).size() == QSize(590, 590))
                return w;
        return QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!webcam_window().isEmpty(), 10000);
}

// The window manager draws no frame around the main window: its own title bar
// carries the minimise and close buttons, which work as the frame's would.
void EndToEndTest::one_title_bar_with_its_own_buttons() {
    start_program();
    const QString window = main_window();
    xdotool({"windowactivate", "--sync", window});
    // No frame around it: zero extents, or none at all where the window manager
    // (metacity) publishes extents only for the frames it draws.
    const QString extents = run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    QVERIFY2(extents == "_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0" ||
                 extents == "_NET_FRAME_EXTENTS:  not found.",
             qPrintable(extents));

    // On the screen, the bar's right end shows the two buttons' glyphs.
    const QPoint minimise(928, 18), close(962, 18);
    const QRect g = window_geometry(window);
    const QString shot = testkit::sandboxHome() + "/title_bar.png";
    run("import", {"-window", "root", "-crop", QStringLiteral("%1x48+%2+%3").arg(g.width()).arg(g.x()).arg(g.y()), shot});
    const QImage bar(shot);
    QCOMPARE(bar.size(), QSize(990, 48));
    const auto glyph = [&bar](QPoint centre) {
        int dark = 0;
        for (int y = centre.y() - 10; y <= centre.y() + 10; ++y)
            for (int x = centre.x() - 10; x <= centre.x() + 10; ++x)
                dark += qGray(bar.pixel(x, y)) < 160;
        return dark;
    };
    QVERIFY2(glyph(minimise) >= 8, qPrintable(QString::number(glyph(minimise))));
    QVERIFY2(glyph(close) >= 8, qPrintable(QString::number(glyph(close))));

    // Dragged by the bar's empty middle, the window follows the pointer. The
    // window manager names it active before the program, still busy starting,
    // has taken the focus; a press before that is the window manager's own.
    QTRY_COMPARE_WITH_TIMEOUT(xdotool({"getwindowfocus"}), window, 20000);
    xdotool({"mousemove", "--window", window, "500", "18"});
    xdotool({"mousedown", "1"});
    for (int i = 0; i < 10; ++i) {
        xdotool({"mousemove_relative", "--", "-12", "8"});
        QTest::qWait(20);
    }
    xdotool({"mouseup", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(window_geometry(window).topLeft(), g.topLeft() + QPoint(-120, 80), 5000);

    click_in(window, minimise);
    QTRY_VERIFY_WITH_TIMEOUT(run("xprop", {"-id", window, "WM_STATE"}).contains("Iconic"), 5000);
    xdotool({"windowactivate", "--sync", window});
    QTRY_VERIFY_WITH_TIMEOUT(run("xprop", {"-id", window, "WM_STATE"}).contains("Normal"), 5000);

    // The stored close choice of this test is "Exit program".
    click_in(window, close);
    QVERIFY2(m_program.waitForFinished(20000), "the close button did not end the program");
    QCOMPARE(m_program.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(children_of(getpid()), QList<qint64>{}, 5000);
}

int main(int argc, char* argv[]) {
    testkit::enterSandbox("EndToEndTest");
    // Port 10086 of this namespace is ours alone.
    if (unshare(CLONE_NEWNET) != 0 || QProcess::execute("ip", {"link", "set", "lo", "up"}) != 0) {
        fprintf(stderr, "cannot enter a network namespace of its own (needs root)\n");
        return 1;
    }
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    QCoreApplication app(argc, argv);
    EndToEndTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_end_to_end.moc"
