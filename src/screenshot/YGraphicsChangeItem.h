#pragma once
// A round resize handle of a rectangle, ellipse or arrow. Handles are items of
// the scene of their own; their owner creates and deletes them.

#include <QGraphicsEllipseItem>

namespace Y_Image_Drawer_GUI {

class YGraphicsItem;

class YGraphicsChangeItem : public QGraphicsEllipseItem {
public:
    YGraphicsChangeItem();
    ~YGraphicsChangeItem() override;

    bool m_hovered = false;
    YGraphicsItem* m_owner = nullptr;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
};

}  // namespace Y_Image_Drawer_GUI
