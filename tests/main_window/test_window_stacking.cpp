// Where the program's windows lie and who has the keyboard, through the real
// program on the real screen, with another program's window on it: the X
// server's stacking of the root's children, _NET_ACTIVE_WINDOW and
// _NET_CLIENT_LIST as the window manager keeps them, and the screen's pixels.
// The screen page's region frame marks the region on the desktop, under the
// program's windows; its move button, the Task Scheduler's "?" bubble and the
// screenshot overlay leave the keyboard where it was; the home page's
// Screenshot tile acts on the release; a screenshot waits for the screen drawn
// without the main window; the overlay shows one cursor; the
// collapsed control bar forgets the tooltip of the button that slid away; a
// window hidden while the window manager is slow to map it stays hidden.
// Runs in a network namespace of its own (the program takes the mouse-event port).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include "record_config.h"
#include "record_music/program_rig.h"
#include "webcam_display.h"
#include "testkit/desktop.h"
#include "testkit/sandbox.h"
#include "testkit/xdo.h"

namespace {

using testkit::near_colour;
using testkit::screen_image;
using testkit::wait_for_screen;
using testkit::window_geometry;
using testkit::xdotool;

const QColor frame_orange("#FF7D38");
const QSize main_size(990, 590), handle_size(12, 12), move_button_size(40, 40);
const QPoint main_place(700, 30);     // the main window, over the region's right edge
const QPoint other_place(150, 640);   // the other program, under the region
const QRect region(0, 0, 800, 600);   // the region the test types into the screen card

Display* display() {
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

unsigned long id_of(const QString& window) { return window.toULong(); }

// The root's children that are on the screen, bottom to top.
QList<unsigned long> stacking() {
    Display* d = display();
    XSync(d, False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    QList<unsigned long> out;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return out;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable)
            out << children[i];
    }
    if (children)
        XFree(children);
    return out;
}

// The root's child that holds the window (the window manager's frame, or itself).
unsigned long top_of(unsigned long window) {
    Display* d = display();
    for (int depth = 0; depth < 16; ++depth) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, window, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
    return 0;
}

bool viewable(unsigned long window) {
    XWindowAttributes a;
    XSync(display(), False);
    return XGetWindowAttributes(display(), window, &a) && a.map_state == IsViewable;
}

// A property of 32-bit words (windows, atoms) of the window.
QList<unsigned long> words_of(unsigned long window, const char* property, Atom kind) {
    Display* d = display();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QList<unsigned long> out;
    if (XGetWindowProperty(d, window, XInternAtom(d, property, False), 0, 4096, False, kind, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        for (unsigned long i = 0; i < count; ++i)
            out << reinterpret_cast<unsigned long*>(data)[i];
        XFree(data);
    }
    return out;
}

QList<unsigned long> root_windows(const char* property) {
    return words_of(DefaultRootWindow(display()), property, XA_WINDOW);
}

// Whether a window is no task of its own: out of the window manager's hands,
// or (metacity, where the frame's pieces are managed) out of the task bar.
bool no_task(unsigned long window) {
    if (!root_windows("_NET_CLIENT_LIST").contains(window))
        return true;
    return qgetenv("REKORA_WM") == "metacity" &&
           words_of(window, "_NET_WM_STATE", XA_ATOM).contains(XInternAtom(display(), "_NET_WM_STATE_SKIP_TASKBAR", False));
}

unsigned long active_window() { return root_windows("_NET_ACTIVE_WINDOW").value(0); }

// The pointer's picture now, as the X server draws it.
QImage cursor_image() {
    XFixesCursorImage* c = XFixesGetCursorImage(display());
    if (!c)
        return QImage();
    QImage image(c->width, c->height, QImage::Format_ARGB32);
    for (int y = 0; y < c->height; ++y)
        for (int x = 0; x < c->width; ++x)
            image.setPixel(x, y, uint(c->pixels[y * c->width + x]));
    XFree(c);
    return image;
}

// Asks the window manager to turn the window's full-screen state on or off.
void set_full_screen(unsigned long window, bool on) {
    Display* d = display();
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = on ? 1 : 0;
    e.xclient.data.l[1] = long(XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
    e.xclient.data.l[3] = 2;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
}

// A process of the desktop beside this test, started by the same desktop
// script, with one of those names; 0 when there is none.
qint64 desktop_process(const QStringList& names) {
    for (qint64 pid : testkit::children_of(getppid())) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.open(QIODevice::ReadOnly) && names.contains(QString::fromLatin1(comm.readAll()).trimmed()))
            return pid;
    }
    return 0;
}

qint64 window_manager() { return desktop_process({"jwm", "openbox", "metacity"}); }

// What draws the screen where a compositing manager does: xcompmgr, or
// metacity, which composites by itself; 0 where the X server draws it.
qint64 compositor() {
    if (const qint64 xcompmgr = desktop_process({"xcompmgr"}))
        return xcompmgr;
    return qgetenv("REKORA_WM") == "metacity" ? desktop_process({"metacity"}) : 0;
}

// What a loaded machine may take for a step the program must make: a bound
// only for a program that never makes it.
constexpr int step_ms = 30000;

// The control bar's pause and stop buttons take clicks from now on.
const QRegularExpression bar_ready("\\] control bar: pause and stop take clicks$");

// Share of the rectangle's pixels (every 8th) above that grey level.
double lit_share(const QImage& image, const QRect& r, int level = 40) {
    int lit = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); y += 8)
        for (int x = r.left(); x <= r.right(); x += 8, ++all)
            lit += qGray(image.pixel(x, y)) > level;
    return all ? double(lit) / all : 0;
}

// How many of `windows` lie above `over` in the stacking (none when it is not on the screen).
int above(const QList<unsigned long>& windows, unsigned long over) {
    const QList<unsigned long> stack = stacking();
    const int at = stack.indexOf(top_of(over));
    int count = 0;
    for (unsigned long w : windows)
        count += at >= 0 && stack.indexOf(top_of(w)) > at;
    return count;
}

}  // namespace

class test_window_stacking : public QObject {
    Q_OBJECT
    program_rig::program m_program;
    testkit::other_program m_other;
    QString m_main;

    QStringList program_windows() const {
        return xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program.pid)})
            .split('\n', Qt::SkipEmptyParts);
    }
    QStringList windows_of(QSize size) const { return m_program.windows_of(size); }
    QString window_of(QSize size) const { return m_program.window_of(size); }
    // The region frame's pieces on the screen: eight handles, the move button, the line.
    QList<unsigned long> frame_windows() const {
        QList<unsigned long> out;
        for (const QString& w : program_windows()) {
            const QSize s = window_geometry(w).size();
            const bool line = qAbs(s.width() - region.width()) <= 3 && qAbs(s.height() - region.height()) <= 3;
            if (s == handle_size || s == move_button_size || line)
                out << id_of(w);
        }
        return out;
    }
    void click_in_main(QPoint at) {
        const QPoint p = window_geometry(m_main).topLeft() + at;
        testkit::move_to(p);
        QTest::qWait(150);
        xdotool({"click", "1"});
    }
    // The window manager names the main window active before the program has
    // taken the keyboard: keys and clicks wait for both.
    void activate_main() {
        xdotool({"windowactivate", m_main});
        QTRY_COMPARE_WITH_TIMEOUT(active_window(), id_of(m_main), step_ms);
        QTRY_COMPARE_WITH_TIMEOUT(xdotool({"getwindowfocus"}), m_main, step_ms);
    }
    QString overlay() const { return window_of(QSize(1920, 1080)); }
    // The screenshot overlay on the screen, holding the keyboard as the program
    // logs it: keys reach it from now on.
    bool overlay_takes_keys(QString* shown = nullptr) const {
        QString w;
        const bool up = QTest::qWaitFor(
            [&] {
                return !(w = overlay()).isEmpty() &&
                       !testkit::logged_at(program_rig::program::logs(), m_program.pid,
                                          QRegularExpression("\\] keyboard held for window " + w + "$"))
                            .isEmpty();
            },
            step_ms);
        if (shown)
            *shown = w;
        return up;
    }
    void close_overlay() {
        QVERIFY2(overlay_takes_keys(), "no overlay with the keyboard");
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(overlay().isEmpty(), step_ms);
        QTRY_VERIFY_WITH_TIMEOUT(viewable(id_of(m_main)), step_ms);
    }
    // The start and stop key, pressed again when the program shows no sign of it.
    bool press_start_key() const {
        return testkit::press_hotkey(program_rig::program::logs(), m_program.pid, "F7", "hotkey_start_or_stop_record");
    }
    bool press_screenshot_key() const {
        return testkit::press_hotkey(program_rig::program::logs(), m_program.pid, "ctrl+q", "hotkey_screenshot");
    }
    // The screen card's size fields: the region as the test wants it.
    void type_region() {
        for (const auto& field : {std::make_pair(QPoint(198, 173), region.width()),
                                  std::make_pair(QPoint(270, 173), region.height())}) {
            click_in_main(field.first);
            xdotool({"key", "ctrl+a"});
            xdotool({"type", QString::number(field.second)});
            xdotool({"key", "Return"});
        }
        QTRY_COMPARE_WITH_TIMEOUT(windows_of(handle_size).size(), 8, step_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!window_of(move_button_size).isEmpty(), step_ms);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_program.start([](record_config* config) {
            config->capture_tool_messagebox = false;
            config->screenshot_is_hide = true;
            config->record_end_open_view = false;
            config->record_is_beep = false;
            config->record_is_cutdown = false;
            config->video_quality = "720P";
            config->language = testkit::test_language(config->language);
        }));
        // Asked of its log: a grab of the test's own would make the program's fail.
        QTRY_VERIFY_WITH_TIMEOUT(
            testkit::hotkey_taken(program_rig::program::logs(), m_program.pid, "hotkey_screenshot"), step_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!(m_main = window_of(main_size)).isEmpty(), step_ms);
        xdotool({"windowmove", "--sync", m_main, QString::number(main_place.x()), QString::number(main_place.y())});
        QVERIFY(testkit::window_settled(m_main));
        QVERIFY(m_other.start(testkit::band_picture(), other_place, testkit::sandboxHome()));
        QTRY_VERIFY_WITH_TIMEOUT(!m_other.client().isEmpty(), step_ms);
    }

    // A case that failed half-way leaves the next one the program at rest: no
    // overlay open, no recording running.
    void cleanup() {
        if (!QTest::currentTestFailed())
            return;
        if (!overlay().isEmpty()) {
            overlay_takes_keys();
            xdotool({"key", "Escape"});
            QTRY_VERIFY2_WITH_TIMEOUT(overlay().isEmpty(), "the overlay left open", step_ms);
        }
        const auto bar = [&] { return window_of(QSize(570, 70)) + window_of(QSize(100, 70)); };
        if (!bar().isEmpty()) {
            press_start_key();
            QTRY_VERIFY2_WITH_TIMEOUT(bar().isEmpty(), "the recording left running", step_ms);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(viewable(id_of(m_main)), "the main window left hidden", step_ms);
    }

    void cleanupTestCase() {
        m_other.stop();
        m_program.kill_all({});
    }

    // The home page's Screenshot tile: the press leaves everything as it is,
    // the release opens the overlay over a screen without the main window and
    // without anything the release could have opened; Escape closes it and the
    // main window has the keyboard again. Also where the compositing manager
    // is slow to draw the screen without the window (as on a loaded machine).
    void screenshot_tile_acts_on_its_release_data() {
        QTest::addColumn<int>("compositor_held_ms");
        QTest::newRow("as it comes") << 0;
        QTest::newRow("the compositor held up") << 600;
    }
    void screenshot_tile_acts_on_its_release() {
        QFETCH(int, compositor_held_ms);
        const qint64 drawer = compositor_held_ms ? compositor() : 0;
        if (compositor_held_ms && !drawer)
            QSKIP("the X server draws this desktop itself");
        activate_main();
        const QList<unsigned long> before = stacking();
        const QPoint tile = window_geometry(m_main).topLeft() + QPoint(224, 297);
        testkit::move_to(tile);
        QTest::qWait(150);
        xdotool({"mousedown", "1"});
        QTest::qWait(600);
        QVERIFY2(overlay().isEmpty(), "the overlay opened on the press");
        QVERIFY(viewable(id_of(m_main)));
        auto resume = qScopeGuard([drawer] {
            if (drawer)
                ::kill(pid_t(drawer), SIGCONT);
        });
        if (drawer) {
            ::kill(pid_t(drawer), SIGSTOP);
            QTimer::singleShot(compositor_held_ms, [drawer] { ::kill(pid_t(drawer), SIGCONT); });
        }
        xdotool({"mouseup", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(!overlay().isEmpty(), step_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!viewable(id_of(m_main)), step_ms);
        QVERIFY2(overlay_takes_keys(), "the overlay without the keyboard");
        // The frozen screen, dimmed, shows the desktop where the main window was,
        // not its light page (which the overlay dims to a grey level of 135).
        const QRect main_area = QRect(main_place, main_size) & QRect(0, 0, 1920, 1080);
        QImage frozen;
        const bool gone =
            wait_for_screen([&](const QImage& i) { return lit_share(i, main_area, 110) < 0.2; }, step_ms, &frozen);
        testkit::keep_screen("screenshot_tile_overlay");
        QVERIFY2(gone,
                 qPrintable(QString("%1 of the main window's place lit").arg(lit_share(frozen, main_area, 110))));
        // Nothing of another client opened meanwhile (a desktop menu).
        const QStringList ours = program_windows();
        QStringList opened;
        for (unsigned long w : stacking())
            if (!before.contains(w) && !ours.contains(QString::number(w)) && top_of(id_of(m_other.window())) != w)
                opened << QString::number(w, 16);
        QVERIFY2(opened.isEmpty(), qPrintable("opened: " + opened.join(' ')));
        close_overlay();
        QTRY_COMPARE_WITH_TIMEOUT(active_window(), id_of(m_main), step_ms);
    }

    // The screen drawn late after the main window went (what draws it held
    // up, as on a loaded machine): the screenshot waits for the screen without
    // the main window, and its frozen picture shows the desktop there.
    void screenshot_waits_for_the_screen_drawn_without_the_main_window() {
        const qint64 painter = compositor();
        if (painter <= 0)
            QSKIP("the X server draws this desktop's screen itself, at once");
        activate_main();
        ::kill(pid_t(painter), SIGSTOP);
        auto resume = qScopeGuard([painter] { ::kill(pid_t(painter), SIGCONT); });
        xdotool({"key", "ctrl+q"});
        QTRY_VERIFY_WITH_TIMEOUT(!viewable(id_of(m_main)), 5000);
        // Held up until the overlay opens, or a second at most.
        QTest::qWaitFor([&] { return !overlay().isEmpty(); }, 1000);
        resume.dismiss();
        ::kill(pid_t(painter), SIGCONT);
        QTRY_VERIFY_WITH_TIMEOUT(!overlay().isEmpty(), 5000);
        const QRect main_area = QRect(main_place, main_size) & QRect(0, 0, 1920, 1080);
        QImage frozen;
        const bool gone =
            wait_for_screen([&](const QImage& i) { return lit_share(i, main_area, 110) < 0.2; }, 3000, &frozen);
        testkit::keep_screen("screenshot_after_a_late_screen");
        close_overlay();
        QVERIFY2(gone,
                 qPrintable(QString("%1 of the main window's place lit").arg(lit_share(frozen, main_area, 110))));
    }

    // Over the overlay the pointer is the arrow, as over the main window: the
    // overlay draws its own crosshair and cursor icon beside it.
    void one_cursor_over_the_screenshot_overlay() {
        // The arrow as Qt draws it here, over a window of the test's own.
        QWidget pad;
        pad.setCursor(Qt::ArrowCursor);
        pad.setGeometry(1700, 700, 120, 120);
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        testkit::move_to(pad.geometry().center());
        xdotool({"mousemove_relative", "1", "1"});
        QImage arrow;
        QTRY_VERIFY_WITH_TIMEOUT(!(arrow = cursor_image()).isNull() && arrow.size() != QSize(), step_ms);
        pad.hide();
        activate_main();
        QVERIFY(press_screenshot_key());
        QTRY_VERIFY_WITH_TIMEOUT(!overlay().isEmpty(), step_ms);
        testkit::move_to(QPoint(400, 400));
        xdotool({"mousemove_relative", "5", "5"});
        QImage over;
        const bool same = QTest::qWaitFor([&] { return (over = cursor_image()) == arrow; }, step_ms);
        close_overlay();
        QVERIFY2(same, qPrintable(QString("a %1 x %2 cursor over the overlay, not the %3 x %4 arrow")
                                      .arg(over.width())
                                      .arg(over.height())
                                      .arg(arrow.width())
                                      .arg(arrow.height())));
    }

    // After a screenshot the keyboard goes back to the window that had it.
    void screenshot_gives_the_keyboard_back_data() {
        QTest::addColumn<bool>("other_active");
        QTest::newRow("the main window") << false;
        QTest::newRow("another program") << true;
    }
    void screenshot_gives_the_keyboard_back() {
        QFETCH(bool, other_active);
        if (other_active) {
            m_other.activate();
            QTRY_COMPARE_WITH_TIMEOUT(active_window(), id_of(m_other.window()), step_ms);
        } else {
            activate_main();
        }
        const unsigned long had = active_window();
        QVERIFY(press_screenshot_key());
        close_overlay();
        QTRY_COMPARE_WITH_TIMEOUT(active_window(), had, step_ms);
        QTest::qWait(500);  // and it stays there
        QCOMPARE(active_window(), had);
    }

    // The region frame marks the region on the desktop: the main window and
    // what opens after the frame lie above it.
    void the_region_frame_lies_under_the_programs_windows() {
        activate_main();
        click_in_main(QPoint(234, 135));  // the Screen tile
        QTRY_COMPARE_WITH_TIMEOUT(windows_of(handle_size).size(), 8, step_ms);
        type_region();
        activate_main();
        QList<unsigned long> frame;
        QTRY_COMPARE_WITH_TIMEOUT((frame = frame_windows()).size(), 10, step_ms);
        QTRY_COMPARE_WITH_TIMEOUT(above(frame, id_of(m_main)), 0, step_ms);
        // The right edge's middle handle lies under the main window: the screen shows the window.
        const QPoint handle(region.right(), region.center().y());
        QVERIFY(QRect(main_place, main_size).contains(handle));
        QImage seen;
        QVERIFY2(wait_for_screen([&](const QImage& s) { return !near_colour(s.pixelColor(handle), frame_orange, 30); },
                                 step_ms, &seen),
                 qPrintable(seen.pixelColor(handle).name()));

        // The screenshot overlay, opened after it, covers it.
        QVERIFY(press_screenshot_key());
        QString shown;
        QVERIFY2(overlay_takes_keys(&shown), "no overlay with the keyboard");
        QTRY_COMPARE_WITH_TIMEOUT(above(frame_windows(), id_of(shown)), 0, step_ms);
        close_overlay();

        // So does the picture pinned from the overlay, over the frame's right edge.
        QVERIFY(press_screenshot_key());
        QVERIFY2(overlay_takes_keys(), "no overlay with the keyboard");
        const QRect selection(650, 150, 300, 300);
        testkit::drag_through({selection.topLeft(), selection.center(), selection.bottomRight()});
        const QPoint bar(selection.right() + 40, selection.top() + 10);
        QVERIFY(wait_for_screen([&](const QImage& i) { return near_colour(i.pixelColor(bar + QPoint(20, 6)), QColor("#333333"), 2); },
                                step_ms));
        const QStringList before_pin = program_windows();
        testkit::click_at(bar + QPoint(20, 16 + 40 * 9 + 12));  // the pin tool
        QString pin;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QString& w : program_windows())
                    if (!before_pin.contains(w) && window_geometry(w).contains(selection.center()))
                        pin = w;
                return !pin.isEmpty() && overlay().isEmpty();
            }(),
            step_ms);
        QTRY_COMPARE_WITH_TIMEOUT(above(frame_windows(), id_of(pin)), 0, step_ms);
        xdotool({"mousemove", QString::number(selection.center().x()), QString::number(selection.center().y()),
                 "click", "--repeat", "2", "--delay", "80", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(!viewable(id_of(pin)), step_ms);
        QTRY_VERIFY_WITH_TIMEOUT(viewable(id_of(m_main)), step_ms);

        // The Task Scheduler dialog, opened from the page, lies above it too.
        activate_main();
        click_in_main(QPoint(219, 475));
        QString dialog;
        QTRY_VERIFY_WITH_TIMEOUT(!(dialog = window_of(QSize(600, 582))).isEmpty(), step_ms);
        QTRY_COMPARE_WITH_TIMEOUT(above(frame_windows(), id_of(dialog)), 0, step_ms);
        const QRect d = window_geometry(dialog);
        testkit::click_at(d.topLeft() + QPoint(231, 517));  // Cancel
        QTRY_VERIFY_WITH_TIMEOUT(window_of(QSize(600, 582)).isEmpty(), step_ms);
    }

    // The frame's move button drags the region without taking the keyboard
    // from the program that has it, and is no task of its own.
    void the_move_button_leaves_the_keyboard_where_it_was() {
        const QString button = window_of(move_button_size);
        QVERIFY(!button.isEmpty());
        QVERIFY(no_task(id_of(button)));
        m_other.activate();
        QTRY_COMPARE_WITH_TIMEOUT(active_window(), id_of(m_other.window()), step_ms);
        const QRect before = window_geometry(button);
        testkit::drag_through({before.center(), before.center() + QPoint(30, 20), before.center() + QPoint(60, 40)});
        QTRY_VERIFY_WITH_TIMEOUT(window_geometry(button).topLeft() != before.topLeft(), step_ms);
        QTest::qWait(300);
        QCOMPARE(active_window(), id_of(m_other.window()));
        QVERIFY(no_task(id_of(button)));
    }

    // The Task Scheduler's "?" bubble shows beside the icon and leaves the
    // keyboard with the dialog.
    void the_task_schedulers_bubble_leaves_the_keyboard_where_it_was() {
        activate_main();
        click_in_main(QPoint(219, 475));
        QString dialog;
        QTRY_VERIFY_WITH_TIMEOUT(!(dialog = window_of(QSize(600, 582))).isEmpty(), step_ms);
        QTRY_VERIFY_WITH_TIMEOUT(active_window() != 0 && active_window() != id_of(m_other.window()), step_ms);
        QTest::qWait(500);
        const unsigned long had = active_window();
        const QStringList shown_before = program_windows();
        const QRect d = window_geometry(dialog);
        testkit::move_to(d.topLeft() + QPoint(184, 96));
        xdotool({"mousemove_relative", "1", "0"});
        QString bubble;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QString& w : program_windows())
                    if (!shown_before.contains(w))
                        bubble = w;
                return !bubble.isEmpty();
            }(),
            step_ms);
        QTest::qWait(500);
        QCOMPARE(active_window(), had);
        QVERIFY(!root_windows("_NET_CLIENT_LIST").contains(id_of(bubble)));
        testkit::click_at(d.topLeft() + QPoint(231, 517));  // Cancel
        QTRY_VERIFY_WITH_TIMEOUT(window_of(QSize(600, 582)).isEmpty(), step_ms);
    }

    // The collapsed control bar, expanded under a pointer that then stands
    // still, leaves no tooltip where the collapsed pause button was. (The
    // button that slides under the pointer shows its own: the pause button's
    // is told by its window, found first on the expanded bar.)
    void the_expanded_control_bar_forgets_the_tooltip_of_the_button_that_slid_away() {
        activate_main();
        const int ready = testkit::logged_at(program_rig::program::logs(), m_program.pid, bar_ready).size();
        QVERIFY(press_start_key());
        QString bar;
        QTRY_VERIFY_WITH_TIMEOUT(!(bar = window_of(QSize(570, 70))).isEmpty(), testkit::recording_start_ms);
        // Its pause and stop buttons rest for a moment after the start.
        QTRY_VERIFY_WITH_TIMEOUT(
            testkit::logged_at(program_rig::program::logs(), m_program.pid, bar_ready).size() > ready, step_ms);
        QVERIFY(testkit::window_settled(bar));
        // While recording, the region's line lies above everything, the bar too.
        const QList<unsigned long> line = frame_windows();
        QCOMPARE(line.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(above(line, id_of(bar)), 1, step_ms);
        QCOMPARE(above(line, id_of(m_other.window())), 1);
        // The pause button's tooltip window, shown by the expanded bar.
        const QRect placed = window_geometry(bar);
        const QStringList without_tip = program_windows();
        testkit::move_to(placed.topLeft() + QPoint(15 + 16 + 16, 15 + 4 + 16));
        QString tip;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QString& w : program_windows())
                    if (!without_tip.contains(w) && window_geometry(w).height() < 40)
                        tip = w;
                return !tip.isEmpty();
            }(),
            step_ms);
        testkit::move_to(QPoint(1000, 300));
        QTRY_VERIFY_WITH_TIMEOUT(!viewable(id_of(tip)), step_ms);
        // From now on each showing of it is an event on the test's connection.
        XSelectInput(display(), id_of(tip), StructureNotifyMask);
        XSync(display(), False);
        // Whether it was mapped since the last forget (the test library asks more than once).
        bool tip_shown = false;
        const auto tip_mapped = [&] {
            XSync(display(), False);
            XEvent e;
            while (XCheckTypedWindowEvent(display(), id_of(tip), MapNotify, &e))
                tip_shown = true;
            return tip_shown;
        };
        // Dragged by its panel against the screen's right edge, it collapses there.
        const QPoint grip = placed.topLeft() + QPoint(15 + 170, 15 + 2);
        QList<QPoint> drag;
        for (int step = 0; step <= 10; ++step)
            drag << grip + QPoint(step * 110, 0);
        testkit::drag_through(drag);
        QTRY_COMPARE_WITH_TIMEOUT(window_geometry(bar).width(), 100, step_ms);
        QTRY_COMPARE_WITH_TIMEOUT(window_geometry(bar).left(), 1920 - 90, step_ms);
        testkit::move_to(QPoint(1000, 300));
        QVERIFY(testkit::window_settled(bar));
        tip_mapped();  // what the drag showed of it is not what is looked for
        tip_shown = false;
        // Onto the collapsed pause button: the bar expands, the button's tooltip shows.
        const QRect collapsed = window_geometry(bar);
        testkit::move_to(collapsed.topLeft() + QPoint(15 + 1 + 16, 15 + 4 + 16));
        QTRY_VERIFY2_WITH_TIMEOUT(tip_mapped(), "the collapsed pause button showed no tooltip", step_ms);
        QTRY_COMPARE_WITH_TIMEOUT(window_geometry(bar).width(), 570, step_ms);
        QVERIFY(testkit::window_settled(bar));
        QTRY_VERIFY2_WITH_TIMEOUT(!viewable(id_of(tip)), "the pause button's tooltip stayed", step_ms);
        XSelectInput(display(), id_of(tip), NoEventMask);
        QVERIFY(press_start_key());
        QTRY_VERIFY_WITH_TIMEOUT(window_of(QSize(570, 70)).isEmpty(), step_ms);
        QTRY_VERIFY_WITH_TIMEOUT(viewable(id_of(m_main)), step_ms);
    }

    // The webcam overlay over the screen page stays above another program's
    // full-screen window when the main window goes and that window is active.
    void the_webcam_overlay_stays_above_a_full_screen_window() {
        QWidget stand_in;  // the main window, active while the overlay shows
        stand_in.setGeometry(300, 200, 400, 300);
        stand_in.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stand_in));
        webcam_display overlay(true, nullptr);
        overlay.resize(320, 180);
        overlay.move(1500, 800);
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        set_full_screen(id_of(m_other.window()), true);
        QTRY_COMPARE_WITH_TIMEOUT(window_geometry(m_other.window()).size(), QSize(1920, 1080), step_ms);
        xdotool({"windowactivate", "--sync", QString::number(stand_in.winId())});
        QTest::qWait(300);
        const unsigned long overlay_window = overlay.winId();
        QTRY_VERIFY_WITH_TIMEOUT(above({overlay_window}, id_of(m_other.window())) == 1, step_ms);
        const QPoint middle = overlay.geometry().center();
        const QColor shown = screen_image().pixelColor(middle);
        stand_in.hide();
        m_other.activate();  // as the window manager hands it the keyboard
        QTRY_COMPARE_WITH_TIMEOUT(active_window(), id_of(m_other.window()), step_ms);
        QTest::qWait(500);
        QCOMPARE(above({overlay_window}, id_of(m_other.window())), 1);
        QVERIFY(wait_for_screen([&](const QImage& s) { return near_colour(s.pixelColor(middle), shown, 3); }, step_ms));
        set_full_screen(id_of(m_other.window()), false);
        QTRY_VERIFY_WITH_TIMEOUT(window_geometry(m_other.window()).width() < 1920, step_ms);
    }

    // The main window shown again (a screenshot ends) and hidden again at once
    // (the next screenshot) while the window manager is held up, as on a
    // loaded machine, and has yet to map it: once the window manager catches
    // up the window stays off the screen, and when it comes back after the
    // screenshot it shows its page. Round after round. (Keys only: a click
    // would wait for the window manager's own grab of the button.)
    void a_window_hidden_before_the_window_manager_mapped_it_stays_hidden() {
        const qint64 wm = window_manager();
        QVERIFY(wm > 0);
        for (int round = 0; round < 4; ++round) {
            activate_main();
            QVERIFY(press_screenshot_key());
            QVERIFY2(overlay_takes_keys(), qPrintable(QString("round %1: no overlay with the keyboard").arg(round)));
            ::kill(pid_t(wm), SIGSTOP);
            auto resume = qScopeGuard([wm] { ::kill(pid_t(wm), SIGCONT); });
            // The first overlay closes (the main window is asked back), the
            // second opens (it is hidden again): in this order, one client's events.
            xdotool({"key", "Escape"});
            QTRY_VERIFY_WITH_TIMEOUT(overlay().isEmpty(), step_ms);
            QVERIFY(press_screenshot_key());
            QTRY_VERIFY_WITH_TIMEOUT(!overlay().isEmpty(), step_ms);
            resume.dismiss();
            ::kill(pid_t(wm), SIGCONT);
            // A round trip through the window manager that leaves the keyboard with the overlay.
            m_other.move_frame(other_place + QPoint(round % 2 ? 0 : 4, 0));
            for (int look = 0; look < 20; ++look) {
                QVERIFY2(!viewable(id_of(m_main)),
                         qPrintable(QString("round %1: the hidden main window on the screen").arg(round)));
                QTest::qWait(50);
            }
            QVERIFY2(overlay_takes_keys(), qPrintable(QString("round %1: the second overlay without the keyboard").arg(round)));
            xdotool({"key", "Escape"});
            QTRY_VERIFY_WITH_TIMEOUT(overlay().isEmpty(), step_ms);
            QTRY_VERIFY_WITH_TIMEOUT(viewable(id_of(m_main)), step_ms);
            activate_main();
            const QRect place = window_geometry(m_main) & QRect(0, 0, 1920, 1080);
            QImage seen;
            QVERIFY2(wait_for_screen([&](const QImage& s) { return lit_share(s, place) > 0.9; }, step_ms, &seen),
                     qPrintable(QString("round %1: the main window shows %2 of its page")
                                    .arg(round)
                                    .arg(lit_share(seen, place))));
        }
    }
};

REKORA_OWN_NETWORK_TEST_MAIN(test_window_stacking)

#include "test_window_stacking.moc"
