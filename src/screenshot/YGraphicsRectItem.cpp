/*
 * Draws a rectangle outline with eight handles and supplies the geometry for the shared handle
 * drag. The handles are ordered as the four corners, then top, bottom, left and right. The
 * cursors, the points of reChangePos and both tables in cursorChange rely on that order and must
 * change together. Hovering over the outline sets m_in_change_area, and only then does a drag move
 * the item.
 */
#include "YGraphicsRectItem.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

#include "YImageDrawer.h"

namespace Y_Image_Drawer_GUI {

namespace {
const QVector<QCursor>& rect_cursors() {
    static const QVector<QCursor> cursors{Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor,
                                          Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeVerCursor,
                                          Qt::SizeHorCursor,   Qt::SizeHorCursor};
    return cursors;
}
}  // namespace

// The rectangle starts at (0, 0) in item coordinates and pos() alone carries the place;
// reChangePos counts on this when it adds the width and height to pos().
YGraphicsRectItem::YGraphicsRectItem(const QPointF& pos, const QSizeF& size)
    : QGraphicsRectItem(0, 0, size.width(), size.height()) {
    m_item_type = 2;
    setPos(pos);
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsFocusable);
    setBrush(Qt::NoBrush);
}

void YGraphicsRectItem::rerect(const QRect& r) {
    // Eight placeholders, as show_handles takes the number of handles from this list before the
    // real positions are computed.
    if (m_change_points.isEmpty())
        m_change_points.fill(QPointF(0, 0), 8);
    setPos(r.topLeft());
    setRect(0, 0, r.width(), r.height());
}

void YGraphicsRectItem::reChangePos() {
    const qreal x = pos().x(), y = pos().y(), w = rect().width(), h = rect().height();
    m_change_points = {{x, y},         {x + w, y},         {x, y + h},         {x + w, y + h},
                       {x + w / 2, y}, {x + w / 2, y + h}, {x, y + h / 2},     {x + w, y + h / 2}};
}

void YGraphicsRectItem::showChange() {
    QPen outline = pen();
    outline.setWidth(1);
    show_handles(rect_cursors(), outline);
}

void YGraphicsRectItem::hideChange() { YGraphicsItem::hideChange(); }

void YGraphicsRectItem::cursorChange(const QPointF& point, YGraphicsChangeItem* handle) {
    // Handle 1 (top right) gets mode 1, free in both directions, and corner 1, which holds the
    // bottom left still. Handle 5 (bottom middle) gets mode 2, height only, and corner 2, which
    // holds the top right.
    box_cursor_change(point, handle, rect().size(), {1, 1, 1, 1, 2, 2, 3, 3}, {0, 1, 2, 3, 0, 2, 0, 1}, 1);
}

void YGraphicsRectItem::focusInEvent(QFocusEvent*) { showChange(); }

void YGraphicsRectItem::focusOutEvent(QFocusEvent*) {
    focus_lost();
}

void YGraphicsRectItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    const qreal p = pen().widthF();
    const QRectF r = rect();
    const qreal px = event->pos().x(), py = event->pos().y();
    // Four bands, one pen width deep, along the inside of the edges. For a 100 by 50 rectangle and
    // a pen of 4, x from 0 to 4 or 96 to 100 counts, as does y from 0 to 4 or 46 to 50; (50, 25)
    // does not.
    const bool on_outline = (r.x() <= px && px <= r.x() + p) ||
                            (r.x() + r.width() - p <= px && px <= r.x() + r.width()) ||
                            (r.y() <= py && py <= r.y() + p) ||
                            (r.y() + r.height() - p <= py && py <= r.y() + r.height());
    if (YImageDrawer::m_is_none)
        return;
    m_in_change_area = on_outline;
    move_feedback(on_outline);
}

void YGraphicsRectItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    // In the pass-through mode the item's flag and the scene's stay as they were and only the
    // cursor is reset.
    if (!YImageDrawer::m_is_none) {
        m_in_change_area = false;
        set_scene_flag(scene(), "inChangeArea", false);
    }
    unsetCursor();
}

void YGraphicsRectItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    press_shape(event);
}

void YGraphicsRectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) { move_by_drag(event->scenePos()); }

void YGraphicsRectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (!m_in_change_area)
        return;
    // Makes sure there are points before show_handles counts them, even if rerect has not run.
    reChangePos();
    showChange();
}

}  // namespace Y_Image_Drawer_GUI
