#pragma once
// An editable text on the layer: typed into at once, moved by dragging it,
// editable again after each press on it.

#include <QColor>
#include <QGraphicsTextItem>
#include <QPointF>

#include "YGraphicsItem.h"

namespace Y_Image_Drawer_GUI {

class YGraphicsTextItemV3 : public QGraphicsTextItem, public YGraphicsItem {
    Q_OBJECT
public:
    YGraphicsTextItemV3(QGraphicsTextItem* parent, QColor color, int size);

    void setColors(QColor color);
    void setFonts(int size);

protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QPointF m_press_scene_pos;
    QPointF m_press_item_pos;
};

}  // namespace Y_Image_Drawer_GUI
