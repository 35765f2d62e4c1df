/*
 * Draws a round orange handle with a white rim and turns a drag on it into sig_pos_offset. It does
 * not move itself: each move during a press reports a wanted position, and the receiver has to
 * place the widget.
 */
#include "EllipseWidget.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

EllipseWidget::EllipseWidget(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void EllipseWidget::mousePressEvent(QMouseEvent* event) {
    m_pressing = true;
    m_press_point = event->pos();
}

void EllipseWidget::mouseReleaseEvent(QMouseEvent*) {
    m_pressing = false;
}

// Keeps the grabbed pixel under the pointer: at (94, 94), pressed at (4, 4) and dragged to (10,
// 4), it reports (100, 94).
void EllipseWidget::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressing)
        emit sig_pos_offset(m_state, pos() + event->pos() - m_press_point);
}

void EllipseWidget::resizeEvent(QResizeEvent* event) {
    // Round also where no compositing manager blends the corners away.
    setMask(QRegion(rect(), QRegion::Ellipse));
    QWidget::resizeEvent(event);
}

void EllipseWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
    painter.setBrush(QColor("#FF7D38"));
    painter.drawEllipse(QRect(QPoint(2, 2), QPoint(width() - 3, height() - 3)));
}

// A hidden handle shows itself again after 5 ms while m_visible is set, so call
// set_visible_flag(false) before hiding it for good.
void EllipseWidget::hideEvent(QHideEvent* event) {
    event->ignore();
    QTimer::singleShot(5, this, [this]() {
        if (m_visible)
            show();
    });
}
