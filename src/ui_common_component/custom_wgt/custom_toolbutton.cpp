/*
 * Replaces the standard tool button painting entirely, so icon, hover and pressed states are not
 * drawn, just the text on its tag.
 */
#include "custom_toolbutton.h"

#include <QPainter>

custom_toolbutton::custom_toolbutton(QWidget* parent) : QToolButton(parent) {}

void custom_toolbutton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#5C5C5C"));
    p.drawRoundedRect(QRect(0, 0, width(), height()), 10, 10);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text());
}
