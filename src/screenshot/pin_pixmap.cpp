/*
 * Paints a stored pixmap stretched to the widget's current rectangle, so a resize rescales it
 * without keeping its proportions.
 */
#include "pin_pixmap.h"

#include <QPainter>

pin_pixmap::pin_pixmap(QPixmap picture, QWidget* parent) : QWidget(parent), m_picture(std::move(picture)) {}

void pin_pixmap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}
