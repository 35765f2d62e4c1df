/*
 * Passes a resize handle's mouse events on to the item that owns it. Press and moves name this
 * handle, and the null handle sent on release is what ends the drag in box_cursor_change. The
 * hover state kept here lets the owner leave its handles visible when it loses the focus to a
 * click on one.
 */
#include "YGraphicsChangeItem.h"

#include <QBrush>
#include <QGraphicsSceneMouseEvent>

#include "YGraphicsItem.h"

namespace Y_Image_Drawer_GUI {

// Centred on the origin, so setPos puts the middle of the circle on the change point.
YGraphicsChangeItem::YGraphicsChangeItem() : QGraphicsEllipseItem(-3, -3, 6, 6) {
    setBrush(QBrush(Qt::white));
    setAcceptHoverEvents(true);
}

YGraphicsChangeItem::~YGraphicsChangeItem() {
    // A handle can be deleted before its owner, which must then drop its pointer. An owner being
    // destroyed clears m_owner first, so it is not called back.
    if (m_owner)
        m_owner->forget_handle(this);
}

void YGraphicsChangeItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    m_hovered = true;
    set_scene_flag(scene(), "inChangeArea", true);
}

void YGraphicsChangeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    m_hovered = false;
    set_scene_flag(scene(), "inChangeArea", false);
}

void YGraphicsChangeItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();  // takes the grab, so the moves come here
    if (m_owner)
        m_owner->cursorChange(event->scenePos(), this);
}

void YGraphicsChangeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (m_owner)
        m_owner->cursorChange(event->scenePos(), this);
}

void YGraphicsChangeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (m_owner)
        m_owner->cursorChange(QPointF(0, 0), nullptr);
}

}  // namespace Y_Image_Drawer_GUI
