#include "floating_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QRegion>
#include <QSocketNotifier>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <QWindow>
#include <QX11Info>
#include <algorithm>
#include <cstring>

#include "x11_window_query.h"

#include <glog/logging.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace {

const char* const layer_property = "floating_layer";
const char* const keyboard_from_property = "floating_keyboard_from";
const char* const keyboard_held_property = "floating_keyboard_held";
const char* const bypass_flags_property = "floating_bypass_flags";

// metacity stacks every window outside its hands above all it manages, however
// one is restacked: there the marks are managed windows while they lie under
// the program's others (no decoration, no focus, no task of their own), and the
// window manager is asked to keep them there. Asked once, when a WM answers.
bool marks_managed() {
    static int known = -1;
    if (known < 0) {
        const QString name = x11_query::window_manager_name();
        if (name.isEmpty())
            return false;
        known = name.compare(QLatin1String("metacity"), Qt::CaseInsensitive) == 0;
    }
    return known == 1;
}

bool is_mark(const QWidget* w) {
    return w->property(layer_property) == QVariant(int(floating_window::layer_marks));
}

// A managed mark: a window whose layer is the marks' that the window manager handles.
bool managed_mark(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return is_mark(w) && type != Qt::ToolTip && type != Qt::Popup && !(w->windowFlags() & Qt::X11BypassWindowManagerHint);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

// Before a managed mark maps: no task bar or pager entry (Qt adds its own
// states to these), and no transient parent, which would keep it above that window.
void prepare_managed_mark(QWidget* w) {
    QWindow* handle = w->windowHandle();
    xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    if (!handle || !c)
        return;
    handle->setTransientParent(nullptr);
    const xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(handle->winId()), atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, 2, states);
    xcb_flush(c);
}

// Hands a window of the marks' layer to the window manager, or takes it back
// out of its hands, showing it again if it was on the screen.
void set_managed(QWidget* w, bool managed) {
    const bool shown = w->isVisible();
    if (managed) {
        const Qt::WindowFlags kept = w->windowFlags() & (Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint);
        w->setProperty(bypass_flags_property, int(w->windowFlags()));
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | kept);
    } else {
        const QVariant flags = w->property(bypass_flags_property);
        if (!flags.isValid())
            return;
        w->setProperty(bypass_flags_property, QVariant());
        w->setWindowFlags(Qt::WindowFlags(flags.toInt()));
    }
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    if (shown)
        w->show();
}

bool bypasses_window_manager(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return type == Qt::ToolTip || type == Qt::Popup || (w->windowFlags() & Qt::X11BypassWindowManagerHint);
}

struct floating {
    quint32 window;  // the root's child that holds it
    int layer;
    quint32 client = 0;  // a managed mark's own window
};

// Watches the root window's children on a connection of its own while any
// floating window of the program is on the screen.
class keeper : public QObject {
public:
    static keeper* instance() {
        static keeper* k = nullptr;
        static bool tried = false;
        if (!tried && qApp && QGuiApplication::platformName() == QLatin1String("xcb")) {
            tried = true;
            k = new keeper(qApp);
            if (!k->m_connection) {
                delete k;
                k = nullptr;
            }
        }
        return k;
    }

    xcb_connection_t* connection() const { return m_connection; }

    void keep_native(quint32 window, int layer) {
        m_natives.insert(window, layer);
        schedule();
    }
    void forget_native(quint32 window) { m_natives.remove(window); }
    void restack_soon() { schedule(); }

    // How the program's windows on the screen lie among the rest.
    struct stacking {
        QVector<floating> stacked;  // the floating windows but the marks, bottom to top
        bool floating_ok = true;    // those in the order of their layers above every other window
        int marks = 0;              // marks on the screen
        QVector<floating> marks_too_high;      // marks above one of the program's other windows
        xcb_window_t lowest = XCB_NONE;        // the lowest of the program's other windows
        xcb_window_t lowest_client = XCB_NONE;  // and the window in it
        bool in_order() const { return floating_ok && marks_too_high.isEmpty(); }
    };

    stacking look() {
        stacking out;
        const QVector<floating> ours = program_windows();
        const QVector<floating> managed = managed_windows();
        int highest_foreign = -1, lowest_ours = -1;
        const QVector<xcb_window_t> viewable = viewable_children();
        for (int i = 0; i < viewable.size(); ++i) {
            const xcb_window_t w = viewable[i];
            auto it = std::find_if(ours.begin(), ours.end(), [&](const floating& f) { return f.window == w; });
            if (it != ours.end() && it->layer == floating_window::layer_marks) {
                ++out.marks;
                // A window of the program opened after it lies above it.
                if (out.lowest != XCB_NONE)
                    out.marks_too_high << *it;
                continue;
            }
            auto held = std::find_if(managed.begin(), managed.end(), [&](const floating& f) { return f.window == w; });
            if ((it != ours.end() || held != managed.end()) && out.lowest == XCB_NONE) {
                out.lowest = w;
                out.lowest_client = held != managed.end() ? held->client : w;
            }
            if (it == ours.end()) {
                highest_foreign = i;
                continue;
            }
            if (lowest_ours < 0)
                lowest_ours = i;
            if (!out.stacked.isEmpty() && out.stacked.last().layer > it->layer)
                out.floating_ok = false;
            out.stacked << *it;
        }
        if (lowest_ours >= 0 && highest_foreign > lowest_ours)
            out.floating_ok = false;
        return out;
    }

    bool in_order() { return look().in_order(); }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        const QEvent::Type t = event->type();
        if ((t == QEvent::Show || t == QEvent::Hide) && obj->isWidgetType()) {
            auto* w = static_cast<QWidget*>(obj);
            if (w->isWindow() && managed_mark(w) && t == QEvent::Show)
                prepare_managed_mark(w);
            if (w->isWindow() && (bypasses_window_manager(w) || is_mark(w)))
                schedule();
        }
        return QObject::eventFilter(obj, event);
    }

private:
    explicit keeper(QObject* parent) : QObject(parent) {
        int screen = 0;
        m_connection = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screen && it.rem; ++i)
            xcb_screen_next(&it);
        m_root = it.data->root;
        m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { drain(false); });
        m_check.setSingleShot(true);
        m_check.setInterval(0);
        connect(&m_check, &QTimer::timeout, this, &keeper::check);
        qApp->installEventFilter(this);
    }

    ~keeper() override {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    void schedule() {
        if (!m_check.isActive())
            m_check.start();
    }

    // Restacking, mapping and raising of the screen's windows call for a look.
    void drain(bool queued_only) {
        if (!m_connection || xcb_connection_has_error(m_connection))
            return;
        bool changed = false;
        while (xcb_generic_event_t* e = queued_only ? xcb_poll_for_queued_event(m_connection)
                                                    : xcb_poll_for_event(m_connection)) {
            const uint8_t type = e->response_type & 0x7f;
            changed |= type == XCB_CONFIGURE_NOTIFY || type == XCB_MAP_NOTIFY || type == XCB_CIRCULATE_NOTIFY ||
                       type == XCB_REPARENT_NOTIFY;
            free(e);
        }
        if (changed)
            schedule();
    }

    QVector<floating> program_windows() const {
        QVector<floating> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->testAttribute(Qt::WA_DontShowOnScreen))
                continue;
            QWindow* handle = w->windowHandle();
            if (!handle || !handle->handle())
                continue;
            if (managed_mark(w)) {
                const quint32 client = quint32(handle->winId());
                out.append({root_child(client), int(floating_window::layer_marks), client});
                continue;
            }
            if (!bypasses_window_manager(w))
                continue;
            bool ok = false;
            const int layer = w->property(layer_property).toInt(&ok);
            out.append({quint32(handle->winId()), ok ? layer : int(floating_window::layer_tips)});
        }
        for (auto it = m_natives.cbegin(); it != m_natives.cend(); ++it)
            out.append({it.key(), it.value()});
        return out;
    }

    // The root's mapped children, bottom to top.
    QVector<xcb_window_t> viewable_children() {
        QVector<xcb_window_t> out;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return out;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        QVector<xcb_get_window_attributes_cookie_t> cookies(count);
        for (int i = 0; i < count; ++i)
            cookies[i] = xcb_get_window_attributes(m_connection, children[i]);
        for (int i = 0; i < count; ++i) {
            xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(m_connection, cookies[i], nullptr);
            if (a && a->map_state == XCB_MAP_STATE_VIEWABLE)
                out << children[i];
            free(a);
        }
        free(tree);
        return out;
    }

    // The root's child that holds the window: the window manager's frame, or
    // the window itself (XCB_NONE once it is gone).
    xcb_window_t root_child(xcb_window_t window) const {
        for (int depth = 0; depth < 16 && window != XCB_NONE; ++depth) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
            if (!tree)
                return XCB_NONE;
            const xcb_window_t parent = tree->parent;
            free(tree);
            if (parent == m_root || parent == XCB_NONE)
                break;
            window = parent;
        }
        return window;
    }

    // The program's windows the window manager handles but the marks, each
    // with the root's child that holds it.
    QVector<floating> managed_windows() const {
        QVector<floating> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->testAttribute(Qt::WA_DontShowOnScreen) || bypasses_window_manager(w) ||
                is_mark(w))
                continue;
            QWindow* handle = w->windowHandle();
            if (!handle || !handle->handle())
                continue;
            const xcb_window_t client = xcb_window_t(handle->winId());
            const xcb_window_t window = root_child(client);
            if (window != XCB_NONE)
                out.append({window, 0, client});
        }
        return out;
    }

    // Asks the window manager to put its window right under `sibling`.
    void restack_below(xcb_window_t window, xcb_window_t sibling) {
        xcb_client_message_event_t e = {};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = window;
        e.type = atom(m_connection, "_NET_RESTACK_WINDOW");
        e.data.data32[0] = 2;  // from a pager: the user's wish
        e.data.data32[1] = sibling;
        e.data.data32[2] = XCB_STACK_MODE_BELOW;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    }

    void set_watching(bool on) {
        if (m_watching == on)
            return;
        m_watching = on;
        const uint32_t mask = on ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY : 0;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    void check() {
        if (!m_connection || xcb_connection_has_error(m_connection))
            return;
        QVector<floating> ours_now = program_windows();
        if (ours_now.isEmpty()) {
            set_watching(false);
            return;
        }
        set_watching(true);
        const stacking now = look();
        const int seen = now.stacked.size() + now.marks;
        // A window shown a moment ago may not be mapped yet: look again shortly.
        if (seen < ours_now.size() && m_unmapped_retries++ < 20)
            QTimer::singleShot(50, this, [this] { schedule(); });
        else if (seen == ours_now.size())
            m_unmapped_retries = 0;
        // A window that keeps raising itself above ours (or a window manager that
        // keeps restacking its windows over a mark) is given the last word for a
        // moment rather than a fight.
        const bool restack = (!now.floating_ok && !now.stacked.isEmpty()) || !now.marks_too_high.isEmpty();
        if (restack && (!m_burst.isValid() || m_burst.elapsed() > 1000)) {
            m_burst.start();
            m_corrections = 0;
        }
        if (!restack || ++m_corrections > 30) {
            drain(true);
            return;
        }
        if (!now.floating_ok && !now.stacked.isEmpty()) {
            QVector<floating> stacked = now.stacked;
            std::stable_sort(stacked.begin(), stacked.end(),
                             [](const floating& a, const floating& b) { return a.layer < b.layer; });
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            for (const floating& f : stacked)
                xcb_configure_window(m_connection, f.window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            xcb_flush(m_connection);
        } else {
            // Right under the lowest of the program's windows: above what lay
            // under that window, as the mark was when it showed.
            const uint32_t below[] = {now.lowest, XCB_STACK_MODE_BELOW};
            for (const floating& mark : now.marks_too_high) {
                if (mark.client)
                    restack_below(mark.client, now.lowest_client);
                else
                    xcb_configure_window(m_connection, mark.window,
                                         XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, below);
            }
            xcb_flush(m_connection);
        }
        drain(true);
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_check;
    bool m_watching = false;
    QHash<quint32, int> m_natives;
    QElapsedTimer m_burst;
    int m_corrections = 0;
    int m_unmapped_retries = 0;
};

quint32 input_focus(xcb_connection_t* c) {
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const quint32 focus = r ? r->focus : 0;
    free(r);
    return focus;
}

// Notes which window has the keyboard, unless w has it or a note is there.
void remember_focus(QWidget* w) {
    keeper* k = keeper::instance();
    if (!k || !w->windowHandle() || w->property(keyboard_from_property).isValid())
        return;
    const quint32 focus = input_focus(k->connection());
    if (focus && focus != XCB_INPUT_FOCUS_POINTER_ROOT && focus != quint32(w->windowHandle()->winId()))
        w->setProperty(keyboard_from_property, focus);
}

// Takes the keyboard for a floating window when one of its fields is pressed.
class typing_watch : public QObject {
public:
    explicit typing_watch(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->focusPolicy() & Qt::ClickFocus)
                child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        // Qt itself hands a modal one the keyboard when it shows.
        if (obj == m_window && event->type() == QEvent::Show)
            remember_focus(m_window);
        else if (obj == m_window && event->type() == QEvent::Hide)
            floating_window::give_keyboard_back(m_window);
        else if (obj != m_window && event->type() == QEvent::MouseButtonPress)
            floating_window::take_keyboard(m_window);
        return QObject::eventFilter(obj, event);
    }

private:
    QWidget* m_window;
};

// Tries every 10 ms, `left` more times, until the window is mapped.
void focus_once_viewable(xcb_connection_t* c, QPointer<QWidget> w, quint32 window, int left) {
    if (!w || !w->isVisible())
        return;
    if (floating_window::viewable(c, window)) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        xcb_flush(c);
    } else if (left > 0) {
        QTimer::singleShot(10, w, [c, w, window, left] { focus_once_viewable(c, w, window, left - 1); });
    }
}

// Grabs the keyboard for the window on the program's own connection (the grab
// belongs to the client that asks), once it is on the screen; owner events, so
// a field of another of the program's windows still gets what is typed into it.
void grab_once_viewable(QPointer<QWidget> w, quint32 window, int left) {
    xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    if (!c || !w || !w->isVisible() || !w->property(keyboard_held_property).toBool())
        return;
    if (floating_window::viewable(c, window)) {
        xcb_grab_keyboard_reply_t* r = xcb_grab_keyboard_reply(
            c, xcb_grab_keyboard(c, 1, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        const bool grabbed = r && r->status == XCB_GRAB_STATUS_SUCCESS;
        free(r);
        if (grabbed)
            LOG(INFO) << "keyboard held for window " << window;
        else if (left <= 0)
            LOG(INFO) << "keyboard not held for window " << window << ": another client holds it";
        // Another client's grab (a window manager's key binding) ends soon.
        if (grabbed || left <= 0)
            return;
    } else if (left <= 0) {
        return;
    }
    QTimer::singleShot(10, w, [w, window, left] { grab_once_viewable(w, window, left - 1); });
}

}  // namespace

namespace floating_window {

bool viewable(xcb_connection_t* c, quint32 window) {
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool yes = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    free(a);
    return yes;
}

void make(QWidget* w, layer l) {
    const Qt::WindowFlags kept = w->windowFlags() & (Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint |
                                                     Qt::WindowDoesNotAcceptFocus);
    w->setWindowFlags(Qt::ToolTip | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                      Qt::WindowStaysOnTopHint | kept);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setProperty(layer_property, int(l));
    keeper::instance();
}

void set_layer(QWidget* w, layer l) {
    if (w->property(layer_property) == QVariant(int(l)))
        return;
    const bool was_mark = is_mark(w);
    w->setProperty(layer_property, int(l));
    if (was_mark != (l == layer_marks) && QGuiApplication::platformName() == QLatin1String("xcb") && marks_managed())
        set_managed(w, l == layer_marks);
    if (keeper* k = keeper::instance())
        k->restack_soon();
}

void keep_native(quint32 window, layer l) {
    if (keeper* k = keeper::instance())
        k->keep_native(window, l);
}

void forget_native(quint32 window) {
    if (keeper* k = keeper::instance())
        k->forget_native(window);
}

void take_keyboard(QWidget* w) {
    keeper* k = keeper::instance();
    if (!k || !w->windowHandle()) {
        w->activateWindow();
        return;
    }
    xcb_connection_t* c = k->connection();
    const quint32 mine = quint32(w->windowHandle()->winId());
    remember_focus(w);
    // A window outside the window manager's hands takes the focus itself, once
    // it is on the screen, and at the server's current time: Qt's own request
    // carries the time of the last event it saw, and the server ignores it when
    // the window manager gave the focus away later than that.
    focus_once_viewable(c, w, mine, 200);
}

void hold_keyboard(QWidget* w) {
    take_keyboard(w);
    if (!w->windowHandle() || !QX11Info::isPlatformX11())
        return;
    w->setProperty(keyboard_held_property, true);
    grab_once_viewable(w, quint32(w->windowHandle()->winId()), 200);
}

void keyboard_on_press(QWidget* w) {
    new typing_watch(w);
}

void give_keyboard_back(QWidget* w) {
    if (w->property(keyboard_held_property).toBool()) {
        w->setProperty(keyboard_held_property, QVariant());
        if (xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr) {
            xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
            xcb_flush(c);
        }
    }
    const QVariant from = w->property(keyboard_from_property);
    w->setProperty(keyboard_from_property, QVariant());
    keeper* k = keeper::instance();
    if (!k || !from.isValid())
        return;
    xcb_connection_t* c = k->connection();
    const quint32 focus = input_focus(c);
    const quint32 mine = w->windowHandle() ? quint32(w->windowHandle()->winId()) : 0;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Only while nothing else took it meanwhile.
    if (focus != mine && focus != root && focus != XCB_NONE && focus != XCB_INPUT_FOCUS_POINTER_ROOT)
        return;
    if (!viewable(c, from.toUInt()))
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, from.toUInt(), XCB_CURRENT_TIME);
    xcb_flush(c);
}

void set_shape(QWidget* w, const QRegion& region) {
    xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    if (!c)
        return;
    const qreal ratio = w->devicePixelRatioF();
    QVector<xcb_rectangle_t> rects;
    rects.reserve(region.rectCount());
    for (const QRect& r : region) {
        const int x = int(r.x() * ratio), y = int(r.y() * ratio);
        rects.append({int16_t(x), int16_t(y), uint16_t(int((r.x() + r.width()) * ratio) - x),
                      uint16_t(int((r.y() + r.height()) * ratio) - y)});
    }
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(w->winId()), 0, 0, uint32_t(rects.size()), rects.constData());
    xcb_flush(c);
}

void clear_shape(QWidget* w) {
    xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    if (!c)
        return;
    xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, xcb_window_t(w->winId()), 0, 0,
                   XCB_NONE);
    xcb_flush(c);
}

bool on_top_in_order() {
    keeper* k = keeper::instance();
    return k && k->in_order();
}

}  // namespace floating_window
