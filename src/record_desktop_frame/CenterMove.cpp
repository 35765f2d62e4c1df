#include "CenterMove.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

CenterMove::CenterMove(QWidget* parent) : QWidget(parent), m_image(QStringLiteral(":/image/icon_mouse.png")) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Outside the window manager's hands, as the handles: a press to drag the
    // region takes no keyboard and the handle is no task of its own.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void CenterMove::mousePressEvent(QMouseEvent* event) {
    m_pressing = true;
    m_press_point = event->pos();
}

void CenterMove::mouseReleaseEvent(QMouseEvent*) {
    m_pressing = false;
}

void CenterMove::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressing)
        emit sig_offset_pos(pos() + event->pos() - m_press_point);
}

void CenterMove::enterEvent(QEvent* event) {
    setCursor(Qt::SizeAllCursor);
    QWidget::enterEvent(event);
}

void CenterMove::leaveEvent(QEvent* event) {
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void CenterMove::resizeEvent(QResizeEvent* event) {
    // Round also where no compositing manager blends the corners away.
    setMask(QRegion(rect(), QRegion::Ellipse));
    QWidget::resizeEvent(event);
}

void CenterMove::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_image);
}
