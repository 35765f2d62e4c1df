/*
 * Holds the behaviour that the annotation items share: stretching from a start point, showing
 * handles, resizing by a handle and moving by a drag. An item's press stores the grabbed point,
 * and its moves shift the item as long as m_in_change_area is set and no handle drag is running. A
 * handle drag goes through box_cursor_change, where m_change_item and m_change_mode last from the
 * press to the release. During it m_start_pos is the fixed corner and m_end_pos the last pointer
 * position. Scene properties publish the hover state to the rest of the program.
 */
#include "YGraphicsItem.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QVariant>
#include <cmath>

#include "YGraphicsChangeItem.h"
#include "YImageDrawer.h"

namespace Y_Image_Drawer_GUI {

// Negative halves also go up: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
int round_up_half(qreal v) { return int(std::floor(v + 0.5)); }

void set_scene_flag(QGraphicsScene* scene, const char* name, bool value) {
    if (scene)
        scene->setProperty(name, value);
}

bool scene_flag(const QGraphicsScene* scene, const char* name) {
    // A property that was never set reads as false.
    return scene && scene->property(name).toBool();
}

YGraphicsItem::~YGraphicsItem() {
    // Emptying the list and clearing m_owner before each delete keeps the handle's destructor from
    // calling forget_handle on an owner that is half destroyed.
    const QList<YGraphicsChangeItem*> handles = m_change_items;
    m_change_items.clear();
    for (YGraphicsChangeItem* handle : handles) {
        handle->m_owner = nullptr;
        delete handle;
    }
}

void YGraphicsItem::rerect(const QPoint& p) {
    if (p == m_end_pos)
        return;
    m_end_pos = p;
    // Sorting the coordinates lets the drag go in any direction. QRect includes both corners:
    // start (10, 10) and pointer (4, 30) give a rectangle at (4, 10), 7 wide and 21 high.
    rerect(QRect(QPoint(qMin(m_start_pos.x(), p.x()), qMin(m_start_pos.y(), p.y())),
                 QPoint(qMax(m_start_pos.x(), p.x()), qMax(m_start_pos.y(), p.y()))));
}

void YGraphicsItem::hideChange() {
    for (YGraphicsChangeItem* handle : qAsConst(m_change_items))
        handle->setVisible(false);
}

bool YGraphicsItem::inChangeHover() const {
    for (const YGraphicsChangeItem* handle : m_change_items)
        if (handle->m_hovered)
            return true;
    return false;
}

void YGraphicsItem::forget_handle(YGraphicsChangeItem* handle) {
    m_change_items.removeAll(handle);
    // Losing the handle in mid-drag also ends the drag; a mode left set would stop move_by_drag
    // from moving the item.
    if (m_change_item == handle) {
        m_change_item = nullptr;
        m_change_mode = 0;
    }
}

// A cross-cast to the sibling Qt base. It gives null for a class without one, and the callers here
// use the result unchecked.
QGraphicsItem* YGraphicsItem::graphics_item() { return dynamic_cast<QGraphicsItem*>(this); }

void YGraphicsItem::show_handles(const QVector<QCursor>& cursors, const QPen& outline) {
    QGraphicsItem* self = graphics_item();
    // The number of handles is fixed here, from the points present before reChangePos runs. With
    // no points or no scene none are made, and a later call tries again.
    if (m_change_items.isEmpty() && self->scene()) {
        for (int i = 0; i < m_change_points.size(); ++i) {
            auto* handle = new YGraphicsChangeItem();
            handle->setCursor(cursors.value(i));
            handle->m_owner = this;
            self->scene()->addItem(handle);
            m_change_items.append(handle);
        }
    }
    reChangePos();
    for (int i = 0; i < m_change_items.size() && i < m_change_points.size(); ++i) {
        YGraphicsChangeItem* handle = m_change_items.at(i);
        handle->setPos(m_change_points.at(i));
        handle->setPen(outline);
        handle->setVisible(true);
    }
}

void YGraphicsItem::end_handle_drag() {
    m_change_mode = 0;
    m_change_item = nullptr;
    graphics_item()->setFocus(Qt::OtherFocusReason);
}

void YGraphicsItem::box_cursor_change(const QPointF& point, YGraphicsChangeItem* handle, const QSizeF& size,
                                      const QVector<int>& modes, const QVector<int>& corners,
                                      int unknown_mode) {
    QGraphicsItem* self = graphics_item();
    const qreal w = size.width(), h = size.height();
    const qreal x = self->pos().x(), y = self->pos().y();
    const int left = round_up_half(x), top = round_up_half(y);
    // The last pixel inside the box, to suit QRect's inclusive corners. With x = 10 and w = 20,
    // left is 10 and right is 29, so a rebuilt rectangle is again 20 wide; without the -1 it would
    // grow.
    const int right = round_up_half(x + w) - 1, bottom = round_up_half(y + h) - 1;

    // The first call of a drag only records the handle, its mode and the corner that stays fixed;
    // the size changes from the next call on.
    if (!m_change_item) {
        m_change_item = handle;
        const int i = m_change_items.indexOf(handle);
        if (i < 0 || i >= modes.size()) {
            m_change_mode = unknown_mode;
            return;
        }
        m_change_mode = modes.at(i);
        // The corner is the one to be dragged, and the opposite one becomes the anchor: 0 top
        // left, 1 top right, 2 bottom left, 3 bottom right.
        switch (corners.at(i)) {
        case 0: m_start_pos = QPoint(right, bottom); break;
        case 1: m_start_pos = QPoint(left, bottom); break;
        case 2: m_start_pos = QPoint(right, top); break;
        default: m_start_pos = QPoint(left, top); break;
        }
        return;
    }
    // The release arrives here, as its null handle differs from the stored one.
    if (handle != m_change_item) {
        end_handle_drag();
        return;
    }
    const QPoint p(round_up_half(point.x()), round_up_half(point.y()));
    // Mode 2 changes the height only, as left and m_start_pos.x() span the old width. For a box
    // from (10, 10) to (29, 49), dragging the top handle to y = 5 gives (10, 5) to (29, 49).
    if (m_change_mode == 2) {
        if (p.y() == m_end_pos.y())
            return;
        m_end_pos = p;
        rerect(QRect(QPoint(qMin(left, m_start_pos.x()), qMin(m_start_pos.y(), p.y())),
                     QPoint(qMax(left, m_start_pos.x()), qMax(m_start_pos.y(), p.y()))));
        showChange();
    } else if (m_change_mode == 3) {
        if (p.x() == m_end_pos.x())
            return;
        m_end_pos = p;
        rerect(QRect(QPoint(qMin(m_start_pos.x(), p.x()), qMin(top, m_start_pos.y())),
                     QPoint(qMax(m_start_pos.x(), p.x()), qMax(top, m_start_pos.y()))));
        showChange();
    } else {
        if (p != m_end_pos) {
            m_end_pos = p;
            rerect(QRect(QPoint(qMin(m_start_pos.x(), p.x()), qMin(m_start_pos.y(), p.y())),
                         QPoint(qMax(m_start_pos.x(), p.x()), qMax(m_start_pos.y(), p.y()))));
        }
        showChange();
    }
}

void YGraphicsItem::move_feedback(bool on) {
    QGraphicsItem* self = graphics_item();
    set_scene_flag(self->scene(), "inChangeArea", on);
    if (on)
        self->setCursor(Qt::SizeAllCursor);
    else
        self->unsetCursor();
}

void YGraphicsItem::move_by_drag(const QPointF& scene_pos) {
    if (!m_in_change_area || m_change_mode != 0)
        return;
    // The pressed point stays under the pointer (items are neither children nor transformed).
    graphics_item()->setPos(scene_pos - m_press_local_pos);
}

void YGraphicsItem::whole_item_hover(bool over) {
    if (YImageDrawer::m_is_none)
        return;
    m_in_change_area = over;
    move_feedback(over);
}

void YGraphicsItem::press_shape(QGraphicsSceneMouseEvent* event) {
    event->accept();  // takes the grab, so the moves come here
    m_press_local_pos = event->pos();
    hideChange();
}

void YGraphicsItem::focus_lost() {
    // Pressing a handle can take the focus from the item. Hiding the handles then would remove the
    // one being dragged.
    if (!inChangeHover())
        hideChange();
}

}  // namespace Y_Image_Drawer_GUI
