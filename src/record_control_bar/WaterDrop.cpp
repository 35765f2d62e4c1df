/*
 * Animates a click ripple as a round overlay with a growing hole. show() runs m_inner_radius from
 * 0 up to m_radius, and each step reshapes the window and repaints it. With a compositor the
 * painted path forms the ring; without one the window mask does, and painting just fills it. The
 * end of the animation is only reported through sig_close; the widget is freed when it is closed.
 */
#include "WaterDrop.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "mouse_effect_window.h"

WaterDrop::WaterDrop(int radius, QWidget* parent) : QWidget(parent), m_radius(radius) {
    mouse_effect_window::make_overlay(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(2 * radius, 2 * radius);
    m_animation = new QVariantAnimation(this);
    connect(m_animation, &QVariantAnimation::valueChanged, this, &WaterDrop::onRaduisChanged);
    connect(m_animation, &QVariantAnimation::finished, this, &WaterDrop::sig_close);
}

void WaterDrop::setColor(QColor color) {
    m_color = color;
    update();
}

// Hides QWidget::move(), which is not virtual: called through a QWidget pointer, the point would
// be taken as the top left corner. With radius 20, a centre of (100, 100) puts the corner at (80,
// 80).
void WaterDrop::move(const QPoint& centre) {
    QWidget::move(centre - QPoint(m_radius, m_radius));
}

void WaterDrop::show() {
    // Shaped before it becomes visible, so that no uncut square shows up first.
    reshape();
    QWidget::show();
    m_animation->setStartValue(0);
    m_animation->setEndValue(m_radius);
    m_animation->setDuration(duration_ms);
    m_animation->start();
}

void WaterDrop::onRaduisChanged(QVariant value) {
    m_inner_radius = value.toInt();
    reshape();
    update();
}

void WaterDrop::reshape() {
    const QRect outer = rect();
    // Without a compositor the opaque ripple keeps to a thin ring, so the
    // pointer's target stays in sight.
    const int hole = mouse_effect_window::composited()
                         ? m_inner_radius
                         : qMax(m_inner_radius, m_radius - mouse_effect_window::ring_width);
    // The centre of an even-sized QRect lies half a pixel too far up and left, hence the added
    // point. For radius 20 it is (19, 19); a hole of 5 then starts at 15 and ends at 24, leaving
    // 15 pixels on either side.
    const QRect inner(outer.center() - QPoint(hole, hole) + QPoint(1, 1), QSize(2 * hole, 2 * hole));
    mouse_effect_window::cut_to(this, QRegion(outer, QRegion::Ellipse).subtracted(QRegion(inner, QRegion::Ellipse)));
}

void WaterDrop::paintEvent(QPaintEvent*) {
    const QColor fill = mouse_effect_window::fill(m_color, 128);
    const QPointF centre(m_radius, m_radius);
    QPainterPath ring;
    ring.addEllipse(centre, m_radius, m_radius);
    QPainterPath hole;
    hole.addEllipse(centre, m_inner_radius, m_inner_radius);
    QPainter painter(this);
    if (!mouse_effect_window::composited()) {
        // The cut gives the ring its shape: every pixel in it wholly the colour.
        painter.fillRect(rect(), fill);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(ring.subtracted(hole), fill);
}
