#include "spotlight_widget.h"

spotlight_widget::spotlight_widget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void spotlight_widget::set_radius(int radius) {
    m_radius = radius;
}

void spotlight_widget::listen_mouse_event() {}

void spotlight_widget::unlisten_mouse_event() {}

void spotlight_widget::on_global_mouse_pos(long, long) {}
