/*
 * Draws a line whose position is its start and whose end follows the pointer. The whole line can
 * be grabbed, so any hover over it allows a move. It fills no change points and keeps the base's
 * empty showChange, so it gets no handles.
 */
#include "YGraphicsLineItem.h"

#include <QGraphicsSceneMouseEvent>

#include "YImageDrawer.h"

namespace Y_Image_Drawer_GUI {

YGraphicsLineItem::YGraphicsLineItem(const QPointF& pos, const QSize& size)
    : QGraphicsLineItem(0, 0, size.width(), size.height()) {
    m_item_type = 6;
    setPos(pos);
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsFocusable);
}

void YGraphicsLineItem::rerect(const QPoint& p) {
    if (p == m_end_pos)
        return;
    m_end_pos = p;
    // The end is relative to the start and may be negative: start (10, 10) and pointer (4, 30)
    // give a line to (-6, 20).
    setLine(QLineF(QPointF(0, 0), QPointF(p - m_start_pos)));
}

void YGraphicsLineItem::hoverMoveEvent(QGraphicsSceneHoverEvent*) {
    whole_item_hover(true);
}

void YGraphicsLineItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    whole_item_hover(false);
}

void YGraphicsLineItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    press_shape(event);
}

void YGraphicsLineItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) { move_by_drag(event->scenePos()); }

void YGraphicsLineItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (m_in_change_area)
        showChange();
}

}  // namespace Y_Image_Drawer_GUI
