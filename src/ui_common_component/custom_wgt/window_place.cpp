#include "window_place.h"

#include "floating_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPoint>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <functional>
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
    if (window)
        window->installEventFilter(new place_keeper(window));
}

void hide_off_screen(QWidget* window) {
    xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    const xcb_window_t top =
        c && window->windowHandle() ? top_level_of(c, xcb_window_t(window->windowHandle()->winId())) : XCB_NONE;
    window->hide();
    QElapsedTimer since;
    since.start();
    // The window manager takes its frame off once it has seen the window go
    // (a moment later under some, or never where it is slow: bounded).
    if (top != XCB_NONE) {
        xcb_flush(c);
        // Asked on Qt's own connection, after the requests that hid the window.
        process_events_until(since, 300, [&] { return !floating_window::viewable(c, top); });
    }
    // Then the windows it covered (or the compositor) draw that part again.
    const qint64 drawn = since.elapsed() + 20;
    process_events_until(since, drawn, [] { return false; });
}

}  // namespace window_place
