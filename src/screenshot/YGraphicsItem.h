#pragma once
// The part every annotation item shares: stretching by the mouse and the
// resize handles. Each item kind inherits it after its Qt item class.

#include <QCursor>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QVector>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsSceneMouseEvent;
class QPen;

namespace Y_Image_Drawer_GUI {

class YGraphicsChangeItem;

class YGraphicsItem {
public:
    YGraphicsItem() = default;
    YGraphicsItem(const YGraphicsItem&) = delete;
    YGraphicsItem& operator=(const YGraphicsItem&) = delete;
    // Deletes the item's handles, so none is left acting on a deleted item.
    virtual ~YGraphicsItem();

    // Called with the rectangle spanned by the start point and the pointer.
    virtual void rerect(const QRect&) {}
    // Called with each pointer position of the drag that draws the item.
    virtual void rerect(const QPoint& p);
    // Called before the handles are placed: recomputes their positions.
    virtual void reChangePos() {}
    // Called when the item gains the focus or a drag of it ends.
    virtual void showChange() {}
    // Called when the item loses the focus or is pressed.
    virtual void hideChange();
    // Called by a handle on its press and moves (point in scene coordinates) and
    // on its release (no handle).
    virtual void cursorChange(const QPointF&, YGraphicsChangeItem*) {}

    // Whether the pointer is over one of the item's handles.
    bool inChangeHover() const;
    // A handle that is being deleted leaves its owner's list.
    void forget_handle(YGraphicsChangeItem* handle);

    int m_item_type = 0;
    QPoint m_start_pos;
    QPoint m_end_pos;
    QVector<QPointF> m_change_points;
    QList<YGraphicsChangeItem*> m_change_items;
    bool m_in_change_area = false;
    QPointF m_press_local_pos;
    int m_change_mode = 0;
    YGraphicsChangeItem* m_change_item = nullptr;

protected:
    QGraphicsItem* graphics_item();
    // Creates the handles on first use and shows them at m_change_points with this outline.
    void show_handles(const QVector<QCursor>& cursors, const QPen& outline);
    // The drag that ends on another handle or on none: the item takes the focus.
    void end_handle_drag();
    // The rectangle and ellipse handle drag, by the mode tables of each kind.
    void box_cursor_change(const QPointF& point, YGraphicsChangeItem* handle, const QSizeF& size,
                           const QVector<int>& modes, const QVector<int>& corners, int unknown_mode);
    // The hover, press and move rules shared by the rectangle, ellipse and line.
    void move_feedback(bool on);
    void move_by_drag(const QPointF& scene_pos);
    // Hover over an item that moves wherever it is grabbed; quiet in the pass-through mode.
    void whole_item_hover(bool over);
    // A press on a shape: remembered for the drag, handles hidden.
    void press_shape(QGraphicsSceneMouseEvent* event);
    // Focus lost: the handles hide unless the pointer is on one of them.
    void focus_lost();
};

// Sets a dynamic property of the item's scene; nothing without a scene.
void set_scene_flag(QGraphicsScene* scene, const char* name, bool value);
bool scene_flag(const QGraphicsScene* scene, const char* name);

// Rounds to the nearest whole number, halves upward.
int round_up_half(qreal v);

}  // namespace Y_Image_Drawer_GUI
