#pragma once
// A filled arrow from its position (tail) to m_end_pos (tip); the head's size
// follows the layer's arrow grade each time the outline is recomputed.

#include <QGraphicsPolygonItem>
#include <QVector>

#include "YGraphicsItem.h"

namespace Y_Image_Drawer_GUI {

class YGraphicsArrowItem : public QGraphicsPolygonItem, public YGraphicsItem {
public:
    YGraphicsArrowItem(const QPointF& pos, const QSize& size);

    using YGraphicsItem::rerect;
    void rerect(const QPoint& p) override;
    void reChangePos() override;
    void showChange() override;
    void hideChange() override;
    void cursorChange(const QPointF& point, YGraphicsChangeItem* handle) override;
    void makePath();

    // The outline in item coordinates; the first point is the tail.
    QVector<QPoint> m_arrow_points;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
};

}  // namespace Y_Image_Drawer_GUI
