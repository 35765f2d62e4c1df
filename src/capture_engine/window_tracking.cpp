/*
 * Answers single questions about a window's place and owner, and watches the windows of one
 * process over an X connection of its own. startObserving() selects events and lets
 * watch_windows() fill the tables of frames, bounds and states; on_events() then drains the
 * connection whenever its socket is readable. Moves and resizes are reported at once, while
 * minimising and hiding wait for check_states() on a timer. Both paths end in
 * windowChangeCallback(), which turns a notification name into the numbers the registered callback
 * gets.
 */
#include "window_tracking.h"

#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "x11_window_query.h"

void getWindowPositionByWindowId(int window_id, int* x, int* y, int* width, int* height) {
    x11_query::window_info info;
    if (!x11_query::query_window(uint32_t(window_id), &info) || !info.mapped || info.minimized) return;
    *x = info.bounds.x();
    *y = info.bounds.y();
    *width = info.bounds.width();
    *height = info.bounds.height();
}

int getProcessIDForWindowId(int window_id) { return x11_query::window_pid(uint32_t(window_id)); }

// For a move or resize the bounds are asked for afresh, and nothing is reported if the window is
// gone by then. A width of -1 or -2 cannot belong to a real window, so the receiver can tell the
// two special cases by it.
void windowChangeCallback(ActiveWindowObserver* observer, uint32_t window, const char* notification, void* refcon) {
    (void)refcon;
    if (!observer || !observer->callback_) return;
    if (!std::strcmp(notification, "AXMoved") || !std::strcmp(notification, "AXResized")) {
        QRect r;
        if (x11_query::window_bounds(window, &r))
            observer->callback_(r.x(), r.y(), r.width(), r.height(), observer->context_);
    } else if (!std::strcmp(notification, "AXWindowMiniaturized")) {
        observer->callback_(-1, -1, -1, -1, observer->context_);
    } else if (!std::strcmp(notification, "AXApplicationHidden")) {
        observer->callback_(-2, -2, -2, -2, observer->context_);
    }
}

namespace {
ActiveWindowObserver* g_current = nullptr;
}

void startWindowObserver(window_change_cb callback, int pid, void* context) {
    // An earlier observer goes on observing; only the newest is stopped later.
    g_current = new ActiveWindowObserver();
    g_current->registerCallback(callback, context);
    g_current->startObserving(pid, context);
}

// A second call does no harm: the callback is already null and close_connection() returns at once
// without a connection.
void stopWindowObserver() {
    if (g_current) g_current->stopObserving();
}

ActiveWindowObserver::ActiveWindowObserver() = default;

ActiveWindowObserver::~ActiveWindowObserver() { stopObserving(); }

void ActiveWindowObserver::registerCallback(window_change_cb callback, void* context) {
    callback_ = callback;
    context_ = context;
}

void ActiveWindowObserver::startObserving(int pid, void* context) {
    // -1 is also what getProcessIDForWindowId() gives for no window; a running observation is then
    // left as it is.
    if (pid == -1) return;
    close_connection();
    // Replaces the context that registerCallback() stored.
    context_ = context;
    pid_ = pid;
    int screen_no = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen_no);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // xcb_connect gives the display's default screen: for ":0.1" that is 1, so the iterator takes
    // one step.
    for (int i = 0; i < screen_no && it.rem; ++i) xcb_screen_next(&it);
    root_ = it.data->root;
    observer_ = c;
    // Window managers keep the list of windows in a property of the root window, so a change there
    // can mean a new window.
    const uint32_t root_mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &root_mask);
    watch_windows();
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ActiveWindowObserver::on_events);
}

void ActiveWindowObserver::stopObserving() {
    // Observing again with reports needs a new registerCallback() first.
    callback_ = nullptr;
    close_connection();
}

void ActiveWindowObserver::close_connection() {
    if (!observer_) return;
    // The notifier goes before the connection, because xcb_disconnect closes the descriptor it
    // watches.
    delete notifier_;
    notifier_ = nullptr;
    const uint32_t none = 0;
    for (auto it = frames_.constBegin(); it != frames_.constEnd(); ++it)
        xcb_change_window_attributes(observer_, it.key(), XCB_CW_EVENT_MASK, &none);
    xcb_change_window_attributes(observer_, root_, XCB_CW_EVENT_MASK, &none);
    xcb_flush(observer_);
    xcb_disconnect(observer_);
    observer_ = nullptr;
    frames_.clear();
    bounds_.clear();
    states_.clear();
}

// Runs at the start and after each change of a root property; windows already in frames_ are
// passed over, so a repeated run only adds new ones. A client 7 inside a frame 9 gives the entries
// 7 -> 7 and 9 -> 7, and an event on either leads to client 7.
void ActiveWindowObserver::watch_windows() {
    for (const x11_query::window_info& w : x11_query::list_windows(false)) {
        if (w.pid != pid_ || frames_.contains(w.id)) continue;
        frames_.insert(w.id, w.id);
        bounds_.insert(w.id, w.bounds);
        // Minimised is tested first, since a minimised window is usually unmapped too and would
        // otherwise count as hidden.
        states_.insert(w.id, w.minimized ? -1 : (w.mapped ? 0 : -2));
        const uint32_t client_mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(observer_, w.id, XCB_CW_EVENT_MASK, &client_mask);
        // A reparenting window manager moves its frame, not the client.
        uint32_t window = w.id;
        // Climbs to the ancestor just below the root, at most 8 levels. Without a frame the first
        // parent is the root, so window stays the client and no second entry is made.
        for (int depth = 0; depth < 8; ++depth) {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(observer_, xcb_query_tree(observer_, window), nullptr);
            if (!tree) break;
            const uint32_t parent = tree->parent;
            std::free(tree);
            if (parent == root_ || parent == 0) break;
            window = parent;
        }
        if (window != w.id) {
            frames_.insert(window, w.id);
            const uint32_t frame_mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(observer_, window, XCB_CW_EVENT_MASK, &frame_mask);
        }
    }
    xcb_flush(observer_);
}

// 0 is no valid X window id, so it stands for a window that is not watched.
uint32_t ActiveWindowObserver::client_of(uint32_t window) const { return frames_.value(window, 0); }

void ActiveWindowObserver::on_events() {
    if (!observer_) return;
    bool list_changed = false;
    while (xcb_generic_event_t* ev = xcb_poll_for_event(observer_)) {
        // The top bit marks events sent by another client with SendEvent; without it they count
        // like the server's own.
        const uint8_t type = ev->response_type & 0x7f;
        if (type == XCB_CONFIGURE_NOTIFY) {
            auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(ev);
            const uint32_t client = client_of(e->window);
            QRect now;
            // The event's coordinates may be relative to a frame, so the bounds are queried
            // instead. One move can raise events on both frame and client; the second finds the
            // bounds unchanged and is dropped.
            if (client && x11_query::window_bounds(client, &now) && now != bounds_.value(client)) {
                // A change of both place and size counts as a resize.
                const bool resized = now.size() != bounds_.value(client).size();
                bounds_.insert(client, now);
                windowChangeCallback(this, client, resized ? "AXResized" : "AXMoved", this);
            }
        } else if (type == XCB_UNMAP_NOTIFY || type == XCB_MAP_NOTIFY || type == XCB_PROPERTY_NOTIFY) {
            if (type == XCB_PROPERTY_NOTIFY &&
                reinterpret_cast<xcb_property_notify_event_t*>(ev)->window == root_)
                list_changed = true;
            // Minimising unmaps first and marks the state after: decide once both landed.
            if (!check_pending_) {
                check_pending_ = true;
                QTimer::singleShot(150, this, &ActiveWindowObserver::check_states);
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(ev);
            frames_.remove(e->window);
        }
        std::free(ev);
    }
    // Done after the loop, so several root changes in one batch cost one listing.
    if (list_changed) watch_windows();
    if (xcb_connection_has_error(observer_)) close_connection();
}

// Reports only transitions: 0 to -1 calls back once, and a later check that still finds -1 stays
// silent. A return to 0 is not reported, but the stored bounds are renewed so that the next move
// is compared with the current place.
void ActiveWindowObserver::check_states() {
    check_pending_ = false;
    if (!observer_) return;
    for (auto it = states_.begin(); it != states_.end(); ++it) {
        x11_query::window_info info;
        if (!x11_query::query_window(it.key(), &info)) continue;
        const int state = info.minimized ? -1 : (info.mapped ? 0 : -2);
        if (state == it.value()) continue;
        it.value() = state;
        if (state == -1) windowChangeCallback(this, it.key(), "AXWindowMiniaturized", this);
        if (state == -2) windowChangeCallback(this, it.key(), "AXApplicationHidden", this);
        if (state == 0) bounds_.insert(it.key(), info.bounds);
    }
}
