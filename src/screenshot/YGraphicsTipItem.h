#pragma once
// A numbered badge on the layer: its panel embedded as a proxy widget, moved
// by dragging it.

#include <QColor>
#include <QGraphicsProxyWidget>

#include "YGraphicsItem.h"

namespace Y_Image_Drawer_GUI {

class YGraphicsTipItemPanel;

class YGraphicsTipItem : public QGraphicsProxyWidget, public YGraphicsItem {
    Q_OBJECT
public:
    YGraphicsTipItem(QColor color, int size);

    YGraphicsTipItemPanel* m_panel = nullptr;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
};

}  // namespace Y_Image_Drawer_GUI
