/*
 * Opens a separate connection to the X server, puts an input-only window on it and replays what
 * that window receives as Qt events on the receiver widget. A socket notifier wakes read_events,
 * which drains the queue into dispatch; send_mouse converts device pixels to Qt coordinates and
 * completes the button state. After an event is handled, follow_cursor copies the receiver's
 * cursor to the X window. If the display cannot be opened, m_display stays null and set_active and
 * follow_target return at once.
 */
#include "input_catcher.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QSocketNotifier>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xrender.h>

#include "floating_window.h"

namespace {

// X reports wheel steps as buttons 4 and up; these become NoButton, which dispatch uses to drop
// them. The 0 passed for moves gives NoButton too.
Qt::MouseButton qt_button(int x_button) {
    switch (x_button) {
    case Button1: return Qt::LeftButton;
    case Button2: return Qt::MiddleButton;
    case Button3: return Qt::RightButton;
    default: return Qt::NoButton;
    }
}

// The state is a mask that can hold several buttons at once, so each bit is tested on its own.
Qt::MouseButtons qt_buttons(unsigned int state) {
    Qt::MouseButtons b;
    if (state & Button1Mask)
        b |= Qt::LeftButton;
    if (state & Button2Mask)
        b |= Qt::MiddleButton;
    if (state & Button3Mask)
        b |= Qt::RightButton;
    return b;
}

Qt::KeyboardModifiers qt_modifiers(unsigned int state) {
    Qt::KeyboardModifiers m;
    if (state & ShiftMask)
        m |= Qt::ShiftModifier;
    if (state & ControlMask)
        m |= Qt::ControlModifier;
    if (state & Mod1Mask)
        m |= Qt::AltModifier;
    return m;
}

// The default also serves a bitmap cursor for which cursor_for could not build a picture.
unsigned int font_glyph(int shape) {
    switch (shape) {
    case Qt::CrossCursor: return XC_crosshair;
    case Qt::IBeamCursor: return XC_xterm;
    case Qt::SizeAllCursor: return XC_fleur;
    case Qt::SizeVerCursor: return XC_sb_v_double_arrow;
    case Qt::SizeHorCursor: return XC_sb_h_double_arrow;
    case Qt::SizeFDiagCursor: return XC_bottom_right_corner;
    case Qt::SizeBDiagCursor: return XC_bottom_left_corner;
    case Qt::PointingHandCursor: return XC_hand2;
    case Qt::WaitCursor: return XC_watch;
    case Qt::ForbiddenCursor: return XC_circle;
    default: return XC_left_ptr;
    }
}

}  // namespace

input_catcher::input_catcher(QWidget* target, QWidget* receiver)
    : QObject(target), m_target(target), m_receiver(receiver) {
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return;
    XSetWindowAttributes attributes{};
    // Keeps the window manager from placing, framing or managing the window.
    attributes.override_redirect = True;
    attributes.event_mask =
        ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
    // An InputOnly window must have depth 0 and border 0, and X refuses a size of zero, hence 1 by
    // 1 until follow_target gives it the real place.
    m_window = XCreateWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent,
                             CWOverrideRedirect | CWEventMask, &attributes);
    XStoreName(m_display, m_window, "Drawing input");
    // Xlib buffers requests, and Qt's event loop does not flush this private connection, so
    // changes are pushed out by hand here and below.
    XFlush(m_display);
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &input_catcher::read_events);
}

// The keeper is told to forget the window while its id is still valid; the cursors and the window
// are then freed before the connection they belong to closes.
input_catcher::~input_catcher() {
    if (!m_display)
        return;
    floating_window::forget_native(window());
    for (unsigned long cursor : qAsConst(m_cursors))
        XFreeCursor(m_display, cursor);
    XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
}

void input_catcher::set_active(bool on) {
    if (!m_display || on == m_active)
        return;
    m_active = on;
    if (on) {
        // Place and cursor are set before mapping, so the window does not appear at an old
        // position or with an old cursor.
        follow_target();
        // No cursor shape has the value -1, so a shape cursor is defined afresh even if it is the
        // one used last time.
        m_cursor_key = -1;
        follow_cursor();
        XMapWindow(m_display, m_window);
        // The keeper lays it with the layer, under the bars.
        floating_window::keep_native(window(), floating_window::layer_drawing);
    } else {
        floating_window::forget_native(window());
        XUnmapWindow(m_display, m_window);
    }
    XFlush(m_display);
}

void input_catcher::follow_target() {
    if (!m_display || !m_target)
        return;
    // Qt geometry is in logical pixels, X wants device pixels: at a ratio of 1.5, x 100 becomes
    // 150 and a width of 801 becomes 1201, the fraction cut off. The lower bound of 1 is there
    // because X rejects an empty window.
    const qreal ratio = m_target->devicePixelRatioF();
    const QRect r = m_target->geometry();
    XMoveResizeWindow(m_display, m_window, int(r.x() * ratio), int(r.y() * ratio),
                      unsigned(qMax(1, int(r.width() * ratio))), unsigned(qMax(1, int(r.height() * ratio))));
    XFlush(m_display);
}

void input_catcher::read_events() {
    // The notifier watches the socket, not Xlib's own queue. One wake-up can bring in several
    // events, so the queue is emptied here; anything left would wait for new data on the socket.
    while (m_display && XPending(m_display)) {
        XEvent e;
        XNextEvent(m_display, &e);
        dispatch(e);
    }
}

void input_catcher::dispatch(const XEvent& e) {
    // Events already queued when the catcher was switched off still arrive here and are dropped.
    if (!m_target || !m_receiver || !m_target->isVisible() || !m_active)
        return;
    switch (e.type) {
    case ButtonPress:
    case ButtonRelease: {
        const XButtonEvent& b = e.xbutton;
        if (!qt_button(int(b.button)))
            return;  // wheels draw nothing
        const QPoint at(b.x_root, b.y_root);
        if (e.type == ButtonPress) {
            // Sent before the double-click test, so a quick second press reaches the receiver as a
            // press followed by a double click.
            send_mouse(QEvent::MouseButtonPress, at, int(b.button), b.state);
            const QPoint moved = at - m_last_press_pos;
            // The same button, near enough in time and place. With an interval of 400 ms, presses
            // at 1000 and 1350 make a pair, presses at 1000 and 1450 do not. The distance is
            // measured in device pixels.
            const bool twice = int(b.button) == m_last_press_button &&
                               b.time - m_last_press_time <=
                                   unsigned(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
                               moved.manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
            if (twice) {
                send_mouse(QEvent::MouseButtonDblClick, at, int(b.button), b.state);
                // Zero matches no button, so a third quick press starts a new pair instead of
                // making a second double click.
                m_last_press_button = 0;
            } else {
                m_last_press_button = int(b.button);
                m_last_press_time = b.time;
                m_last_press_pos = at;
            }
        } else {
            send_mouse(QEvent::MouseButtonRelease, at, int(b.button), b.state);
        }
        break;
    }
    case MotionNotify:
        send_mouse(QEvent::MouseMove, QPoint(e.xmotion.x_root, e.xmotion.y_root), 0, e.xmotion.state);
        break;
    case EnterNotify: {
        const QPointF global = QPointF(e.xcrossing.x_root, e.xcrossing.y_root) / m_target->devicePixelRatioF();
        const QPointF local = m_receiver->mapFromGlobal(global.toPoint());
        QEnterEvent enter(local, local, global);
        QCoreApplication::sendEvent(m_receiver, &enter);
        break;
    }
    case LeaveNotify: {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_receiver, &leave);
        break;
    }
    default: break;
    }
    // The receiver may have changed its cursor while handling the event.
    follow_cursor();
}

void input_catcher::send_mouse(int type, QPoint global_device, int x_button, unsigned int x_state) {
    const QPointF global = QPointF(global_device) / m_target->devicePixelRatioF();
    // mapFromGlobal takes whole pixels, so the rounding is undone afterwards. At a ratio of 2,
    // device x 301 is 150.5; it is mapped as 151 and then corrected by -0.5.
    const QPointF local = QPointF(m_receiver->mapFromGlobal(global.toPoint())) + (global - global.toPoint());
    const Qt::MouseButton button = qt_button(x_button);
    // X reports the buttons held before the event.
    Qt::MouseButtons buttons = qt_buttons(x_state);
    // Qt expects the buttons held after the event: a left press arrives without the left bit and
    // gains it, a release arrives with it and loses it.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        buttons &= ~button;
    QMouseEvent event(QEvent::Type(type), local, local, global, button, buttons, qt_modifiers(x_state));
    QCoreApplication::sendEvent(m_receiver, &event);
}

void input_catcher::follow_cursor() {
    if (!m_display || !m_receiver)
        return;
    const QCursor cursor = m_receiver->cursor();
    // A bitmap cursor is told apart by its picture and its hot spot, so one picture with two hot
    // spots gets two X cursors. Other cursors use their shape number.
    const qint64 key = cursor.shape() == Qt::BitmapCursor
                           ? (cursor.pixmap().cacheKey() ^ (qint64(cursor.hotSpot().x()) << 48) ^
                              (qint64(cursor.hotSpot().y()) << 40))
                           : qint64(cursor.shape());
    if (key == m_cursor_key)
        return;
    m_cursor_key = key;
    unsigned long x_cursor = m_cursors.value(key);
    // A missing key gives 0, which stands for not made yet. Cursors are kept for the catcher's
    // lifetime and freed in the destructor.
    if (!x_cursor) {
        x_cursor = cursor_for(cursor);
        m_cursors.insert(key, x_cursor);
    }
    XDefineCursor(m_display, m_window, x_cursor);
    XFlush(m_display);
}

unsigned long input_catcher::cursor_for(const QCursor& cursor) {
    // Premultiplied 32-bit ARGB is the pixel layout that the standard XRender format expects.
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    XRenderPictFormat* format = XRenderFindStandardFormat(m_display, PictStandardARGB32);
    XVisualInfo visual;
    if (cursor.shape() != Qt::BitmapCursor || image.isNull() || !format ||
        !XMatchVisualInfo(m_display, DefaultScreen(m_display), 32, TrueColor, &visual))
        return XCreateFontCursor(m_display, font_glyph(cursor.shape()));
    const Window root = DefaultRootWindow(m_display);
    const Pixmap pixmap = XCreatePixmap(m_display, root, unsigned(image.width()), unsigned(image.height()), 32);
    // The XImage borrows the QImage's bytes instead of copying them. XDestroyImage would free
    // them, so the pointer is cleared before that call.
    XImage* x_image = XCreateImage(m_display, visual.visual, 32, ZPixmap, 0,
                                   reinterpret_cast<char*>(const_cast<uchar*>(image.constBits())),
                                   unsigned(image.width()), unsigned(image.height()), 32, image.bytesPerLine());
    GC gc = XCreateGC(m_display, pixmap, 0, nullptr);
    XPutImage(m_display, pixmap, gc, x_image, 0, 0, 0, 0, unsigned(image.width()), unsigned(image.height()));
    x_image->data = nullptr;  // the picture's own memory
    XDestroyImage(x_image);
    XFreeGC(m_display, gc);
    const Picture picture = XRenderCreatePicture(m_display, pixmap, format, 0, nullptr);
    const unsigned long x_cursor =
        XRenderCreateCursor(m_display, picture, unsigned(cursor.hotSpot().x()), unsigned(cursor.hotSpot().y()));
    // The server's cursor does not depend on the picture or the pixmap once it is made, so both
    // can go at once.
    XRenderFreePicture(m_display, picture);
    XFreePixmap(m_display, pixmap);
    return x_cursor;
}
