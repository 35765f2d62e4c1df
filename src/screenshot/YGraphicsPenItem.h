#pragma once
// A free-hand stroke (also the highlighter): every distinct pointer position
// of the drag becomes a vertex. Strokes are not moved.

#include <QGraphicsPathItem>
#include <QList>

#include "YGraphicsItem.h"

namespace Y_Image_Drawer_GUI {

class YGraphicsPenItem : public QGraphicsPathItem, public YGraphicsItem {
public:
    YGraphicsPenItem(const QPointF& pos, const QSize& size);

    using YGraphicsItem::rerect;
    void rerect(const QPoint& p) override;
    void makePath();

    // Stroke points relative to the start point.
    QList<QPoint> m_path_points;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
};

}  // namespace Y_Image_Drawer_GUI
