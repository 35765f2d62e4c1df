/*
 * Reports left-button drags as offsets from the pressed point and does not move itself; the
 * receiver does that. Positions are local to the handle, so once it has been moved, the next
 * offset is only the distance still missing, not the whole drag.
 */
#include "crop_slider.h"

#include <QMouseEvent>

crop_slider::crop_slider(QWidget* parent) : QFrame(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(16, 52);
}

void crop_slider::set_bg_image(const QString& path) {
    setStyleSheet(QString("QWidget{border-image:url(%1);}").arg(path));
}

void crop_slider::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        m_press = e->localPos().toPoint();
    }
    QFrame::mousePressEvent(e);
}

void crop_slider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        // One last offset covers movement since the previous move event.
        emit sig_pos_offset(e->localPos().toPoint() - m_press);
    }
}

void crop_slider::mouseMoveEvent(QMouseEvent* e) {
    if (m_pressed)
        emit sig_pos_offset(e->localPos().toPoint() - m_press);
}

void crop_slider::enterEvent(QEvent*) {
    setCursor(Qt::SizeHorCursor);
}

void crop_slider::leaveEvent(QEvent*) {
    setCursor(Qt::ArrowCursor);
}
