/*
 * Paints the dashed border of a recording region, masks its window down to that border whenever
 * the size changes, and brings the window back when something else hides it.
 */
#include "dotted_range_line.h"

#include <QHideEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

dotted_range_line::dotted_range_line(bool tooltip, QWidget* parent) : QWidget(parent), m_dashes(20, 6.0) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (tooltip)
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    else
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Corners (-10, 5) and (100, 50) become (0, 5) and (110, 50): the 10 px cut off on the left are
// added on the right.
void dotted_range_line::set_size(QPoint top_left, QPoint bottom_right) {
    m_rect = QRect(QPoint(qMax(top_left.x(), 0), qMax(top_left.y(), 0)),
                   QPoint(bottom_right.x() - qMin(top_left.x(), 0), bottom_right.y() - qMin(top_left.y(), 0)));
    setGeometry(m_rect);
}

void dotted_range_line::set_size(QRect rect) {
    m_rect = rect;
    setGeometry(rect);
}

void dotted_range_line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor("#FF7D38"), 2);
    pen.setDashPattern(m_dashes);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

void dotted_range_line::resizeEvent(QResizeEvent* event) {
    // Only the dashed border belongs to the window: without a compositing manager a
    // translucent inside would cover the region in black, in the recording too.
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(2, 2, -2, -2))));
    emit sig_resize();
    QWidget::resizeEvent(event);
}

void dotted_range_line::hideEvent(QHideEvent* event) {
    event->ignore();
    // The flag is read 5 ms after the hide, not during it, so an intended hide has to clear the
    // flag first or the line returns. With this as context, the timer does nothing once the line
    // is destroyed.
    QTimer::singleShot(5, this, [this]() {
        if (m_visible)
            show();
    });
}
