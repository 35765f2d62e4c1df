/*
 * Lets the user move and resize a rectangle inside its parent by mouse or keyboard, and draws its
 * frame, handles and dimmed surroundings on the parent. Moves without a button pick m_mode from
 * the pointer's place, and a drag then applies that mode, limited by the parent and a minimum
 * side. Gaining focus installs the widget as the parent's event filter, which is how
 * paint_on_parent() gets to run. New geometry is announced through newGeometry.
 */
#include "ResizableWidget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

ResizableWidget::ResizableWidget(QWidget* parent, QPoint position, QWidget* child) : QWidget(parent) {
    // Closing deletes the widget, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setVisible(true);
    setAutoFillBackground(false);
    // Without tracking, moves arrive only while a button is held, and the mode could not be chosen
    // before a drag.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    move(position);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child)
        layout->addWidget(child);
}

// The point is in the parent's coordinates, like geometry(). Edge zones are 6 pixels deep: with x
// 100 and width 200, left is below 106 and right is above 294.
void ResizableWidget::setCursorShape(const QPoint& p) {
    const QRect g = geometry();
    const bool l = p.x() < g.x() + 6, r = p.x() > g.x() + g.width() - 6;
    const bool t = p.y() < g.y() + 6, b = p.y() > g.y() + g.height() - 6;
    struct zone {
        bool hit;
        int mode;
        Qt::CursorShape cursor;
    };
    // Order decides: a corner point also hits two sides, so corners come first, and the last entry
    // matches whatever is left.
    const zone zones[] = {
        {b && l, bottom_left, Qt::SizeBDiagCursor}, {b && r, bottom_right, Qt::SizeFDiagCursor},
        {t && l, top_left, Qt::SizeFDiagCursor},    {t && r, top_right, Qt::SizeBDiagCursor},
        {l, left, Qt::SizeHorCursor},               {r, right, Qt::SizeHorCursor},
        {t, top, Qt::SizeVerCursor},                {b, bottom, Qt::SizeVerCursor},
        {true, move_mode, Qt::SizeAllCursor},
    };
    for (const zone& z : zones) {
        if (z.hit) {
            m_mode = z.mode;
            setCursor(z.cursor);
            return;
        }
    }
}

void ResizableWidget::mousePressEvent(QMouseEvent* e) {
    // Subtracting this offset from a later global position gives the new top-left in the parent's
    // coordinates, wherever the parent is on screen.
    m_offset = e->globalPos() - geometry().topLeft();
    QWidget::mousePressEvent(e);
}

void ResizableWidget::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
}

void ResizableWidget::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
    if (!parentWidget())
        return;
    if (e->buttons() == Qt::NoButton) {
        setCursorShape(e->pos() + geometry().topLeft());
        return;
    }
    const int pw = parentWidget()->width(), ph = parentWidget()->height();
    const QPoint g = e->globalPos(), l = e->pos();
    QRect r = geometry();
    int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    // QRect's right and bottom are inclusive, so a side of 101 pixels has edges only 100 apart.
    const int m = min_side - 1;
    // The opposite edge stays put. With x2 = 399 and m = 100, x1 ends between 0 and 299.
    const auto new_x1 = [&]() { return qMin(qMax(0, g.x() - m_offset.x()), x2 - m); };
    const auto new_y1 = [&]() { return qMin(qMax(0, g.y() - m_offset.y()), y2 - m); };
    // The local position plus x1 is the pointer in the parent's coordinates. The outer qMin comes
    // last, so the parent's edge wins over the minimum side.
    const auto new_x2 = [&]() { return qMin(qMax(x1 + l.x() - 1, x1 + m), pw - 1); };
    const auto new_y2 = [&]() { return qMin(qMax(y1 + l.y() - 1, y1 + m), ph - 1); };
    switch (m_mode) {
    // Until a hover has picked a mode, or after focus is lost, a drag moves the widget.
    case none:
    case move_mode: {
        int x = qMin(g.x() - m_offset.x(), pw - r.width());
        int y = qMin(g.y() - m_offset.y(), ph - r.height());
        // Clamping to 0 last pins a widget larger than its parent to the top-left corner, where
        // the limit above is negative.
        move(qMax(0, x), qMax(0, y));
        emit newGeometry(geometry());
        parentWidget()->update();
        return;
    }
    case top_left: x1 = new_x1(); y1 = new_y1(); break;
    case top: y1 = new_y1(); break;
    case top_right: y1 = new_y1(); x2 = new_x2(); break;
    case right: x2 = new_x2(); break;
    case bottom_right: x2 = new_x2(); y2 = new_y2(); break;
    case bottom: y2 = new_y2(); break;
    case bottom_left: x1 = new_x1(); y2 = new_y2(); break;
    case left: x1 = new_x1(); break;
    }
    setGeometry(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    parentWidget()->update();
    emit newGeometry(geometry());
}

void ResizableWidget::keyPressEvent(QKeyEvent* e) {
    QRect r = geometry();
    const QWidget* p = parentWidget();
    const int pw = p ? p->width() : INT_MAX, ph = p ? p->height() : INT_MAX;
    // The modifiers must match exactly, so Ctrl and Shift held together change nothing.
    if (e->modifiers() == Qt::ControlModifier) {
        // Moves stay inside the container.
        QPoint to = r.topLeft();
        switch (e->key()) {
        case Qt::Key_Left: to.rx() -= 1; break;
        case Qt::Key_Right: to.rx() += 1; break;
        case Qt::Key_Up: to.ry() -= 1; break;
        case Qt::Key_Down: to.ry() += 1; break;
        default: break;
        }
        // The inner qMax keeps the upper bound from dropping below 0, as qBound needs an ordered
        // range.
        to.setX(qBound(0, to.x(), qMax(0, pw - r.width())));
        to.setY(qBound(0, to.y(), qMax(0, ph - r.height())));
        r.moveTopLeft(to);
    } else if (e->modifiers() == Qt::ShiftModifier) {
        // Sizes keep the 101-pixel minimum and the container's sides.
        switch (e->key()) {
        case Qt::Key_Up: r.setHeight(qMax(min_side, r.height() - 1)); break;
        case Qt::Key_Down: r.setHeight(qMin(ph - r.y(), r.height() + 1)); break;
        case Qt::Key_Left: r.setWidth(qMax(min_side, r.width() - 1)); break;
        case Qt::Key_Right: r.setWidth(qMin(pw - r.x(), r.width() + 1)); break;
        default: break;
        }
    }
    if (r != geometry()) {
        setGeometry(r);
        if (parentWidget())
            parentWidget()->update();
    }
    // Sent for each key press handled here, even when the geometry stayed the same.
    emit newGeometry(geometry());
}

void ResizableWidget::focusInEvent(QFocusEvent* e) {
    if (parentWidget()) {
        // Installing the same filter again does not double it, so regaining focus is harmless.
        // Losing focus does not remove it, so the frame goes on being drawn.
        parentWidget()->installEventFilter(this);
        parentWidget()->update();
    }
    emit inFocus(true);
    QWidget::focusInEvent(e);
}

void ResizableWidget::focusOutEvent(QFocusEvent* e) {
    m_mode = none;
    emit outFocus(false);
    QWidget::focusOutEvent(e);
}

bool ResizableWidget::eventFilter(QObject* obj, QEvent* e) {
    // A QPainter may open the parent only during its paint event, which is the case here. The
    // event is then passed on, so the parent still paints itself.
    if (obj == parentWidget() && e->type() == QEvent::Paint)
        paint_on_parent();
    return QWidget::eventFilter(obj, e);
}

void ResizableWidget::paint_on_parent() {
    QWidget* parent = parentWidget();
    QPainter painter(parent);
    const int x0 = x(), y0 = y(), w = width(), h = height();
    const int xR = x0 + w, yB = y0 + h;
    const int pw = parent->width(), ph = parent->height();
    const QColor orange("#FF7D38");
    painter.setPen(QPen(orange, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const struct {
        int x, y, dx, dy;
    } corners[] = {{x0 + 2, y0 + 2, 1, 1}, {xR - 2, y0 + 2, -1, 1}, {x0 + 2, yB - 2, 1, -1}, {xR - 2, yB - 2, -1, -1}};
    for (const auto& c : corners) {
        painter.drawLine(c.x, c.y, c.x + 6 * c.dx, c.y);
        painter.drawLine(c.x, c.y, c.x, c.y + 6 * c.dy);
    }
    // Centres the 10-pixel side handles: a width of 210 puts them from x0 + 100 to x0 + 110.
    const int mx = x0 + (w - 10) / 2, my = y0 + (h - 10) / 2;
    painter.drawLine(mx, y0 + 2, mx + 10, y0 + 2);
    painter.drawLine(mx, yB - 2, mx + 10, yB - 2);
    painter.drawLine(x0 + 2, my, x0 + 2, my + 10);
    painter.drawLine(xR - 2, my, xR - 2, my + 10);
    painter.setPen(QPen(orange, 2));
    painter.drawRect(QRect(QPoint(x0, y0), QPoint(x0 + w - 1, y0 + h - 1)));
    painter.drawLine(x0 + (w - 20) / 2, y0 + h / 2, x0 + (w - 20) / 2 + 20, y0 + h / 2);
    painter.drawLine(x0 + w / 2, y0 + (h - 20) / 2, x0 + w / 2, y0 + (h - 20) / 2 + 20);
    const QColor dim(0, 0, 0, 160);
    // The four strips do not overlap, so no part is darkened twice. Where the widget touches the
    // parent's edge, the strip is empty: y0 = 0 gives a bottom of -1 and height 0.
    painter.fillRect(QRect(QPoint(0, 0), QPoint(pw - 1, y0 - 1)), dim);
    painter.fillRect(QRect(QPoint(0, y0), QPoint(x0 - 1, y0 + h - 1)), dim);
    painter.fillRect(QRect(QPoint(xR, y0), QPoint(pw - 1, y0 + h - 1)), dim);
    painter.fillRect(QRect(QPoint(0, yB), QPoint(pw - 1, ph - 1)), dim);
}
