/*
 * A frameless tool window that stays on top and reports a constant ratio, about 0.2525.
 */
#include "spotlight_settting.h"

spotlight_settting::spotlight_settting(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(284, 84);
}

float spotlight_settting::spotlight_size() const {
    return float(50.0 / 99.0 * 0.5);
}
