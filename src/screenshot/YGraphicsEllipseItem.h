/*
 * Joins Qt's ellipse item, which paints and hit-tests, to YGraphicsItem, which does the stretching
 * and the handle drag; the overrides connect the two.
 */
#pragma once
// An ellipse outline: moved by dragging near its outline, resized by four handles.

#include <QGraphicsEllipseItem>

#include "YGraphicsItem.h"

namespace Y_Image_Drawer_GUI {

class YGraphicsEllipseItem : public QGraphicsEllipseItem, public YGraphicsItem {
public:
    YGraphicsEllipseItem(const QPointF& pos, const QSizeF& size);

    using YGraphicsItem::rerect;
    // This override would hide the base's point overload without the using line above. The point
    // overload turns a pointer position into the rectangle passed here.
    void rerect(const QRect& r) override;
    void reChangePos() override;
    void showChange() override;
    void hideChange() override;
    void cursorChange(const QPointF& point, YGraphicsChangeItem* handle) override;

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
