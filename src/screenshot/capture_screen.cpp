/*
 * Takes a still picture of the primary screen and lets the user cut a region out of it with the
 * mouse. The picture arrives through X shared memory, or through Qt's own grab where that fails,
 * and stays fixed while the overlay paints it dimmed with the selection clear. Mouse events drive
 * m_capture_state: 0 is nothing selected, 1 and 2 drawing, 3 and 4 moving, 5 and 6 stretching, the
 * odd number while the button is down and the even one after its release. Painting asks
 * getSelectRect for the rectangle of that state. OK, pin and cancel end in finish, which emits the
 * result once.
 */
#include "capture_screen.h"

#include <QApplication>
#include <QBackingStore>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <QX11Info>
#include <atomic>
#include <cstring>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include "YImageDrawer.h"
#include "cwgt_utils.h"
#include "floating_window.h"
#include "pin_canvas.h"
#include "shape_ctrl_panel.h"
#include "stdbutton.h"

namespace {
// One source for the whole process, built on first use. While it is empty, loadBackgroundPixmap
// grabs the primary screen.
capture_screen::grab_source& grab_source_slot() {
    static capture_screen::grab_source source;
    return source;
}

// The rectangle of the root window (device pixels) through shared memory: the
// X server writes the picture straight into the program's memory instead of
// sending 8 MB of a full-HD screen down the socket, and the picture keeps that
// memory until it is released. The segment stays attached to the server for
// the next screenshot, its pages already mapped, unless a picture still holds
// it. Null where that cannot be.
struct shm_segment {
    // Null marks a segment that does not exist; drop_segment tests this.
    void* mem = nullptr;
    // The size asked for, not rounded to pages. shm_grab reuses the segment when it equals the
    // size of the new picture exactly.
    size_t bytes = 0;
    // The id under which the X server knows the segment, distinct from the kernel's shmid.
    xcb_shm_seg_t seg = 0;
};

// A picture holds the kept segment; its last copy may go on any thread.
std::atomic<bool> kept_busy{false};

// Starts with 0 bytes, a size no non-empty rectangle has, so the first grab makes a segment.
shm_segment& kept_segment() {
    static shm_segment kept;
    return kept;
}

// Lets go on both sides and resets the record, so a second call does nothing and the next grab
// sees 0 bytes and makes a new segment. No picture may still be reading the memory.
void drop_segment(xcb_connection_t* c, shm_segment& s) {
    if (!s.mem)
        return;
    xcb_shm_detach(c, s.seg);
    xcb_flush(c);
    shmdt(s.mem);
    s = shm_segment();
}

// Fills s on success alone; a failure leaves it as it was, so a kept segment that was just dropped
// stays empty.
bool make_segment(xcb_connection_t* c, size_t bytes, shm_segment& s) {
    const int shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmid < 0)
        return false;
    void* mem = shmat(shmid, nullptr, 0);
    // Gone once both sides let go of it, whatever happens next.
    shmctl(shmid, IPC_RMID, nullptr);
    if (mem == reinterpret_cast<void*>(-1))
        return false;
    s.mem = mem;
    s.bytes = bytes;
    s.seg = xcb_generate_id(c);
    // Linux still attaches a segment marked for removal as long as somebody holds it, and the
    // mapping above does. The last argument 0 asks for write access, which the server needs to
    // store the picture. A refusal does not show here: it surfaces as a missing reply to the grab
    // that follows.
    xcb_shm_attach(c, s.seg, uint32_t(shmid), 0);
    return true;
}

// Qt calls this when the last copy of the picture goes. The memory stays mapped; clearing the flag
// just lets the next grab write into it again.
void release_kept(void*) { kept_busy = false; }

void release_shm(void* mem) {
    // A segment of one picture: the server let go of it after the grab.
    shmdt(mem);
}

// Takes a rectangle in device pixels and returns an image that wraps the shared memory itself, or
// a null image on which the caller falls back to Qt's grab. Three cases choose the segment: a
// one-off while the kept one is busy, a new kept one when the size differs, else the kept one as
// it is.
QImage shm_grab(const QRect& r) {
    xcb_connection_t* c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    // 32-bit pixels of a 24-bit screen, as Format_RGB32 holds them.
    if (!c || r.isEmpty() || xcb_setup_roots_iterator(xcb_get_setup(c)).data->root_depth != 24)
        return QImage();
    // Four bytes a pixel with no padding between rows: 1920 x 1080 gives 8294400. The casts come
    // before the product so that it is computed in size_t, not int.
    const size_t bytes = size_t(r.width()) * size_t(r.height()) * 4;
    shm_segment& kept = kept_segment();
    shm_segment once;
    shm_segment* use = &kept;
    bool fresh = false;
    if (kept_busy) {
        // The last picture still holds it (its overlay not yet gone).
        if (!make_segment(c, bytes, once))
            return QImage();
        use = &once;
        fresh = true;
    } else if (kept.bytes != bytes) {
        // Not busy means no picture reads the old memory any more, so it can go before the segment
        // of the new size is made.
        drop_segment(c, kept);
        if (!make_segment(c, bytes, kept))
            return QImage();
        fresh = true;
    }
    const xcb_shm_get_image_cookie_t cookie =
        xcb_shm_get_image(c, QX11Info::appRootWindow(), int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                          uint16_t(r.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, use->seg, 0);
    // Sends the request now. Left in xcb's buffer it would go out no earlier than the wait for the
    // reply, and the server could not work alongside the page mapping below.
    xcb_flush(c);
#ifdef MADV_POPULATE_WRITE
    // While the server copies the screen, this side maps the pages it will
    // read, instead of taking a page fault on each of them afterwards.
    if (fresh)
        madvise(use->mem, bytes, MADV_POPULATE_WRITE);
#endif
    // Blocks until the server has answered; the pixels are complete from here on and must not be
    // read earlier. Null means the grab failed.
    xcb_shm_get_image_reply_t* reply = xcb_shm_get_image_reply(c, cookie, nullptr);
    const bool ok = reply != nullptr;
    free(reply);
    // The server has no more use for a one-off segment. This side's mapping lives on under the
    // image until release_shm.
    if (use == &once) {
        xcb_shm_detach(c, once.seg);
        xcb_flush(c);
    }
    // A failed kept segment is dropped as well, so the next grab starts with a new one instead of
    // meeting the same failure.
    if (!ok) {
        if (use == &once)
            shmdt(once.mem);
        else
            drop_segment(c, kept);
        return QImage();
    }
    // The server leaves the fourth byte 0; Format_RGB32 wants it 0xFF.
    quint32* pixel = static_cast<quint32*>(use->mem);
    for (quint32* end = pixel + size_t(r.width()) * size_t(r.height()); pixel != end; ++pixel)
        *pixel |= 0xFF000000u;
    if (use == &once)
        return QImage(static_cast<uchar*>(once.mem), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32,
                      release_shm, once.mem);
    // Set before the image is handed out: from now until release_kept, another grab must not write
    // into this memory.
    kept_busy = true;
    return QImage(static_cast<uchar*>(kept.mem), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32,
                  release_kept, nullptr);
}

// Scales Qt's logical geometry to device pixels for the grab: at ratio 2 a 1920 x 1080 screen at
// the origin is read as 3840 x 2160.
QPixmap grab_primary_screen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    const qreal ratio = screen->devicePixelRatio();
    const QRect g = screen->geometry();
    QImage image = shm_grab(QRect(g.topLeft() * ratio, g.size() * ratio));
    if (image.isNull())
        return screen->grabWindow(0);
    // Taken over as it is: no copy of the picture.
    QPixmap picture = QPixmap::fromImage(std::move(image));
    // Makes the picture draw at its logical size, so the 3840 pixels of that example cover 1920
    // units of the overlay.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

const QColor accent("#FF7D38");

QString button_style(const char* normal, const char* hover, const char* pressed) {
    return QStringLiteral("QPushButton{border:0px;border-image:url(%1);}"
                          "QPushButton:hover{border:0px;border-image:url(%2);}"
                          "QPushButton:pressed{border:0px;border-image:url(%3);}")
        .arg(QLatin1String(normal), QLatin1String(hover), QLatin1String(pressed));
}
}  // namespace

void capture_screen::set_grab_source(grab_source source) { grab_source_slot() = std::move(source); }

capture_screen::capture_screen(QWidget* parent, bool freeze_now) : QWidget(parent) {
    initWindow();
    m_capture_state = 0;
    m_stretch_state = NotSelect;
    initStretchRect();
    connect(m_ok_btn, &QPushButton::clicked, this, &capture_screen::onOK);
    connect(m_cancel_btn, &QPushButton::clicked, this, &capture_screen::onCancel);
    if (freeze_now) {
        freeze();
        return;
    }
    // What show() would make, made now: the window with its properties and
    // the full-screen buffer it is painted in, its pages touched once (the
    // first paint into fresh pages cost more than the painting itself). The
    // first paint covers it all before anything of it reaches the screen.
    if (isWindow()) {
        // Asking for the id forces the native window into being; without one there is no backing
        // store to prepare.
        winId();
        if (QBackingStore* store = backingStore()) {
            store->resize(size());
            const QRegion all(QRect(QPoint(0, 0), size()));
            store->beginPaint(all);
            if (QPaintDevice* device = store->paintDevice())
                QPainter(device).fillRect(all.boundingRect(), Qt::black);
            store->endPaint();
        }
    }
}

void capture_screen::freeze() {
    // The picture is taken once: a second grab could catch the overlay itself.
    if (m_frozen)
        return;
    m_frozen = true;
    loadBackgroundPixmap();
    // The picture covers the window: what lies under it is never seen, so Qt need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !m_load_pixmap.isNull() && QRect(QPoint(0, 0), m_load_pixmap.size() / devicePixelRatioF()).contains(rect()));
}

// Covers an overlay destroyed without an ending. After an ending the pointers are already null and
// this does nothing.
capture_screen::~capture_screen() { release_tools(); }

void capture_screen::initWindow() {
    floating_window::make(this, floating_window::layer_drawing);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    const QRect device = cwgt_utils::get_default_screen_rect(true);
    m_screen_width = device.width();
    m_screen_height = device.height();
    m_cursor_icon = QPixmap(QStringLiteral(":/image/icon_cursor.png"));
    m_cancel_btn = new StdButton(this);
    m_ok_btn = new StdButton(this);
    for (StdButton* button : {m_cancel_btn, m_ok_btn}) {
        button->setFixedSize(32, 32);
        button->setCursor(Qt::PointingHandCursor);
        // Clicking a button leaves the keyboard focus on the overlay, where Esc is handled.
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_cancel_btn->setToolTips(tr("Close"));
    m_ok_btn->setToolTips(tr("Save"));
    m_cancel_btn->setStyleSheet(button_style(":/image/icon_capture_cancel_n.png", ":/image/icon_capture_cancel_p.png",
                                             ":/image/icon_capture_cancel_p.png"));
    m_ok_btn->setStyleSheet(button_style(":/image/icon_capture_ok_p.png", ":/image/icon_capture_ok_p.png",
                                         ":/image/icon_capture_ok_p.png"));
    // Both stay hidden until the release that completes the first selection.
    m_cancel_btn->hide();
    m_ok_btn->hide();
    // Brings move events without a pressed button, which the crosshair and the cursor changes over
    // handles depend on.
    setMouseTracking(true);
    // The crosshair and its cursor icon are drawn: the pointer stays the arrow.
    setCursor(Qt::ArrowCursor);
}

void capture_screen::loadBackgroundPixmap() {
    const grab_source& source = grab_source_slot();
    m_load_pixmap = source ? source() : grab_primary_screen();
    // QPixmap counts device pixels, whatever its ratio, so these two sizes are in device pixels as
    // well.
    m_pixmap_width = m_load_pixmap.width();
    m_pixmap_height = m_load_pixmap.height();
}

void capture_screen::initStretchRect() {
    // An empty rectangle contains no point, so no handle can be hit before drawStretchRect has
    // placed them.
    for (QRect& r : m_stretch_rects)
        r = QRect();
}

void capture_screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Esc and typing must reach the overlay without a click first, whatever
    // window had the keyboard; no window manager hands it over, and one may
    // move it elsewhere while the overlay is open.
    floating_window::hold_keyboard(this);
    setFocus(Qt::OtherFocusReason);
}

void capture_screen::hideEvent(QHideEvent* event) {
    // Counterpart of hold_keyboard in showEvent. The endings all hide the overlay, so the keyboard
    // is given back on each of them.
    floating_window::give_keyboard_back(this);
    QWidget::hideEvent(event);
}

// ---- selection geometry ------------------------------------------------------

QRect capture_screen::getRect(const QPoint& begin, const QPoint& end) const {
    // Puts the corners in order whichever way the drag went and treats the far one as exclusive:
    // (100,50) and (40,90) give x 40, y 50, width 60, height 40, with right() 99. A zero width or
    // height becomes 1, so the result is never empty.
    const int w = qAbs(begin.x() - end.x()), h = qAbs(begin.y() - end.y());
    return QRect(qMin(begin.x(), end.x()), qMin(begin.y(), end.y()), w ? w : 1, h ? h : 1);
}

// Not a plain getter: in states 4 and 6 it also stores the finished move or stretch in
// m_begin_point and m_end_point. Calling it again in the same state, as each repaint does, changes
// nothing more.
QRect capture_screen::getSelectRect() {
    switch (m_capture_state) {
    case 1:
    case 2: return getRect(m_begin_point, m_end_point);
    case 3:
    case 4: return getMoveRect();
    case 5:
    case 6: return getStretchRect();
    default: return QRect();
    }
}

// Offset of the drag since the press, cut back at the picture's edges. With the selection's left
// edge at 30 and a drag of -50, x becomes -30 and the selection stops at 0.
QPoint capture_screen::getMovePoint() {
    const QRect r = getRect(m_begin_point, m_end_point);
    QPoint d = m_end_move_point - m_begin_move_point;
    if (r.left() + d.x() < 0)
        d.setX(-r.left());
    if (r.right() + d.x() > m_pixmap_width)
        d.setX(m_pixmap_width - r.right());
    if (r.top() + d.y() < 0)
        d.setY(-r.top());
    if (r.bottom() + d.y() > m_pixmap_height)
        d.setY(m_pixmap_height - r.bottom());
    return d;
}

QRect capture_screen::getMoveRect() {
    const QPoint d = getMovePoint();
    const QRect moved = getRect(m_begin_point, m_end_point).translated(d);
    // While dragging, the offset is applied afresh to the unmoved points. On release it is added
    // to them once, and the move points are zeroed; otherwise every later repaint in state 4 would
    // shift the selection again.
    if (m_capture_state == 4) {
        m_begin_point += d;
        m_end_point += d;
        m_begin_move_point = m_end_move_point = QPoint(0, 0);
    }
    return moved;
}

QRect capture_screen::getStretchRect() {
    const QRect r = getRect(m_begin_point, m_end_point);
    // QRect's bottomRight is the last pixel inside, while getRect wants the exclusive corner,
    // hence the added 1: a right() of 99 becomes 100 again. Without it each stretch would shrink
    // the selection by a pixel.
    QPoint a = r.topLeft(), b = r.bottomRight() + QPoint(1, 1);
    const QPoint p = m_end_move_point;
    switch (m_stretch_state) {
    case TopLeftRect: a = p; break;
    case TopRightRect: a.setY(p.y()), b.setX(p.x()); break;
    case BottomLeftRect: a.setX(p.x()), b.setY(p.y()); break;
    case BottomRightRect: b = p; break;
    case LeftCenterRect: a.setX(p.x()); break;
    case TopCenterRect: a.setY(p.y()); break;
    case RightCenterRect: b.setX(p.x()); break;
    case BottomCenterRect: b.setY(p.y()); break;
    default: break;
    }
    // getRect reorders the corners, so a handle may be dragged past the opposite side: left edge
    // 40, right edge 100, left handle pulled to 120 gives x 100, width 20.
    const QRect stretched = getRect(a, b);
    // Stores the result and lets go of the handle. With NotSelect the switch above moves no
    // corner, so later repaints in state 6 return the same rectangle.
    if (m_capture_state == 6) {
        m_begin_point = stretched.topLeft();
        m_end_point = stretched.bottomRight() + QPoint(1, 1);
        m_stretch_state = NotSelect;
    }
    return stretched;
}

// Handles overlap on a small selection; the first in this list that contains the point wins. The
// rectangles lie in enum order, shifted by one because NotSelect is 0.
capture_screen::StretchRectState capture_screen::getStrethRectState(QPoint point) const {
    static const StretchRectState order[] = {TopLeftRect,  TopCenterRect,    TopRightRect,   RightCenterRect,
                                             BottomRightRect, BottomCenterRect, BottomLeftRect, LeftCenterRect};
    for (StretchRectState state : order)
        if (m_stretch_rects[state - 1].contains(point))
            return state;
    return NotSelect;
}

void capture_screen::setStretchCursorStyle(StretchRectState state) {
    // While the crosshair is up the pointer keeps its arrow.
    if (m_crosshair_shown || state > BottomCenterRect)
        return;
    switch (state) {
    case NotSelect: setCursor(Qt::ArrowCursor); break;
    case TopLeftRect:
    case BottomRightRect: setCursor(Qt::SizeFDiagCursor); break;
    case TopRightRect:
    case BottomLeftRect: setCursor(Qt::SizeBDiagCursor); break;
    case LeftCenterRect:
    case RightCenterRect: setCursor(Qt::SizeHorCursor); break;
    default: setCursor(Qt::SizeVerCursor); break;
    }
}

bool capture_screen::isPressPointInSelectRect(QPoint point) const {
    return getRect(m_begin_point, m_end_point).contains(point);
}

// ---- placement -----------------------------------------------------------------

void capture_screen::drawButton() {
    // Moves the two buttons rather than painting them, and does nothing until the first selection
    // is complete.
    if (!m_buttons_shown)
        return;
    const qreal r = devicePixelRatioF();
    // Normally 14 below the selection, but no lower than 50 above the bottom: with a height of
    // 1080 at ratio 1 and a selection ending at 1060, min(1030, 1074) puts them at 1030, over the
    // selection.
    const int y = qMin(int(m_pixmap_height / r) - 50, m_current_rect.bottom() + 14);
    m_cancel_btn->move(m_current_rect.right() - 90, y);
    m_ok_btn->move(m_cancel_btn->x() + 48, y);
}

void capture_screen::shape_panel_move_func() {
    if (!m_shape_panel)
        return;
    const QRect screen = cwgt_utils::get_default_screen_rect(true);
    const int w = screen.width(), h = screen.height(), bar = m_shape_panel->height();
    const QRect& s = m_current_rect;
    // Tries the right side, then the left, then inside the right edge. On a width of 1920, a
    // selection from 500 to 1900 fails the first test (1980) and puts the bar at 450; one from 50
    // to 1900 puts it at 1850.
    const int x = s.right() + 80 < w ? s.right() + 40 : (s.left() >= 100 ? s.left() - 50 : s.right() - 50);
    // A bar that would run off the bottom is pushed up: 300 high, with the selection's top at 900
    // of 1080, it goes to 780.
    const int y = s.top() + bar > h ? h - bar : s.top() + 10;
    m_shape_panel->move(x, y);
}

// Makes the drawing layer over the selection and its tool bar, once for each overlay. Tool choices
// travel from the bar through on_shape_option to the drawer, and the drawer reports its undo state
// back to the bar. m_current_rect must be set before, since both are placed by it.
void capture_screen::show_shape_tool() {
    if (m_shape_panel)
        return;
    m_drawer = new YImageDrawer(this, false);
    m_drawer->setGeometry_(m_current_rect);
    m_drawer->show();
    m_drawer->setDarwShapeOption(shape_cursor, Qt::white, 0);

    m_shape_panel = new shape_ctrl_panel(m_drawer);
    // Above the overlay under every window manager; clicking a tool leaves the
    // keyboard with the overlay, for Esc.
    m_shape_panel->setWindowFlags(Qt::WindowDoesNotAcceptFocus);
    floating_window::make(m_shape_panel, floating_window::layer_bars);
    m_shape_panel->enable_hide(false);
    m_shape_panel->hide();
    m_shape_panel->board_visible(false);
    m_shape_panel->mosaic_visible(false);
    m_shape_panel->default_drawer_none();
    m_shape_panel->enable_move(false);
    shape_panel_move_func();
    // A hide before the first show brings no hide event, so nothing would show the bar.
    m_shape_panel->show();
    connect(m_shape_panel, &shape_ctrl_panel::sig_darw_shape_option, this, &capture_screen::on_shape_option);
    connect(m_drawer, &YImageDrawer::sig_undo_redo_state, m_shape_panel, &shape_ctrl_panel::set_undo_redo_state);
}

// Pinning ends the screenshot; closing hides the drawing layer and the bar but leaves the overlay
// and its selection open.
void capture_screen::on_shape_option(shape_option option, QColor color, int size) {
    if (option == shape_pin) {
        show_pin_widget();
    } else if (option == shape_close) {
        m_drawer->hide();
        m_shape_panel->hide_shape_ctrl_panel();
    } else {
        m_drawer->setDarwShapeOption(option, color, size);
    }
}

// ---- painting --------------------------------------------------------------------

void capture_screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Lent to drawCaptureImage and drawStretchRect for this one event. It points to a local
    // object, so it is cleared before the function returns.
    m_painter = &painter;
    painter.setRenderHint(QPainter::Antialiasing);
    // A transparent pen makes the later drawRect invisible, which is how the endings remove the
    // selection's frame.
    painter.setPen(m_frame_shown ? QPen(accent, 2, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin) : QPen(Qt::transparent));
    painter.drawPixmap(0, 0, m_load_pixmap);
    painter.fillRect(QRect(0, 0, m_pixmap_width, m_pixmap_height), QColor(0, 0, 0, 120));
    if (m_capture_state >= 1 && m_capture_state <= 6) {
        m_current_rect = getSelectRect();
        drawCaptureImage();
    }
    draw_custom_line(painter);
    m_painter = nullptr;
}

QPixmap capture_screen::frozen_part(const QRect& s) const {
    // copy() counts in device pixels: at ratio 2 the selection 40,50 60x40 is cut from 80,100
    // 120x80. The ratio set on the part makes it draw at 60x40 again.
    const qreal r = devicePixelRatioF();
    QPixmap part = m_load_pixmap.copy(int(r * s.x()), int(r * s.y()), int(r * s.width()), int(r * s.height()));
    part.setDevicePixelRatio(m_load_pixmap.devicePixelRatio());
    return part;
}

void capture_screen::drawCaptureImage() {
    const QRect& s = m_current_rect;
    // Drawn over the dimmed screen, the untouched piece makes the selection look lit.
    m_capture_pixmap = frozen_part(s);
    m_painter->drawPixmap(s.topLeft(), m_capture_pixmap);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(s);
    drawStretchRect();
}

// Paints the handles and records where they are: mouse hits are tested against these rectangles,
// so a handle can be grabbed once it has been painted.
void capture_screen::drawStretchRect() {
    if (!m_frame_shown)
        return;
    const QRect& s = m_current_rect;
    const int x1 = s.left(), y1 = s.top(), x2 = s.right(), y2 = s.bottom();
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    // Same order as StretchRectState from TopLeftRect on; getStrethRectState relies on this.
    const QPoint points[8] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}, {x1, cy}, {cx, y1}, {x2, cy}, {cx, y2}};
    const QPen pen = m_painter->pen();
    const QBrush brush = m_painter->brush();
    m_painter->setPen(Qt::transparent);
    for (int i = 0; i < 8; ++i) {
        // Both corners belong to the rectangle, so it is 12 wide: a handle at 100 spans 94 to 105,
        // with an 8 wide accent dot inside the white ring.
        const QRect square(points[i] - QPoint(6, 6), points[i] + QPoint(5, 5));
        m_stretch_rects[i] = square;
        m_painter->setBrush(Qt::white);
        m_painter->drawEllipse(square);
        m_painter->setBrush(accent);
        m_painter->drawEllipse(square.adjusted(2, 2, -2, -2));
    }
    m_painter->setPen(pen);
    m_painter->setBrush(brush);
}

void capture_screen::draw_custom_line(QPainter& painter) {
    const int px = m_pointer_pos.x(), py = m_pointer_pos.y();
    // The hint goes with the first press, the crosshair with the release that completes the first
    // selection.
    if (m_hint_shown) {
        QFont font(QStringLiteral("Poppins"));
        font.setPointSize(14);
        painter.setFont(font);
        const QString hint = tr("Click, hold and drag to capture a region.");
        const int w = QFontMetrics(font).horizontalAdvance(hint);
        const QColor grey(110, 110, 110);
        painter.setPen(grey);
        painter.setBrush(grey);
        // Sits up and to the left of the pointer, 8 wider than the text on either side: with px
        // 1000 and a text 300 wide, the box starts at 672 and the text at 680.
        painter.drawRoundedRect(QRect(px - w - 28, py - 36, w + 16, 28), 4, 4);
        painter.setPen(QColor("#FFFFFF"));
        painter.drawText(QPoint(px - w - 20, py - 16), hint);
    }
    painter.setPen(QPen(accent, 1, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    if (m_crosshair_shown) {
        painter.drawLine(0, py, m_screen_width, py);
        painter.drawLine(px, 0, px, m_screen_height);
        const int iw = m_cursor_icon.width(), ih = m_cursor_icon.height();
        // Drawn at half size and centred on the pointer: an icon 64 wide covers 32, starting 16 to
        // the left.
        painter.drawPixmap(QRect(px - iw / 4, py - ih / 4, iw / 2, ih / 2), m_cursor_icon);
    }
}

// ---- mouse and keys --------------------------------------------------------------

void capture_screen::mousePressEvent(QMouseEvent* event) {
    m_hint_shown = false;
    m_stretch_state = getStrethRectState(event->pos());
    if (event->button() == Qt::LeftButton) {
        if (m_capture_state == 0) {
            m_capture_state = 1;
            m_begin_point = m_end_point = event->pos();
        } else if (m_stretch_state != NotSelect) {
            m_capture_state = 5;
            setStretchCursorStyle(m_stretch_state);
            m_begin_move_point = m_end_move_point = event->pos();
        } else if (isPressPointInSelectRect(event->pos())) {
            m_capture_state = 3;
            m_begin_move_point = m_end_move_point = event->pos();
        }
    }
    if (m_drawer)
        m_drawer->raise();
    QWidget::mousePressEvent(event);
}

void capture_screen::mouseMoveEvent(QMouseEvent* event) {
    if (m_capture_state == 5 || m_capture_state == 3) {
        m_end_move_point = event->pos();
        m_current_rect = getSelectRect();
        update();
        drawButton();
        // The bar is out of the way during the drag; the release places it beside the new
        // selection.
        if (m_shape_panel)
            m_shape_panel->hide_shape_ctrl_panel();
        if (m_drawer)
            m_drawer->setViewtGeometry(m_current_rect);
        if (m_capture_state == 3)
            update_cursor(event->pos());
    } else if (m_capture_state == 1) {
        m_end_point = event->pos();
        m_current_rect = getSelectRect();
        update();
        drawButton();
        update_cursor(event->pos());
    } else {
        update_cursor(event->pos());
    }
    QWidget::mouseMoveEvent(event);
}

// Handles come first, then the inside, then the arrow. During a move the begin and end points
// still hold the old place, so the pointer may leave that rectangle; the test for state 3 keeps
// the move cursor then.
void capture_screen::update_cursor(const QPoint& pos) {
    const StretchRectState on_handle = getStrethRectState(pos);
    if (on_handle != NotSelect)
        setStretchCursorStyle(on_handle);
    else if (isPressPointInSelectRect(pos) && !m_crosshair_shown)
        setCursor(Qt::SizeAllCursor);
    else if (m_capture_state != 3 && !m_crosshair_shown)
        setCursor(Qt::ArrowCursor);
    if (m_crosshair_shown) {
        m_pointer_pos = pos;
        update();
    }
}

void capture_screen::mouseReleaseEvent(QMouseEvent* event) {
    if (m_capture_state == 1) {
        m_capture_state = 2;
        m_end_point = event->pos();
        // A click without a drag selects 40 x 40 to the lower right: a click at 200,100 covers 200
        // to 239 and 100 to 139.
        if (m_end_point == m_begin_point)
            m_end_point = m_begin_point + QPoint(40, 40);
        m_current_rect = getRect(m_begin_point, m_end_point);
        m_buttons_shown = true;
        m_cancel_btn->show();
        m_ok_btn->show();
        drawButton();
        show_shape_tool();
        m_crosshair_shown = false;
        update();
    } else if (m_capture_state == 3) {
        m_end_move_point = event->pos();
        // The state changes before getSelectRect is called, because state 4 is what makes it store
        // the move. State 6 below does the same for a stretch.
        m_capture_state = 4;
        m_current_rect = getSelectRect();
        shape_panel_move_func();
        update();
        if (m_drawer)
            m_drawer->setViewtGeometry(m_current_rect);
    } else if (m_capture_state == 5) {
        m_end_move_point = event->pos();
        m_capture_state = 6;
        const bool moved = m_end_move_point != m_begin_move_point;
        m_current_rect = getSelectRect();
        if (moved)
            update();
        shape_panel_move_func();
        if (m_drawer)
            m_drawer->setViewtGeometry(m_current_rect);
    }
    QWidget::mouseReleaseEvent(event);
}

void capture_screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        onCancel();
}

// ---- endings ---------------------------------------------------------------------

void capture_screen::release_tools() {
    if (m_shape_panel) {
        // show_shape_tool switched hiding off, so it has to be allowed again before the bar is
        // hidden.
        m_shape_panel->enable_hide(true);
        m_shape_panel->setVisibles(false);
        // Deferred, because pinning gets here from inside the bar's own signal; deleting the
        // sender at once would pull it away under the running call.
        m_shape_panel->deleteLater();
    }
    if (m_drawer) {
        m_drawer->hide();
        m_drawer->deleteLater();
    }
    m_shape_panel = nullptr;
    m_drawer = nullptr;
}

void capture_screen::finish(const QPixmap& img, bool pin) {
    if (m_finished)
        return;
    // Set before the signal, so a slot that calls back into an ending cannot cause a second one.
    m_finished = true;
    emit sig_capture_finish(img, pin);
}

void capture_screen::onOK() {
    // Below state 2 no selection is complete, so there is nothing to save.
    if (m_finished || m_capture_state < 2)
        return;
    m_frame_shown = false;
    if (m_drawer)
        m_drawer->raise();
    repaint();
    QPixmap marks;
    if (m_drawer) {
        m_drawer->scene()->clearFocus();  // no editing frame in the picture
        // Taken before release_tools, which gives up the drawer.
        marks = m_drawer->render_items();
    }
    // The picture comes from the frozen screen, where no selection frame is
    // drawn: the whole selection is saved, as it is pinned.
    QPixmap result = frozen_part(m_current_rect);
    if (!marks.isNull()) {
        // The drawer's geometry follows the selection, so its top left corner is the picture's
        // 0,0.
        QPainter painter(&result);
        painter.drawPixmap(0, 0, marks);
    }
    release_tools();
    hide();
    // The result goes out last, when the overlay and its tools are already off the screen.
    finish(result, false);
}

// Builds the same picture as onOK, but also puts it in a window of its own and reports it with pin
// set.
void capture_screen::show_pin_widget() {
    if (m_finished)
        return;
    m_frame_shown = false;
    repaint();
    QPixmap marks;
    if (m_drawer) {
        m_drawer->scene()->clearFocus();
        marks = m_drawer->render_items();
    }
    if (m_shape_panel) {
        m_shape_panel->enable_hide(true);
        m_shape_panel->setVisibles(false);
    }
    const QRect s = m_current_rect;
    QPixmap picture = frozen_part(s);
    if (!marks.isNull()) {
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, marks);
    }
    if (m_drawer)
        m_drawer->hide();
    hide();
    // Without a parent, the pinned window outlives the overlay; no pointer to it is kept here.
    auto* pin = new pin_canvas(picture, nullptr);
    pin->show();
    pin->move(s.left() - 15, s.top() - 15);
    release_tools();
    finish(picture, true);
}

// Works in every state, even before a selection, and reports a null picture, by which the receiver
// can tell a cancel from a result.
void capture_screen::onCancel() {
    if (m_finished)
        return;
    hide();
    release_tools();
    finish(QPixmap(), false);
}
