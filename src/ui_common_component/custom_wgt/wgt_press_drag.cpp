/*
 * Holds the pressed state and grabbed point for dragging a widget by its body, and adds two
 * drawing helpers that need no object. Dragging is off until enable_move(true).
 */
#include "wgt_press_drag.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

void wgt_press_drag::on_press(const QMouseEvent* e) {
    m_pressed = true;
    m_press_pos = e->localPos().toPoint();
}

void wgt_press_drag::on_release(const QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_pressed = false;
}

void wgt_press_drag::on_move(QWidget* w, const QMouseEvent* e) const {
    // Positions are relative to w: grabbed at 10 and now at 15, it moves by 5, which brings the
    // pointer back to 10, so m_press_pos stays valid.
    if (m_move_enabled && m_pressed)
        w->move(w->pos() + e->localPos().toPoint() - m_press_pos);
}

void wgt_press_drag::paint_style_background(QWidget* w) {
    QStyleOption opt;
    opt.initFrom(w);
    QPainter p(w);
    w->style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, w);
}

void wgt_press_drag::add_shadow(QWidget* owner, QWidget* inner, QColor color) {
    auto* shadow = new QGraphicsDropShadowEffect(owner);
    shadow->setOffset(1, 1);
    shadow->setColor(color);
    shadow->setBlurRadius(15);
    // The inner widget takes ownership of the effect.
    if (inner)
        inner->setGraphicsEffect(shadow);
}
