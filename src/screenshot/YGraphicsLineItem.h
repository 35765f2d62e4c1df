#pragma once
// A straight line from the press point to the pointer; moved by dragging it.
// Also the clear marker of the layer's history (tool tip "clear").

#include <QGraphicsLineItem>

#include "YGraphicsItem.h"

namespace Y_Image_Drawer_GUI {

class YGraphicsLineItem : public QGraphicsLineItem, public YGraphicsItem {
public:
    YGraphicsLineItem(const QPointF& pos, const QSize& size);

    using YGraphicsItem::rerect;
    void rerect(const QPoint& p) override;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
};

}  // namespace Y_Image_Drawer_GUI
