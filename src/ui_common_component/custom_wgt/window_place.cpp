#include "window_place.h"

#include "floating_window.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QVector>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <cstring>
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

// A few rows of the screen's pixels over a window's place, where no other
// window lies above it: enough to see the screen drawn again without it.
class screen_sample {
public:
    static screen_sample of(xcb_connection_t* c, xcb_window_t top) {
        screen_sample s;
        s.m_root = QX11Info::appRootWindow();
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr);
        xcb_get_geometry_reply_t* r = xcb_get_geometry_reply(c, xcb_get_geometry(c, s.m_root), nullptr);
        if (g && r) {
            const int border = g->border_width * 2;
            s.m_area = QRect(g->x, g->y, g->width + border, g->height + border) & QRect(0, 0, r->width, r->height);
        }
        free(g);
        free(r);
        if (s.m_area.isEmpty())
            return screen_sample();
        // The rows, spread over the window's height.
        const int rows = qMin(16, s.m_area.height());
        for (int i = 0; i < rows; ++i)
            s.m_ys << s.m_area.top() + (2 * i + 1) * s.m_area.height() / (2 * rows);
        s.m_visible = QRegion(s.m_area) - above(c, top);
        if (s.m_visible.isEmpty() || !s.read(c, &s.m_rows))
            return screen_sample();
        return s;
    }

    bool empty() const { return m_rows.isEmpty(); }

    // Whether the screen now differs from the sample where the window showed.
    bool changed(xcb_connection_t* c) const {
        QVector<QByteArray> now;
        if (!read(c, &now))
            return true;  // no picture to wait on
        for (int i = 0; i < m_ys.size(); ++i) {
            const QByteArray& a = m_rows[i];
            const QByteArray& b = now[i];
            const int bytes = a.size() / m_area.width();
            if (b.size() != a.size() || bytes <= 0)
                return true;
            for (int x = 0; x < m_area.width(); x += 2)
                if (m_visible.contains(QPoint(m_area.left() + x, m_ys[i])) &&
                    std::memcmp(a.constData() + x * bytes, b.constData() + x * bytes, size_t(bytes)) != 0)
                    return true;
        }
        return false;
    }

private:
    // The part of the screen that windows stacked above `top` cover.
    static QRegion above(xcb_connection_t* c, xcb_window_t top) {
        QRegion covered;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(c, xcb_query_tree(c, QX11Info::appRootWindow()), nullptr);
        if (!tree)
            return covered;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        int at = 0;
        while (at < count && children[at] != top)
            ++at;
        QVector<xcb_get_window_attributes_cookie_t> attributes;
        QVector<xcb_get_geometry_cookie_t> geometries;
        for (int i = at + 1; i < count; ++i) {
            attributes << xcb_get_window_attributes(c, children[i]);
            geometries << xcb_get_geometry(c, children[i]);
        }
        for (int i = 0; i < attributes.size(); ++i) {
            xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, attributes[i], nullptr);
            xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, geometries[i], nullptr);
            if (a && g && a->map_state == XCB_MAP_STATE_VIEWABLE && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT)
                covered += QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
            free(a);
            free(g);
        }
        free(tree);
        return covered;
    }

    bool read(xcb_connection_t* c, QVector<QByteArray>* out) const {
        QVector<xcb_get_image_cookie_t> asked;
        for (int y : m_ys)
            asked << xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(m_area.left()), int16_t(y),
                                   uint16_t(m_area.width()), 1, ~0u);
        bool ok = true;
        out->clear();
        for (const xcb_get_image_cookie_t& cookie : asked) {
            xcb_get_image_reply_t* r = xcb_get_image_reply(c, cookie, nullptr);
            ok = ok && r;
            if (r)
                *out << QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(r)), xcb_get_image_data_length(r));
            free(r);
        }
        return ok;
    }

    xcb_window_t m_root = XCB_NONE;
    QRect m_area;
    QVector<int> m_ys;
    QRegion m_visible;
    QVector<QByteArray> m_rows;
};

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
    // What the screen shows where the window is, before it goes: a window that
    // is not on the screen (hidden again before the window manager mapped it)
    // leaves nothing to wait for.
    screen_sample shown;
    if (top != XCB_NONE && floating_window::viewable(c, top))
        shown = screen_sample::of(c, top);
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
    // Gone from the X server is not gone from the screen: a compositing window
    // manager (metacity always is one) shows the window until it has drawn the
    // screen again, which a loaded machine can put off for a long while. The
    // grab waits until the screen where the window was has changed (bounded,
    // for a window over an identical picture).
    if (!shown.empty()) {
        QElapsedTimer redrawn;
        redrawn.start();
        process_events_until(redrawn, 2000, [&] { return shown.changed(c); });
        if (redrawn.elapsed() >= 2000)
            LOG(INFO) << "the screen still showed the hidden window after 2 s; the screenshot takes it as it is";
    }
    // Then the windows it covered draw that part again.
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
