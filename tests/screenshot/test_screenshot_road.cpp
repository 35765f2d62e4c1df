// The screenshot road through the real program on the test display: the
// screenshot hotkey, a region dragged with the pointer, a rectangle drawn with
// the tool bar, then OK (file, library row, clipboard), Pin (a pinned window)
// and Esc (nothing); OK on a full disk and on a read-only folder (nothing
// filed, the picture on the clipboard, a notice). Runs in a network and a
// mount namespace of its own: the program takes the mouse-event port, and the
// disks are a small tmpfs and a read-only bind mount.

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <X11/Xlib.h>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>
#include <X11/keysym.h>

#include "testkit/desktop.h"
#include "testkit/disk.h"
#include "testkit/program_log.h"
#include "testkit/sandbox.h"
#include "testkit/xdo.h"

namespace {

QColor pattern_colour(int x, int y) { return QColor(x % 256, y % 256, (x / 256) * 12 + (y / 256) * 30 + 10); }

// A picture on the whole screen whose every pixel tells its place.
class pattern_window : public QWidget {
public:
    pattern_window() {
        setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        QImage image(size(), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, pattern_colour(x, y));
        m_image = image;
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

bool xdotool(const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }

void drag(QPoint from, QPoint to) {
    const QPoint mid = (from + to) / 2;
    xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1", "mousemove",
             QString::number(mid.x()), QString::number(mid.y()), "mousemove", QString::number(to.x()),
             QString::number(to.y()), "mouseup", "1"});
}

void click(QPoint at) { xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}); }

QImage screen_now() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// Until the drawing tool bar shows at that place (its dark panel above the first button).
void wait_for_tool_bar(QPoint top_left) {
    QTRY_COMPARE_WITH_TIMEOUT(screen_now().pixelColor(top_left + QPoint(20, 8)), QColor("#333333"), 5000);
    QTest::qWait(500);  // the window manager may still be stacking the newly mapped bar
}

bool dimmed_at(const QImage& screen, QPoint p) {
    const QColor c = screen.pixelColor(p), o = pattern_colour(p.x(), p.y());
    return qAbs(c.red() - o.red() * 135 / 255) <= 2 && qAbs(c.green() - o.green() * 135 / 255) <= 2;
}

// The shown windows of a process.
QList<unsigned long> windows_of(qint64 pid) {
    QList<unsigned long> out;
    for (const QString& line : testkit::xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)})
                                   .split('\n', Qt::SkipEmptyParts))
        out << line.trimmed().toULong();
    return out;
}

// Closes the first shown window of the process no larger than `limit`, as its
// close button would (WM_DELETE_WINDOW); false when there is none.
bool close_small_window(qint64 pid, QSize limit) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    bool closed = false;
    for (unsigned long window : windows_of(pid)) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.width > limit.width() ||
            attributes.height > limit.height() || attributes.width < 50)
            continue;
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = window;
        e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &e);
        XSync(display, False);
        closed = true;
        break;
    }
    XCloseDisplay(display);
    return closed;
}

QStringList pictures() {
    QStringList out;
    QDirIterator it(testkit::sandboxHome(), {"*.png"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains("/picture/"))
            out << path;
    }
    out.sort();
    return out;
}

QList<QJsonObject> media_rows(QStringList* paths) {
    QList<QJsonObject> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "road");
        QDirIterator it(testkit::sandboxHome(), {"record.db"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        if (it.hasNext())
            db.setDatabaseName(it.next());
        if (db.open()) {
            QSqlQuery query(db);
            query.exec("SELECT PATH, EXTEND FROM MEDIA");
            while (query.next()) {
                *paths << query.value(0).toString();
                rows << QJsonDocument::fromJson(query.value(1).toString().toUtf8()).object();
            }
        }
    }
    QSqlDatabase::removeDatabase("road");
    return rows;
}

}  // namespace

class test_screenshot_road : public QObject {
    Q_OBJECT
    QProcess m_program;
    pattern_window* m_pattern = nullptr;

    // Right of and below the main window, which shows again after a screenshot.
    const QPoint away{1500, 900};

    // Ctrl+Q, then the frozen screen shows dimmed.
    void open_overlay() {
        QVERIFY(xdotool({"key", "ctrl+q"}));
        QTRY_VERIFY_WITH_TIMEOUT(dimmed_at(screen_now(), away), 10000);
    }

private slots:
    void initTestCase() {
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(testkit::appDir() + "/Rekora", QStringList());
        QVERIFY(m_program.waitForStarted(10000));
        // The program's main window has registered its hotkeys by the time it
        // shows; asking earlier would hold Ctrl+Q for a moment and could make
        // the program's own registration fail.
        QDeadlineTimer started(60000);
        const auto main_window_shown = [this] {
            for (unsigned long w : windows_of(m_program.processId()))
                if (testkit::window_geometry(QString::number(w)).size() == QSize(990, 590))
                    return true;
            return false;
        };
        while (!main_window_shown() && m_program.state() == QProcess::Running && !started.hasExpired())
            QTest::qWait(200);
        QCOMPARE(m_program.state(), QProcess::Running);
        QVERIFY(main_window_shown());
        QTRY_VERIFY_WITH_TIMEOUT(testkit::hotkey_taken(testkit::sandboxHome() + "/.local/share/Rekora/logs",
                                                  m_program.processId(), "hotkey_screenshot"),
                                 20000);
        m_pattern = new pattern_window;
        m_pattern->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pattern));
        QTRY_VERIFY(screen_now().pixelColor(700, 500) == pattern_colour(700, 500));
    }

    void cleanupTestCase() {
        delete m_pattern;
        if (m_program.state() == QProcess::Running) {
            m_program.terminate();
            if (!m_program.waitForFinished(10000))
                m_program.kill();
            m_program.waitForFinished(5000);
        }
    }

    void ok_saves_copies_and_lists_the_marked_region() {
        const QImage before = screen_now();
        open_overlay();
        drag({400, 300}, {900, 700});  // the selection (400, 300) to (899, 699)
        // The tool bar sits 40 pixels right of the selection, 10 below its top;
        // the rectangle is its sixth button.
        wait_for_tool_bar({939, 310});
        click({939 + 20, 310 + 16 + 5 * 40 + 12});
        QTest::qWait(200);
        drag({500, 400}, {700, 550});
        QTest::qWait(200);
        click({857 + 16, 713 + 16});  // OK: 48 right of Cancel, under the selection's right end

        QTRY_COMPARE_WITH_TIMEOUT(pictures().size(), 1, 10000);
        const QString path = pictures().first();
        QImage saved;
        QTRY_VERIFY_WITH_TIMEOUT(saved.load(path) && !saved.isNull(), 5000);
        saved = saved.convertToFormat(QImage::Format_RGB32);
        // The whole selection, as the pin has it.
        QCOMPARE(saved.size(), QSize(500, 400));
        int marked = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x)
                marked += saved.pixelColor(x, y) != before.pixelColor(400 + x, 300 + y);
        // Only the rectangle's outline (3 pixels wide) differs from the screen:
        // nothing of the selection's frame or handles is in the picture.
        QVERIFY2(marked > 1500 && marked < 3500, qPrintable(QString::number(marked)));
        const QColor edge = saved.pixelColor(600 - 400, 400 - 300);
        QVERIFY2(qAbs(edge.red() - 0xF1) < 10 && qAbs(edge.green() - 0x4B) < 10, qPrintable(edge.name()));
        QCOMPARE(saved.pixelColor(600 - 400, 475 - 300), before.pixelColor(600, 475));

        QStringList paths;
        const QList<QJsonObject> rows = media_rows(&paths);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(paths.first(), path);
        QCOMPARE(rows.first().value("type").toInt(), 2);
        QVERIFY(!rows.first().value("size").toString().isEmpty());

        QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), saved,
                                  5000);
        // The confirmation box follows, over the main window; closing it answers it.
        bool answered = false;
        QTRY_VERIFY_WITH_TIMEOUT(answered || (answered = close_small_window(m_program.processId(), QSize(500, 400))),
                                 15000);
    }

    void pin_leaves_the_region_on_the_screen() {
        const QImage before = screen_now();
        open_overlay();
        drag({1100, 200}, {1400, 400});  // (1100, 200) to (1399, 399)
        wait_for_tool_bar({1439, 210});
        click({1439 + 20, 210 + 16 + 9 * 40 + 12});  // pin: the tenth button shown
        QTRY_COMPARE_WITH_TIMEOUT(pictures().size(), 2, 10000);
        // The pinned window holds the region inside its 15-pixel margin where it was.
        QTest::qWait(500);
        const QImage screen = screen_now();
        for (const QPoint& p : {QPoint(1100, 200), QPoint(1250, 300), QPoint(1399, 399)})
            QCOMPARE(screen.pixelColor(p), before.pixelColor(p));
        QVERIFY(!dimmed_at(screen, away));  // the overlay is gone
        // The margin shows what lies beneath, a little shadowed where composited.
        QVERIFY(testkit::near_colour(screen.pixelColor(1092, 192), before.pixelColor(1092, 192), 60));
        // A double click closes the pinned window.
        auto pinned_shown = [this] {
            for (unsigned long w : windows_of(m_program.processId()))
                if (testkit::window_geometry(QString::number(w)).size() == QSize(330, 230))
                    return true;
            return false;
        };
        QVERIFY(pinned_shown());
        xdotool({"mousemove", "1250", "300", "click", "--repeat", "2", "--delay", "80", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(!pinned_shown(), 5000);
    }

    void escape_leaves_nothing_behind() {
        const int files = pictures().size();
        QStringList paths;
        const int rows = media_rows(&paths).size();
        open_overlay();
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!dimmed_at(screen_now(), away), 5000);
        QTest::qWait(500);
        QCOMPARE(pictures().size(), files);
        paths.clear();
        QCOMPARE(media_rows(&paths).size(), rows);
        QCOMPARE(m_program.state(), QProcess::Running);
    }

    // Each screenshot freezes the screen of its own moment, also when the
    // one before left its picture's memory to be used again: a square shown
    // after the first overlay closed is in the second, and gone from the third.
    void each_screenshot_freezes_its_own_moment() {
        const QPoint inside(1750, 950);  // clear of the main window, which shows again after each
        open_overlay();
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!dimmed_at(screen_now(), away), 5000);
        QWidget square;
        square.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        square.setGeometry(QRect(inside - QPoint(100, 100), QSize(200, 200)));
        square.setStyleSheet("background: #f0f0f0");
        square.setAutoFillBackground(true);
        square.show();
        QTRY_COMPARE_WITH_TIMEOUT(screen_now().pixelColor(inside), QColor("#f0f0f0"), 5000);
        open_overlay();
        const QColor frozen = screen_now().pixelColor(inside);
        QVERIFY2(qAbs(frozen.red() - 0xf0 * 135 / 255) <= 2, qPrintable(frozen.name()));
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!dimmed_at(screen_now(), away), 5000);
        square.hide();
        QTRY_COMPARE_WITH_TIMEOUT(screen_now().pixelColor(inside), pattern_colour(inside.x(), inside.y()), 5000);
        open_overlay();
        QVERIFY(dimmed_at(screen_now(), inside));
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!dimmed_at(screen_now(), away), 5000);
    }

    void ok_on_a_folder_that_refuses_keeps_the_picture_data() {
        QTest::addColumn<bool>("read_only");
        QTest::newRow("full disk") << false;
        QTest::newRow("read-only") << true;
    }
    void ok_on_a_folder_that_refuses_keeps_the_picture() {
        QFETCH(bool, read_only);
        const QString folder = testkit::sandboxHome() + "/.config/Rekora/picture";
        testkit::RefusingFolder refusing(folder, read_only ? testkit::RefusingFolder::ReadOnly
                                                           : testkit::RefusingFolder::FullDisk);
        QVERIFY(refusing.isReady());
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QStringList paths;
        const int rows = media_rows(&paths).size();
        QApplication::clipboard()->clear();
        open_overlay();
        drag({400, 300}, {900, 700});
        wait_for_tool_bar({939, 310});
        click({857 + 16, 713 + 16});  // OK
        // The region reaches the clipboard all the same.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->image().size(), QSize(500, 400), 10000);
        // The notice over the main window instead of the confirmation box; closing it answers it.
        bool answered = false;
        QTRY_VERIFY_WITH_TIMEOUT(answered || (answered = close_small_window(m_program.processId(), QSize(500, 400))),
                                 10000);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
        paths.clear();
        QCOMPARE(media_rows(&paths).size(), rows);
        QCOMPARE(m_program.state(), QProcess::Running);
    }
};

// Runs itself again inside a fresh network namespace with only the loopback up.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("REKORA_OWN_NETNS")) {
        qputenv("REKORA_OWN_NETNS", "1");
        std::vector<char*> args{const_cast<char*>("unshare"), const_cast<char*>("-n"), const_cast<char*>("sh"),
                                const_cast<char*>("-c"), const_cast<char*>("ip link set lo up && exec \"$0\" \"$@\"")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("unshare", args.data());
        qFatal("unshare could not run: %s", strerror(errno));
    }
    if (!testkit::enterPrivateMounts())
        return 1;
    testkit::enterSandbox("test_screenshot_road");
    QApplication app(argc, argv);
    test_screenshot_road tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "test_screenshot_road.moc"
