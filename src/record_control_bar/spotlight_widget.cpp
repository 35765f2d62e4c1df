#include "spotlight_widget.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>

#include "cwgt_utils.h"
#include "mouse_effect_window.h"
#include "mouse_history.h"

spotlight_widget::spotlight_widget(QWidget* parent) : QWidget(parent) {
    mouse_effect_window::make_overlay(this);
}

spotlight_widget::~spotlight_widget() { unlisten_mouse_event(); }

void spotlight_widget::set_radius(int radius) {
    m_radius = radius;
    reshape();
    update();
}

void spotlight_widget::listen_mouse_event() {
    unlisten_mouse_event();
    connect(mouse_history::instance(), &mouse_history::sig_mouse_pos, this, &spotlight_widget::on_global_mouse_pos,
            Qt::QueuedConnection);
}

void spotlight_widget::unlisten_mouse_event() {
    disconnect(mouse_history::instance(), &mouse_history::sig_mouse_pos, this, &spotlight_widget::on_global_mouse_pos);
}

void spotlight_widget::on_global_mouse_pos(long x, long y) {
    qDebug() << "x:" << x << "y:" << y;
    if (isHidden()) return;
    m_centre = mapFromGlobal(cwgt_utils::get_pixel_ratio_point(QPoint(int(x), int(y))));
    reshape();
    update();
}

void spotlight_widget::resizeEvent(QResizeEvent* event) {
    reshape();
    QWidget::resizeEvent(event);
}

void spotlight_widget::reshape() {
    const QRect clear(m_centre - QPoint(m_radius, m_radius), QSize(2 * m_radius, 2 * m_radius));
    mouse_effect_window::cut_to(this, QRegion(rect()).subtracted(QRegion(clear, QRegion::Ellipse)));
}

void spotlight_widget::paintEvent(QPaintEvent*) {
    QPainterPath shade;
    shade.addRect(rect());
    QPainterPath clear;
    clear.addEllipse(QPointF(m_centre), m_radius, m_radius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(shade.subtracted(clear), QColor(0, 0, 0, shade_alpha));
}
