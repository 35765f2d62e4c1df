/*
 * Gives a dialog dragging, a shadow and a style-sheet background by passing its events to
 * wgt_press_drag before QDialog handles them.
 */
#include "base_dlg.h"

#include <QMouseEvent>

base_dlg::base_dlg(QWidget* parent) : QDialog(parent) {}

void base_dlg::set_wgt_shadow(QWidget* inner) {
    // Replaces the whole flag set, so add other flags after this call; changing flags also hides a
    // visible window.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    wgt_press_drag::add_shadow(this, inner, QColor(0, 0, 0, 38));
}

void base_dlg::enable_move(bool on) {
    m_drag.enable_move(on);
}

void base_dlg::mousePressEvent(QMouseEvent* e) {
    emit clicked();
    m_drag.on_press(e);
    QDialog::mousePressEvent(e);
}

void base_dlg::mouseReleaseEvent(QMouseEvent* e) {
    m_drag.on_release(e);
    QDialog::mouseReleaseEvent(e);
}

void base_dlg::mouseMoveEvent(QMouseEvent* e) {
    m_drag.on_move(this, e);
    QDialog::mouseMoveEvent(e);
}

void base_dlg::paintEvent(QPaintEvent*) {
    wgt_press_drag::paint_style_background(this);
}
