/*
 * Holds the recording region in m_region and keeps the line, the eight resize handles and the move
 * handle lined up with it. Handles report wanted positions; the slots turn these into a new
 * region, store it, resize the line and then place all handles again. create_dotted builds the
 * widgets hidden, and visible_dotted shows them. Before creation, set_size and set_above_all still
 * store their values for later use. Region edges are inclusive, so a width is right - left + 1.
 */
#include "dotted_range_ctrl.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include "CenterMove.h"
#include "cwgt_utils.h"
#include "dotted_range_line.h"
#include "floating_window.h"

namespace {

QRect primary_geometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

}  // namespace

dotted_range_ctrl::dotted_range_ctrl(QObject* parent) : QObject(parent) {}

// The order is top left, left, bottom left, top, bottom, top right, bottom right, right. m_states
// in create_dotted must list the same order, since both are matched by index. Each handle is 12 px
// square around its anchor: an anchor at 100 covers 94 to 105.
QList<QRect> dotted_range_ctrl::handle_rects(const QRect& r) {
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const QPoint anchors[] = {{x1, y1}, {x1, my}, {x1, y2}, {mx, y1}, {mx, y2}, {x2, y1}, {x2, y2}, {x2, my}};
    QList<QRect> rects;
    for (const QPoint& a : anchors)
        rects << QRect(QPoint(a.x() - 6, a.y() - 6), QPoint(a.x() + 5, a.y() + 5));
    return rects;
}

// Top-left of the 40 px move handle centred on the region: for x from 0 to 639 it is 0 + 320 - 20
// = 300.
QPoint dotted_range_ctrl::center_pos(const QRect& r) {
    return QPoint(r.left() + (r.right() - r.left() + 1) / 2 - 20, r.top() + (r.bottom() - r.top() + 1) / 2 - 20);
}

// One shorter axis is enough, as the region can then still be moved along it.
bool dotted_range_ctrl::smaller_than_screen() const {
    const QRect screen = primary_geometry();
    return m_region.right() - m_region.left() + 1 < screen.width() ||
           m_region.bottom() - m_region.top() + 1 < screen.height();
}

void dotted_range_ctrl::create_dotted(QRect rect, QWidget* parent) {
    m_line = new dotted_range_line(true, parent);
    m_line->set_size(rect);
    m_line->set_visible_flag(false);
    m_line->hide();
    // Read back from the line, so the handles follow the size it really holds.
    m_region = m_line->get_size();

    m_handle_rects = handle_rects(m_region);
    m_states = {stretch_top_left, stretch_left,   stretch_bottom_left,  stretch_top,
                stretch_bottom,   stretch_top_right, stretch_bottom_right, stretch_right};
    for (int i = 0; i < m_states.size(); ++i) {
        auto* handle = new EllipseWidget(parent);
        m_handles << handle;
        handle->setGeometry(m_handle_rects.at(i));
        handle->set_stretch_state(m_states.at(i));
        // Hidden until visible_dotted: every caller sets them right after, and
        // eight windows mapped and unmapped at start-up cost a tenth of it.
        connect(handle, &EllipseWidget::sig_pos_offset, this, &dotted_range_ctrl::on_ellipse_offest);
    }
    m_center = new CenterMove(parent);
    m_center->setGeometry(QRect(center_pos(m_region), QSize(40, 40)));
    m_center->hide();
    // Applies the stored layer to the new widgets, so a set_above_all made before creation takes
    // effect here.
    set_above_all(m_above_all);
    connect(m_center, &CenterMove::sig_offset_pos, this, &dotted_range_ctrl::on_center_move_widget_offest);
}

// m_region is set first because on_center_move_widget_offest takes the size from it. Calling that
// slot with the region's own centre changes no size on purpose, but shifts a region that hangs
// over a screen edge.
void dotted_range_ctrl::set_size(QPoint top_left, QPoint bottom_right) {
    m_region = QRect(top_left, bottom_right);
    if (m_line)
        m_line->set_size(top_left, bottom_right);
    on_center_move_widget_offest(center_pos(m_region));
    reset_ellipse_pos(m_region, m_handles);
    qDebug() << "rect:" << m_region;
}

void dotted_range_ctrl::set_size(QRect rect) {
    // QRect's bottomRight lies one pixel inside, so one is added: 640 x 480 at (0, 0) passes (640,
    // 480), and right - left is then 640, the distance the halving in on_center_move_widget_offest
    // keeps.
    set_size(rect.topLeft(), rect.bottomRight() + QPoint(1, 1));
}

// The flags go first: a handle hidden with its flag still set would show itself again, and
// show_center_when_smaller reads the line's flag. The move handle stays hidden for a region that
// fills the screen.
void dotted_range_ctrl::visible_dotted(bool visible) {
    if (m_line) {
        m_line->set_visible_flag(visible);
        m_line->setVisible(visible);
        for (EllipseWidget* handle : m_handles) {
            handle->set_visible_flag(visible);
            handle->setVisible(visible);
        }
    }
    if (m_center)
        m_center->setVisible(visible && smaller_than_screen());
}

void dotted_range_ctrl::visible_center_widget(bool visible) {
    if (m_center)
        m_center->setVisible(visible);
}

void dotted_range_ctrl::visible_center_widget() {
    if (m_center)
        m_center->setVisible(smaller_than_screen());
}

void dotted_range_ctrl::visible_ellipse_widget(bool visible) {
    for (EllipseWidget* handle : m_handles) {
        handle->set_visible_flag(visible);
        handle->setVisible(visible);
    }
}

bool dotted_range_ctrl::is_visible() const {
    return m_line && m_line->isVisible();
}

// Without a frame, the whole primary screen counts as the region.
QRect dotted_range_ctrl::get_size() const {
    return m_line ? m_line->get_size() : primary_geometry();
}

void dotted_range_ctrl::set_above_all(bool above) {
    m_above_all = above;
    const floating_window::layer layer = above ? floating_window::layer_tips : floating_window::layer_marks;
    QList<QWidget*> pieces{m_line, m_center};
    for (EllipseWidget* handle : m_handles)
        pieces << handle;
    for (QWidget* piece : pieces)
        if (piece)
            floating_window::set_layer(piece, layer);
}

// deleteLater keeps a widget alive until control returns to the event loop, so this may run inside
// a slot called by one of them. The cleared pointers make is_visible and get_size answer as
// without a frame at once.
void dotted_range_ctrl::destroy_dotted() {
    if (m_line)
        m_line->deleteLater();
    m_line = nullptr;
    if (m_center)
        m_center->deleteLater();
    m_center = nullptr;
    for (EllipseWidget* handle : m_handles)
        if (handle)
            handle->deleteLater();
}

// The handles follow rect, but the move handle follows m_region, so callers store the new region
// before calling this.
void dotted_range_ctrl::reset_ellipse_pos(QRect rect, const QList<EllipseWidget*>& handles) {
    const QList<QRect> rects = handle_rects(rect);
    for (int i = 0; i < handles.size() && i < rects.size(); ++i)
        handles.at(i)->setGeometry(rects.at(i));
    if (m_center)
        m_center->move(center_pos(m_region));
}

// Decides whether a drag step is allowed and may correct point, which is the handle's top-left;
// adding 6 gives the region edge. With the right edge at 500, a left edge at 401 passes (99 apart,
// 100 px inclusive) and 402 does not. A side handle that fails is refused. A corner is refused
// only if both axes fail; with one failing, the other can still move.
bool dotted_range_ctrl::is_move_dotted_line(stretch_state state, EllipseWidget*, QPoint& point) {
    const int x1 = m_region.left(), y1 = m_region.top(), x2 = m_region.right(), y2 = m_region.bottom();
    const int ex = point.x() + 6, ey = point.y() + 6;
    const bool left_ok = x2 - ex >= 99, right_ok = ex - x1 >= 99;
    const bool top_ok = y2 - ey >= 99, bottom_ok = ey - y1 >= 99;
    // A corner with one failing axis keeps that edge 98 px from the opposite one.
    auto corner = [&](bool x_ok, bool y_ok, int x_fix, int y_fix) {
        if (x_ok && y_ok)
            return true;
        if (!x_ok && !y_ok)
            return false;
        if (!x_ok)
            point.setX(x_fix);
        else
            point.setY(y_fix);
        return true;
    };
    switch (state) {
    case stretch_left: return left_ok;
    case stretch_top: return top_ok;
    case stretch_right: return right_ok;
    case stretch_bottom: return bottom_ok;
    case stretch_top_left: return corner(left_ok, top_ok, x2 - 104, y2 - 104);
    case stretch_top_right: return corner(right_ok, top_ok, x1 + 92, y2 - 104);
    case stretch_bottom_left: return corner(left_ok, bottom_ok, x2 - 104, y1 + 92);
    case stretch_bottom_right: return corner(right_ok, bottom_ok, x1 + 92, y1 + 92);
    default: return true;
    }
}

void dotted_range_ctrl::on_ellipse_offest(stretch_state state, QPoint point) {
    // sender() is the dragged handle only when a signal called this slot; otherwise the cast gives
    // null and the move below is skipped.
    auto* handle = qobject_cast<EllipseWidget*>(sender());
    if (!is_move_dotted_line(state, handle, point))
        return;
    const QRect device = cwgt_utils::get_default_screen_rect(true);
    const int w = device.width(), h = device.height();
    // -6 puts the region edge exactly on 0, since the edge lies 6 px into the handle.
    if (point.x() < -5)
        point.setX(-6);
    if (point.y() < -5)
        point.setY(-6);
    if (point.x() >= w + 6)
        point.setX(w + 6);
    if (point.y() >= h + 6)
        point.setY(h + 6);
    if (handle)
        handle->move(point);

    const int x1 = m_region.left(), y1 = m_region.top(), x2 = m_region.right(), y2 = m_region.bottom();
    const int ex = point.x() + 6, ey = point.y() + 6;
    QRect next;
    // Each handle moves only its own edges and takes the others from the old region. A side
    // handle's free axis is ignored here.
    switch (state) {
    case stretch_top_left:
        qDebug() << "m_dotted_rect.bottomRight:" << m_region.bottomRight();
        next = QRect(QPoint(ex, ey), QPoint(x2, y2));
        break;
    case stretch_top_right: next = QRect(QPoint(x1, ey), QPoint(ex, y2)); break;
    case stretch_bottom_left: next = QRect(QPoint(ex, y1), QPoint(x2, ey)); break;
    case stretch_bottom_right: next = QRect(QPoint(x1, y1), QPoint(ex, ey)); break;
    case stretch_left: next = QRect(QPoint(ex, y1), QPoint(x2, y2)); break;
    case stretch_top: next = QRect(QPoint(x1, ey), QPoint(x2, y2)); break;
    case stretch_right: next = QRect(QPoint(x1, y1), QPoint(ex, y2)); break;
    case stretch_bottom: next = QRect(QPoint(x1, y1), QPoint(x2, ey)); break;
    default: next = QRect(); break;
    }
    if (state >= stretch_top_left && state <= stretch_bottom && m_line)
        m_line->set_size(next.topLeft(), next.bottomRight());
    m_region = next;
    // Also brings a side handle that followed the pointer along its free axis back to the middle
    // of its edge.
    reset_ellipse_pos(m_region, m_handles);
    show_center_when_smaller();
    emit sig_size_or_place_change(m_region);
}

// Moves the region so that its centre lies under the handle, 20 px in from point, without changing
// the distance between its edges.
void dotted_range_ctrl::on_center_move_widget_offest(QPoint point) {
    const QRect screen = primary_geometry();
    const int sw = screen.width(), sh = screen.height();
    const int hw = (m_region.right() - m_region.left() + 1) / 2;
    const int hh = (m_region.bottom() - m_region.top() + 1) / 2;
    const int cx = point.x() + 20, cy = point.y() + 20;
    const int l = cx - hw, r = cx + hw, t = cy - hh, b = cy + hh;
    int left, right, top, bottom;
    // Off the left side, the overhang is added to the right edge: l = -50 and r = 590 become 0 and
    // 640. At the right side the region is pinned: on a 1920 px screen with hw = 320, r = 1950
    // gives 1279 to 1919. The vertical axis works the same way.
    if (r + 1 < sw) {
        left = qMax(l, 0);
        right = r - qMin(l, 0);
    } else {
        right = sw - 1;
        left = sw - 1 - 2 * hw;
    }
    if (b + 1 < sh) {
        top = qMax(t, 0);
        bottom = b - qMin(t, 0);
    } else {
        bottom = sh - 1;
        top = sh - 1 - 2 * hh;
    }
    if (m_center)
        m_center->move(point);
    if (m_line)
        m_line->set_size(QPoint(left, top), QPoint(right, bottom));
    m_region = QRect(QPoint(left, top), QPoint(right, bottom));
    // Puts the move handle back on the centre of the corrected region, after it was first moved to
    // the raw point.
    reset_ellipse_pos(m_region, m_handles);
    show_center_when_smaller();
}

void dotted_range_ctrl::show_center_when_smaller() {
    // A hidden frame keeps its move handle hidden too.
    if (m_center)
        m_center->setVisible(smaller_than_screen() && m_line && m_line->visible_flag());
}
