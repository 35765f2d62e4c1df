/*
 * Shows a badge's panel in the scene and lets the user drag it. Hovering decides whether the
 * pointer is over the panel, the press keeps the grab point, and moves then place the item. Focus,
 * hover and move states are put into scene flags that the drawing layer reads before it starts or
 * places an item.
 */
#include "YGraphicsTipItem.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>

#include "YGraphicsTipItemPanel.h"

namespace Y_Image_Drawer_GUI {

YGraphicsTipItem::YGraphicsTipItem(QColor color, int size) : QGraphicsProxyWidget(nullptr, Qt::WindowFlags()) {
    m_item_type = 10;
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsFocusable);
    m_panel = new YGraphicsTipItemPanel(color, size);
    setWidget(m_panel);
    m_panel->installEventFilter(this);
}

bool YGraphicsTipItem::eventFilter(QObject* object, QEvent* event) {
    if (object == m_panel) {
        if (event->type() == QEvent::FocusIn)
            set_scene_flag(scene(), "OccupyFocus", true);
        else if (event->type() == QEvent::FocusOut)
            set_scene_flag(scene(), "OccupyFocus", false);
        // Only the flag is wanted here: returning false lets the panel handle its focus event as
        // usual.
        return false;
    }
    return QGraphicsProxyWidget::eventFilter(object, event);
}

void YGraphicsTipItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    const QPoint at(int(event->pos().x()), int(event->pos().y()));
    m_in_change_area = QRect(0, 0, m_panel->width(), m_panel->height()).contains(at);
    set_scene_flag(scene(), "inChangeArea", true);
    setCursor(m_in_change_area ? Qt::SizeAllCursor : Qt::IBeamCursor);
}

void YGraphicsTipItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    m_in_change_area = false;
    set_scene_flag(scene(), "inChangeArea", false);
    unsetCursor();
}

void YGraphicsTipItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_in_change_area)
        return;
    // The grabbed point stays under the pointer: grabbed at (10, 5), a pointer at scene (110, 65)
    // puts the item at (100, 60).
    setPos(event->scenePos() - m_press_local_pos);
    set_scene_flag(scene(), "inMove", true);
}

void YGraphicsTipItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
    m_press_local_pos = event->pos();
}

void YGraphicsTipItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {}

}  // namespace Y_Image_Drawer_GUI
