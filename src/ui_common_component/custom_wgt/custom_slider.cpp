/*
 * Moves a slider to the pressed place and reports the position on release, holding off set_value
 * in between.
 */
#include "custom_slider.h"

#include <QMouseEvent>

custom_slider::custom_slider(QWidget* parent) : QSlider(parent) {}

void custom_slider::set_value(int v) {
    if (!m_pressed)
        setValue(v);
}

void custom_slider::mousePressEvent(QMouseEvent* e) {
    m_pressed = true;
    const bool horizontal = orientation() == Qt::Horizontal;
    // Vertical sliders count from the bottom. On a horizontal one 200 wide with range 0 to 100, a
    // press at 50 sets 25.
    const int p = horizontal ? qRound(e->localPos().x()) : height() - qRound(e->localPos().y());
    const int length = horizontal ? width() : height();
    if (length > 0)
        setValue(int(minimum() + (double(p) / length) * (maximum() - minimum())));
    QSlider::mousePressEvent(e);
}

void custom_slider::mouseReleaseEvent(QMouseEvent* e) {
    if (width() > 0)
        emit sig_seek_pos(float(double(qRound(e->localPos().x())) / width()));
    // Cleared after the signal, so a directly connected slot calling set_value is still ignored.
    m_pressed = false;
    QSlider::mouseReleaseEvent(e);
}
