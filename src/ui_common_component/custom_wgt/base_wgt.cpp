/*
 * Passes each mouse event first to the drag helper and then to QWidget, and lets the same helper
 * draw shadow and background.
 */
#include "base_wgt.h"

#include <QMouseEvent>

base_wgt::base_wgt(QWidget* parent) : QWidget(parent) {}

void base_wgt::set_wgt_shadow(QWidget* inner) {
    // Adds to the flags already set, whereas base_dlg replaces them.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    wgt_press_drag::add_shadow(this, inner, QColor(0, 0, 0, 60));
}

void base_wgt::enable_move(bool on) {
    m_drag.enable_move(on);
}

void base_wgt::mousePressEvent(QMouseEvent* e) {
    emit clicked();
    m_drag.on_press(e);
    QWidget::mousePressEvent(e);
}

void base_wgt::mouseReleaseEvent(QMouseEvent* e) {
    m_drag.on_release(e);
    QWidget::mouseReleaseEvent(e);
}

void base_wgt::mouseMoveEvent(QMouseEvent* e) {
    m_drag.on_move(this, e);
    QWidget::mouseMoveEvent(e);
}

void base_wgt::paintEvent(QPaintEvent*) {
    // A QWidget subclass has to draw its style-sheet background itself.
    wgt_press_drag::paint_style_background(this);
}
