/*
 * Turns a list's scrolling, visibility and wheel use into signals, so its owner can load rows and
 * drive a separate scroll bar.
 */
#include "custom_list_wgt.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int row_height = 40;
}

custom_list_wgt::custom_list_wgt(QWidget* parent) : QListWidget(parent) {
    m_scroll = verticalScrollBar();
    connect(m_scroll, &QScrollBar::valueChanged, this, &custom_list_wgt::slot_slider_changed);
}

void custom_list_wgt::set_value(int v) {
    m_scroll->setValue(v);
}

int custom_list_wgt::get_value() const {
    return m_scroll->value();
}

void custom_list_wgt::set_min_max_slider(int first, int second) {
    m_scroll = verticalScrollBar();
    m_scroll->setRange(second, first);
}

void custom_list_wgt::slot_slider_changed(int p) {
    // At the maximum both signals go out, this one first.
    if (p == m_scroll->maximum())
        emit sig_slider_max_value();
    emit sig_slider_changed(p);
}

void custom_list_wgt::wheelEvent(QWheelEvent* e) {
    // A list too short to scroll cannot reach its end, so a downward wheel asks for rows instead:
    // 5 rows take 200 pixels, less than a height of 300.
    if (e->angleDelta().y() < 0 && count() * row_height < height())
        emit sig_load_more_item();
    QListWidget::wheelEvent(e);
}

void custom_list_wgt::showEvent(QShowEvent* e) {
    emit sig_show_scroll_bar(true);
    QListWidget::showEvent(e);
}

void custom_list_wgt::hideEvent(QHideEvent* e) {
    emit sig_show_scroll_bar(false);
    QListWidget::hideEvent(e);
}
