#include "window_place.h"

#include "floating_window.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QPoint>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <functional>
#include <glog/logging.h>
#include <xcb/xcb.h>

namespace {

// The window holding `window` among the root's children: the window
// manager's frame, or the window itself where none reparented it.
xcb_window_t top_level_of(xcb_connection_t* c, xcb_window_t window) {
    for (int depth = 0; depth < 16; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return XCB_NONE;
        const xcb_window_t parent = tree->parent, root = tree->root;
        free(tree);
        if (parent == root || parent == XCB_NONE)
            return window;
        window = parent;
    }
    return XCB_NONE;
}

void process_events_until(const QElapsedTimer& since, qint64 ms, const std::function<bool()>& done) {
    while (since.elapsed() < ms && !done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(ms - since.elapsed()));
        QThread::msleep(1);
    }
}

// Where the window's client area really lies on the screen, asked of the X
// server: Qt's own idea of it can be off by the frame after a window manager
// moved it (jwm reports the frame's corner for the client's).
bool client_on_screen(QWidget* w, QPoint* at) {
    xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    if (!c || !w->windowHandle())
        return false;
    xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, xcb_window_t(w->windowHandle()->winId()), QX11Info::appRootWindow(), 0, 0),
        nullptr);
    if (!r)
        return false;
    *at = QPoint(r->dst_x, r->dst_y) / w->devicePixelRatioF();
    free(r);
    return true;
}

// Watches the program's own windows being mapped: one the window manager maps
// while the program has it hidden (its map request was still queued when the
// window was hidden, and hiding a window that is not yet mapped does nothing)
// is unmapped again, and the window manager told, as a hide does.
class hidden_guard : public QAbstractNativeEventFilter {
public:
    static void install() {
        static hidden_guard* guard = nullptr;
        if (guard || !QX11Info::isPlatformX11() || !qApp)
            return;
        guard = new hidden_guard;
        qApp->installNativeEventFilter(guard);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, long*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY)
            return false;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(e);
        // Once, as the window's own structure event (not again as its parent's).
        if (map->override_redirect || map->event != map->window)
            return false;
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (!w->handle() || xcb_window_t(w->winId()) != map->window || w->isVisible())
                continue;
            xcb_connection_t* c = QX11Info::connection();
            LOG(INFO) << "a hidden window (0x" << std::hex << map->window << std::dec
                      << ") was mapped by the window manager: hidden again";
            xcb_unmap_window(c, map->window);
            xcb_unmap_notify_event_t withdrawn = {};
            withdrawn.response_type = XCB_UNMAP_NOTIFY;
            withdrawn.event = QX11Info::appRootWindow();
            withdrawn.window = map->window;
            xcb_send_event(c, false, QX11Info::appRootWindow(),
                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char*>(&withdrawn));
            xcb_flush(c);
            break;
        }
        return false;
    }
};

// A few rows across a window as it paints itself, and where they lie on the screen.
struct screen_rows {
    QPoint at;  // the client area's corner on the screen
    QList<int> ys;
    QList<QImage> own;
};

// The row of the screen's pixels (the root window's) from `at`, `width` long; null off the screen.
QImage screen_row(xcb_connection_t* c, QPoint at, int width) {
    xcb_get_image_reply_t* r = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, QX11Info::appRootWindow(), int16_t(at.x()), int16_t(at.y()),
                      uint16_t(width), 1, ~0u),
        nullptr);
    QImage row;
    if (r && r->depth >= 24 && xcb_get_image_data_length(r) >= width * 4)
        row = QImage(xcb_get_image_data(r), width, 1, QImage::Format_RGB32).copy();
    free(r);
    return row;
}

// Share of the pixels of `a` within a few levels of `b`'s.
double alike(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return 0;
    int same = 0;
    for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, 0), q = b.pixel(x, 0);
        same += qAbs(qRed(p) - qRed(q)) <= 8 && qAbs(qGreen(p) - qGreen(q)) <= 8 && qAbs(qBlue(p) - qBlue(q)) <= 8;
    }
    return double(same) / a.width();
}

// Whether the screen shows the rows as the window paints them.
bool rows_match(xcb_connection_t* c, const screen_rows& rows) {
    double share = 0;
    for (int i = 0; i < rows.ys.size(); ++i)
        share += alike(screen_row(c, rows.at + QPoint(0, rows.ys[i]), rows.own[i].width()), rows.own[i]);
    return share >= 0.8 * rows.ys.size();
}

// The window's rows, when the screen shows them now (not covered, not
// translucent); empty otherwise. Only the part on the screen is looked at.
screen_rows rows_shown(xcb_connection_t* c, QWidget* window) {
    screen_rows rows;
    QPoint at;
    const QScreen* screen = window->screen();
    if (!screen || window->devicePixelRatioF() != 1 || !client_on_screen(window, &at))
        return rows;
    const QRect visible = QRect(at, window->size()) & screen->geometry();
    if (visible.width() < 16 || visible.height() < 16)
        return rows;
    rows.at = visible.topLeft();
    for (int k = 1; k <= 4; ++k) {
        const int y = visible.height() * k / 5;
        rows.ys << y;
        rows.own << window->grab(QRect(visible.topLeft() - at + QPoint(0, y), QSize(visible.width(), 1)))
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32);
    }
    if (!rows_match(c, rows))
        rows.own.clear();
    return rows;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    free(r);
    return a;
}

// Tries every 20 ms, `left` more times, until the window is on the screen.
void activate_once_viewable(xcb_window_t window, int left) {
    xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    if (!c)
        return;
    // One of the program's own windows that it has hidden again meanwhile stays
    // hidden: asked to activate it, a window manager would map it.
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && xcb_window_t(w->winId()) == window && !w->isVisible())
            return;
    if (!floating_window::viewable(c, window)) {
        if (left > 0)
            QTimer::singleShot(20, qApp, [window, left] { activate_once_viewable(window, left - 1); });
        return;
    }
    xcb_client_message_event_t m = {};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = window;
    m.type = atom(c, "_NET_ACTIVE_WINDOW");
    m.data.data32[0] = 2;  // as a pager or task bar: the user's own choice
    m.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, false, QX11Info::appRootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
}

class place_keeper : public QObject {
public:
    explicit place_keeper(QWidget* window) : QObject(window), m_window(window) {
        m_check.setSingleShot(true);
        m_check.setInterval(25);
        connect(&m_check, &QTimer::timeout, this, &place_keeper::check);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (obj == m_window) {
            if (event->type() == QEvent::Hide && !event->spontaneous() && !m_window->isMinimized()) {
                // The client area's corner: the frame's size is the window manager's.
                m_place = m_window->geometry().topLeft();
                if (!client_on_screen(m_window, &m_seen))
                    m_seen = m_place;
                m_known = true;
                m_check.stop();
            } else if (event->type() == QEvent::Show && m_known) {
                // Before the window maps: once the program has set a place, the
                // window manager is told it (USPosition) instead of choosing one.
                if (QWindow* handle = m_window->windowHandle())
                    handle->setPosition(m_place);
                else
                    m_window->move(m_place);
                m_checks_left = 40;
                m_check.start();
            }
        }
        return QObject::eventFilter(obj, event);
    }

private:
    // Once the window is on the screen, where the window manager put it; moved
    // by the difference when that is not where it was.
    void check() {
        QPoint now;
        if (!m_window->isVisible() || !client_on_screen(m_window, &now))
            return;
        if (!m_window->windowHandle()->isExposed()) {
            if (--m_checks_left > 0)
                m_check.start();
            return;
        }
        if (now != m_seen)
            m_window->move(m_window->pos() + (m_seen - now));
    }

    QWidget* m_window;
    QPoint m_place, m_seen;
    bool m_known = false;
    QTimer m_check;
    int m_checks_left = 0;
};

}  // namespace

namespace window_place {

void keep(QWidget* window) {
    hidden_guard::install();
    if (window)
        window->installEventFilter(new place_keeper(window));
}

void hide_off_screen(QWidget* window, const std::function<void()>& meanwhile) {
    xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    const xcb_window_t top =
        c && window->windowHandle() ? top_level_of(c, xcb_window_t(window->windowHandle()->winId())) : XCB_NONE;
    const screen_rows shown = top != XCB_NONE ? rows_shown(c, window) : screen_rows();
    window->hide();
    QElapsedTimer since;
    since.start();
    if (meanwhile) {
        if (c)
            xcb_flush(c);
        meanwhile();
    }
    // The window manager takes its frame off once it has seen the window go
    // (a moment later under some, seconds on a loaded machine, or never where
    // it is broken: bounded).
    if (top != XCB_NONE) {
        xcb_flush(c);
        // Asked on Qt's own connection, after the requests that hid the window.
        process_events_until(since, 2000, [&] { return !floating_window::viewable(c, top); });
    }
    // Then the windows it covered, or the compositor, draw that part again: a
    // compositor on a loaded machine takes its time (hundreds of ms), and a
    // grab before it shows the window that has gone. Watched where the screen
    // showed the window, bounded.
    if (!shown.own.isEmpty()) {
        const qint64 until = since.elapsed() + 2000;
        QElapsedTimer look;
        look.start();
        process_events_until(since, until, [&] {
            if (look.elapsed() < 10)
                return false;
            look.restart();
            return !rows_match(c, shown);
        });
        if (since.elapsed() >= until)
            LOG(INFO) << "the screen still showed the hidden window after " << since.elapsed() << " ms";
    }
    const qint64 drawn = since.elapsed() + 20;
    process_events_until(since, drawn, [] { return false; });
}

}  // namespace window_place

namespace window_place {

unsigned int active_window() {
    xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    if (!c)
        return 0;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, QX11Info::appRootWindow(), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    unsigned int window = 0;
    if (r && xcb_get_property_value_length(r) >= 4)
        window = *static_cast<const uint32_t*>(xcb_get_property_value(r));
    free(r);
    return window;
}

void activate_again(unsigned int window) {
    if (window)
        activate_once_viewable(xcb_window_t(window), 100);
}

}  // namespace window_place
