/*
 * Draws an ellipse and supplies the geometry for the shared handle drag. The handle order top,
 * bottom, left, right ties together the cursors, the points of reChangePos and both tables in
 * cursorChange, so a change to one must be made in all. Hovering near the outline sets
 * m_in_change_area, which later decides whether a drag moves the item and whether the release
 * brings the handles back.
 */
#include "YGraphicsEllipseItem.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>
#include <QPen>

#include "YImageDrawer.h"

namespace Y_Image_Drawer_GUI {

namespace {
const QVector<QCursor>& ellipse_cursors() {
    static const QVector<QCursor> cursors{Qt::SizeVerCursor, Qt::SizeVerCursor, Qt::SizeHorCursor,
                                          Qt::SizeHorCursor};
    return cursors;
}
}  // namespace

YGraphicsEllipseItem::YGraphicsEllipseItem(const QPointF& pos, const QSizeF& size)
    : QGraphicsEllipseItem(0, 0, size.width(), size.height()) {
    m_item_type = 3;
    setPos(pos);
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsFocusable);
    setBrush(Qt::NoBrush);
}

void YGraphicsEllipseItem::rerect(const QRect& r) {
    // show_handles creates one handle per point, so four placeholders must exist before it first
    // runs; reChangePos then gives them real positions.
    if (m_change_points.isEmpty())
        m_change_points.fill(QPointF(0, 0), 4);
    setPos(r.topLeft());
    setRect(0, 0, r.width(), r.height());
}

void YGraphicsEllipseItem::reChangePos() {
    const qreal x = pos().x(), y = pos().y(), w = rect().width(), h = rect().height();
    m_change_points = {{x + w / 2, y}, {x + w / 2, y + h}, {x, y + h / 2}, {x + w, y + h / 2}};
}

void YGraphicsEllipseItem::showChange() {
    QPen outline = pen();
    outline.setWidth(1);
    show_handles(ellipse_cursors(), outline);
}

void YGraphicsEllipseItem::hideChange() { YGraphicsItem::hideChange(); }

void YGraphicsEllipseItem::cursorChange(const QPointF& point, YGraphicsChangeItem* handle) {
    // Handle 0 (top) gets mode 2, a vertical resize, and corner 0, which holds the bottom right
    // still. Handle 3 (right) gets mode 3, a horizontal resize, and corner 1, which holds the
    // bottom left.
    box_cursor_change(point, handle, rect().size(), {2, 2, 3, 3}, {0, 2, 0, 1}, 2);
}

void YGraphicsEllipseItem::focusInEvent(QFocusEvent*) { showChange(); }

void YGraphicsEllipseItem::focusOutEvent(QFocusEvent*) {
    focus_lost();
}

void YGraphicsEllipseItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    const qreal p = pen().widthF();
    const QPointF at = event->pos();
    const QPainterPath area = shape();
    // Near the outline means that the pointer is inside the shape while a small square, reaching
    // one pen width left and up and one unit right and down, is not wholly inside.
    m_in_change_area = area.contains(at) && !area.contains(QRectF(at.x() - p, at.y() - p, p + 1, p + 1));
    if (YImageDrawer::m_is_none)
        return;
    move_feedback(m_in_change_area);
}

void YGraphicsEllipseItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    whole_item_hover(false);
}

void YGraphicsEllipseItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    press_shape(event);
}

void YGraphicsEllipseItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) { move_by_drag(event->scenePos()); }

void YGraphicsEllipseItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (!m_in_change_area)
        return;
    // Gives show_handles points to count even if rerect has not filled them yet.
    reChangePos();
    showChange();
}

}  // namespace Y_Image_Drawer_GUI
