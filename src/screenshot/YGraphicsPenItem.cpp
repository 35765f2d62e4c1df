/*
 * Collects the pointer positions of a drag and draws them as one connected path. Each new position
 * is stored relative to the start point, then the path is rebuilt from the whole list. The base's
 * empty showChange is kept, so a stroke has no handles.
 */
#include "YGraphicsPenItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>

namespace Y_Image_Drawer_GUI {

YGraphicsPenItem::YGraphicsPenItem(const QPointF& pos, const QSize&) {
    m_item_type = 5;
    setPos(pos);
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsFocusable);
}

void YGraphicsPenItem::rerect(const QPoint& p) {
    if (p == m_end_pos)
        return;
    m_end_pos = p;
    m_path_points.append(p - m_start_pos);
    makePath();
}

void YGraphicsPenItem::makePath() {
    // Starts at the item's origin, which is not in the list, so a single stored point already
    // gives a segment.
    QPainterPath path(QPointF(0, 0));
    for (const QPoint& p : qAsConst(m_path_points))
        path.lineTo(p);
    setPath(path);
}

// Sets the flag without move_feedback, so no move cursor appears over a stroke.
void YGraphicsPenItem::hoverMoveEvent(QGraphicsSceneHoverEvent*) { m_in_change_area = true; }

void YGraphicsPenItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    m_in_change_area = false;
    move_feedback(false);
}

void YGraphicsPenItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    press_shape(event);
}

// The press took the mouse grab, so moves arrive here and are dropped, leaving the stroke in
// place.
void YGraphicsPenItem::mouseMoveEvent(QGraphicsSceneMouseEvent*) {}

void YGraphicsPenItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (m_in_change_area)
        showChange();
}

}  // namespace Y_Image_Drawer_GUI
