/*
 * Draws an arrow as a six-point polygon that can be stretched by two handles or dragged as a
 * whole. The item's position is the tail and m_end_pos is the tip in scene coordinates, so a
 * change of either one needs makePath to rebuild the outline, which is relative to the tail. Focus
 * shows and hides the handles.
 */
#include "YGraphicsArrowItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QPolygonF>
#include <cmath>

#include "YImageDrawer.h"

namespace Y_Image_Drawer_GUI {

namespace {
const QVector<QCursor>& arrow_cursors() {
    static const QVector<QCursor> cursors{Qt::SizeFDiagCursor, Qt::SizeBDiagCursor};
    return cursors;
}

struct head_size {
    int length, inner, outer;
};

// The inner and outer values are half widths, measured from the shaft's axis: grade 4 gives a head
// 45 long and 44 wide. Any grade outside 1 to 4 gets the smallest head.
head_size head_for_grade(int grade) {
    switch (grade) {
    case 1: return {15, 3, 7};
    case 2: return {21, 5, 10};
    case 3: return {31, 7, 15};
    case 4: return {45, 11, 22};
    default: return {11, 2, 5};
    }
}

bool fuzzy_equal(qreal a, qreal b) {
    // qFuzzyCompare is relative and fails next to zero: it calls 0 and 1e-13 different, while the
    // absolute test accepts them as equal.
    if (a == 0 || b == 0)
        return qFuzzyIsNull(a - b);
    return qFuzzyCompare(a, b);
}
}  // namespace

// All points start at the origin. Point 0, the tail, stays there, because makePath rewrites only
// points 1 to 5.
YGraphicsArrowItem::YGraphicsArrowItem(const QPointF& pos, const QSize&) : m_arrow_points(6, QPoint(0, 0)) {
    m_item_type = 4;
    setPos(pos);
    setAcceptHoverEvents(true);
    // Without this flag the item gets no focus events, and the handles depend on them.
    setFlag(QGraphicsItem::ItemIsFocusable);
}

void YGraphicsArrowItem::rerect(const QPoint& p) {
    if (p == m_end_pos)
        return;
    m_end_pos = p;
    makePath();
}

void YGraphicsArrowItem::makePath() {
    const QPoint tail(qRound(pos().x()), qRound(pos().y()));
    const int dx = m_end_pos.x() - tail.x(), dy = m_end_pos.y() - tail.y();
    const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    const int lr = qRound(length);
    // A tip on the tail has no direction: the arrow then points right, so the
    // outline stays finite and the item can still be grabbed.
    const double theta = length > 0 ? std::acos(qMin(1.0, std::abs(dx) / length)) : 0.0;
    const double c = std::cos(theta), s = std::sin(theta);
    // The angle covers only 0 to 90 degrees; these signs mirror the result into the right
    // quadrant. Scene y grows downwards, so sy is 1 for a tip above the tail.
    const int sx = m_end_pos.x() >= tail.x() ? 1 : -1;
    const int sy = m_end_pos.y() <= tail.y() ? 1 : -1;
    const head_size head = head_for_grade(YImageDrawer::m_arrow_grade);
    // u runs along the shaft and v across it. For a tail at (100, 100) and a tip at (130, 60),
    // length is 50, c = 0.6 and s = 0.8, so image(50, 0) gives (30, -40), the tip relative to the
    // tail.
    auto image = [&](int u, int v) {
        return QPoint(sx * qRound(u * c + v * s), sy * qRound(-u * s + v * c));
    };
    // Negative when the arrow is shorter than its head: 5 - 11 = -6 puts the back of the head
    // behind the tail.
    const int base = lr - head.length;
    m_arrow_points[1] = image(base, -head.inner);
    m_arrow_points[2] = image(base, -head.outer);
    m_arrow_points[3] = image(lr, 0);
    m_arrow_points[4] = image(base, head.outer);
    m_arrow_points[5] = image(base, head.inner);
    QPolygonF polygon;
    for (const QPoint& p : qAsConst(m_arrow_points))
        polygon << p;
    setPolygon(polygon);
}

void YGraphicsArrowItem::reChangePos() {
    if (m_change_points.size() < 2)
        m_change_points.resize(2);
    // The order matters: cursorChange takes the first handle for the tail and the other for the
    // tip.
    m_change_points[0] = pos();
    m_change_points[1] = m_end_pos;
}

void YGraphicsArrowItem::showChange() {
    if (m_change_points.isEmpty())
        m_change_points.resize(2);
    show_handles(arrow_cursors(), QPen(brush().color(), 1));
}

void YGraphicsArrowItem::hideChange() { YGraphicsItem::hideChange(); }

void YGraphicsArrowItem::cursorChange(const QPointF& point, YGraphicsChangeItem* handle) {
    // The first call only notes which handle is held; movement starts with the next one. The mode
    // is the handle's index plus one, so 0 means no handle.
    if (!m_change_item) {
        m_change_item = handle;
        m_change_mode = m_change_items.indexOf(handle) + 1;
        return;
    }
    if (handle != m_change_item) {
        end_handle_drag();
        return;
    }
    if (m_change_mode == 1) {
        if (fuzzy_equal(point.x(), pos().x()) && fuzzy_equal(point.y(), pos().y()))
            return;
        // The tip is kept in scene coordinates, so moving the tail leaves it in place and the
        // arrow stretches.
        setPos(point);
    } else {
        const QPoint p(qRound(point.x()), qRound(point.y()));
        if (p == m_end_pos)
            return;
        m_end_pos = p;
    }
    makePath();
    showChange();
}

void YGraphicsArrowItem::focusInEvent(QFocusEvent*) { showChange(); }

void YGraphicsArrowItem::focusOutEvent(QFocusEvent*) {
    focus_lost();
}

void YGraphicsArrowItem::hoverMoveEvent(QGraphicsSceneHoverEvent*) {
    whole_item_hover(true);
}

void YGraphicsArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    whole_item_hover(false);
}

void YGraphicsArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    press_shape(event);
}

void YGraphicsArrowItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_in_change_area || m_change_mode != 0)
        return;
    // The tip shifts by scenePos - pos - m_press_local_pos. With position (10, 10), press offset
    // (5, 5) and mouse at (20, 18) that is (5, 3). It is computed before move_by_drag because it
    // needs the old position.
    const QPointF end = event->scenePos() - pos() + (QPointF(m_end_pos) - m_press_local_pos);
    m_end_pos = QPoint(qRound(end.x()), qRound(end.y()));
    move_by_drag(event->scenePos());
    makePath();
}

void YGraphicsArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (m_in_change_area)
        showChange();
}

}  // namespace Y_Image_Drawer_GUI
