/*
 * Drives and observes a live X11 desktop for the tests. Pictures of the root window feed the
 * waiting and pixel-counting helpers, while X requests on separate connections answer what pixels
 * can't: which windows are mapped, which keys are grabbed, whether a compositor runs. Pointer and
 * window actions go through xdotool, so they reach programs by way of the X server. other_program
 * keeps the window id found by start(), and its later calls work on that id until stop() clears
 * it.
 */
#include "testkit/desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <QPainter>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <sched.h>
#include <sys/prctl.h>

#include "testkit/xdo.h"

namespace testkit {

const QColor red_band(241, 32, 32), blue_band(32, 96, 192), green_band(32, 192, 64);

// The bands fill all 600 rows (150 + 300 + 150), so nothing is left of the uninitialised memory a
// new QImage starts with.
QImage band_picture() {
    QImage picture(900, 600, QImage::Format_RGB32);
    QPainter p(&picture);
    p.fillRect(0, 0, 900, 150, red_band);
    p.fillRect(0, 150, 900, 300, blue_band);
    p.fillRect(0, 450, 900, 150, green_band);
    return picture;
}

// Gives a null image when there is no primary screen. The fixed RGB32 format lets callers compare
// two pictures and read their pixels in one way.
QImage screen_image() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

void keep_screen(const QString& name) {
    const QString folder = qEnvironmentVariable("REKORA_SCREENS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    screen_image().save(folder + "/" + name + ".png");
}

// The fallback also serves when the variable is set to something that is not a whole number.
int test_language(int fallback) {
    bool ok = false;
    const int language = qEnvironmentVariableIntValue("REKORA_TEST_LANGUAGE", &ok);
    return ok ? language : fallback;
}

// The screen is looked at before the deadline is tested, so even a timeout of 0 gets one look, and
// *last is the very picture that decided the result.
bool wait_for_screen(const std::function<bool(const QImage&)>& holds, int timeout_ms, QImage* last) {
    QDeadlineTimer deadline(timeout_ms);
    for (;;) {
        const QImage image = screen_image();
        if (last)
            *last = image;
        if (holds(image))
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
}

bool window_viewable(const QString& window) {
    // Through xcb: a window gone meanwhile is an answer, not a fatal error.
    static xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // The connection is static: made on the first call and shared by the later ones.
    if (!c || xcb_connection_has_error(c) || window.isEmpty())
        return false;
    // The id is parsed as decimal. For a window that no longer exists the reply is null, which
    // gives false below, and free() accepts null.
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, xcb_window_t(window.toULong())), nullptr);
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return viewable;
}

// When the connection fails the object still exists, but wait_for() then returns 0 after one pass.
// xcb_connect never returns null, so the destructor can disconnect in either case.
map_watch::map_watch() : m_connection(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(m_connection))
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that once it returns the server reports every map to this connection.
    std::free(xcb_request_check(m_connection,
                                xcb_change_window_attributes_checked(m_connection, root, XCB_CW_EVENT_MASK, &mask)));
}

map_watch::~map_watch() { xcb_disconnect(m_connection); }

// Each round empties the event queue into m_mapped, then tests the whole list. The list is kept
// between calls, so a window mapped before this call, or already returned by an earlier one, can
// match again; the oldest match wins.
unsigned long map_watch::wait_for(const std::function<bool(const QRect&)>& holds, int timeout_ms, QRect* geometry) {
    QDeadlineTimer deadline(timeout_ms);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_connection)) {
            // The top bit of response_type marks events sent by another client, so it is masked
            // off before comparing.
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                // Asked at once: the place it was mapped at.
                if (xcb_get_geometry_reply_t* g =
                        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, w), nullptr)) {
                    m_mapped << qMakePair((unsigned long)w, QRect(g->x, g->y, g->width, g->height));
                    std::free(g);
                }
            }
            std::free(e);
        }
        for (const auto& mapped : qAsConst(m_mapped))
            if (holds(mapped.second)) {
                if (geometry)
                    *geometry = mapped.second;
                return mapped.first;
            }
        // Tested after the list has been searched, so maps that arrived during the last sleep
        // still count.
        if (deadline.hasExpired() || xcb_connection_has_error(m_connection))
            return 0;
        QTest::qWait(20);
    }
}

// Finds out by trying: the X server refuses a second client's grab of the same key and modifiers
// with BadAccess. The display opened here counts as a client of its own, so a grab made by this
// process through another connection is reported too.
bool key_grabbed(unsigned long keysym, unsigned int modifiers) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // Static because Xlib takes a plain function pointer as its error handler, so the lambda can't
    // capture a local variable.
    static bool refused;
    refused = false;
    XErrorHandler old = XSetErrorHandler([](Display*, XErrorEvent* e) {
        if (e->error_code == BadAccess)
            refused = true;
        return 0;
    });
    const KeyCode key = XKeysymToKeycode(display, KeySym(keysym));
    XGrabKey(display, key, modifiers, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync);
    // Requests are buffered and errors come back later; XSync waits until the grab has been
    // answered, so `refused` is settled before it is read.
    XSync(display, False);
    if (!refused)
        XUngrabKey(display, key, modifiers, DefaultRootWindow(display));
    // Lets any error from the ungrab arrive while the quiet handler is still installed; Xlib's
    // default handler would end the program.
    XSync(display, False);
    XSetErrorHandler(old);
    XCloseDisplay(display);
    return refused;
}

bool desktop_composited() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const bool owned = XGetSelectionOwner(display, XInternAtom(display, "_NET_WM_CM_S0", False)) != None;
    XCloseDisplay(display);
    return owned;
}

bool near_colour(const QColor& a, const QColor& b, int tolerance) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// The region is clipped to the image, so one partly or wholly outside is allowed and its outside
// part counts nothing. The mask drops the alpha byte: 0xFF000000 counts as black.
int black_pixels(const QImage& image, const QRect& region) {
    int count = 0;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == 0;
    return count;
}

// Clips as black_pixels() does, then adds 1 for each pixel near_colour() accepts. With tolerance
// 10, a red channel of 241 matches 231 to 251.
int count_near(const QImage& image, const QRect& region, const QColor& colour, int tolerance) {
    int n = 0;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += near_colour(image.pixelColor(x, y), colour, tolerance);
    return n;
}

void move_to(QPoint at) { xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}); }

void click_at(QPoint at) {
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// The list must not be empty. The whole gesture is one xdotool command: for points A, B and C it
// is move to A, press, move to B, move to C, release. A single point makes a click.
void drag_through(const QList<QPoint>& points) {
    QStringList args{"mousemove", QString::number(points.first().x()), QString::number(points.first().y()),
                     "mousedown", "1"};
    for (const QPoint& p : points.mid(1))
        args << "mousemove" << QString::number(p.x()) << QString::number(p.y());
    args << "mouseup" << "1";
    xdotool(args);
}

bool enter_own_network() {
    if (unshare(CLONE_NEWNET) != 0 || QProcess::execute("ip", {"link", "set", "lo", "up"}) != 0)
        return false;
    // Whatever the program leaves running comes back to the test to be ended.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    return true;
}

other_program::~other_program() { stop(); }

bool other_program::start(const QImage& picture, QPoint place, const QString& folder) {
    static int made = 0;
    // The process id and the counter make the title unique among running tests and among the
    // windows of one test, so the search by name below finds this window alone.
    m_title = QStringLiteral("other_program_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    const QString file = QDir(folder).filePath(m_title + ".png");
    if (!picture.save(file))
        return false;
    m_process.start(QStringLiteral("display"),
                    {"-title", m_title, "-geometry", QStringLiteral("+%1+%2").arg(place.x()).arg(place.y()), file});
    if (!m_process.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(15000);
    // Ends early when `display` exits, instead of using up the 15 seconds. The anchors in the
    // pattern matter: without the $, a title ending in _1 would also match one ending in _12.
    while (m_window.isEmpty() && !deadline.hasExpired() && running()) {
        m_window = xdotool({"search", "--onlyvisible", "--name", "^" + m_title + "$"}).section('\n', 0, 0);
        if (m_window.isEmpty())
            QTest::qWait(100);
    }
    return !m_window.isEmpty();
}

bool other_program::activate() {
    xdotool({"windowactivate", m_window});
    xdotool({"windowraise", m_window});
    // Waited on, however long a loaded machine takes: the window manager names
    // it active, it has the keyboard, and the screen has settled on it (a
    // compositor draws an inactive window dimmed).
    QDeadlineTimer deadline(30000);
    // Both answers are needed: the window manager's active window and the X input focus are set
    // separately and may change at different moments.
    while (xdotool({"getactivewindow"}) != m_window || xdotool({"getwindowfocus"}) != m_window) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    // Cut to the part that lies on the screen, so only real screen pixels are compared.
    const QRect area = client() & QRect(QPoint(0, 0), screen_image().size());
    QImage before = screen_image().copy(area);
    // Settled means two pictures 100 ms apart are equal. If the area keeps changing for 5 seconds
    // the result is still true, since the keyboard focus was already confirmed above.
    for (QDeadlineTimer settle(5000); !settle.hasExpired();) {
        QTest::qWait(100);
        const QImage now = screen_image().copy(area);
        if (now == before)
            return true;
        before = now;
    }
    return true;
}

// With --sync xdotool returns after the window has moved, so a client() call that follows sees the
// new place.
void other_program::move_frame(QPoint place) {
    xdotool({"windowmove", "--sync", m_window, QString::number(place.x()), QString::number(place.y())});
}

QRect other_program::client() const { return window_geometry(m_window); }

int other_program::extra_windows() const {
    if (!running())
        return 0;
    // `display` names no process on its windows: they are known by their class.
    QStringList all = xdotool({"search", "--onlyvisible", "--class", "Display-im6"}).split('\n', Qt::SkipEmptyParts);
    // The picture's own window has the same class, so it is taken out before counting.
    all.removeAll(m_window);
    return int(all.size());
}

// Can be called repeatedly, and the destructor calls it too. Clearing the id is what lets start()
// search again, as its loop runs only while m_window is empty.
void other_program::stop() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    m_window.clear();
}

double lit_share(const QWidget* widget) {
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
                            .toImage();
    // Takes every eighth pixel in both directions: an 80 x 40 picture gives 10 x 5 = 50 samples,
    // and 10 lit ones make 0.2. A grab without pixels gives 0.0 rather than a division by zero.
    int lit = 0, all = 0;
    for (int y = 0; y < shot.height(); y += 8)
        for (int x = 0; x < shot.width(); x += 8, ++all)
            lit += qGray(shot.pixel(x, y)) > 40 ? 1 : 0;
    return all ? double(lit) / all : 0.0;
}

}  // namespace testkit
