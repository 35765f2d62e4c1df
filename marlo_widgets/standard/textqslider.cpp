/*
 * Turns a press into a value by its share of the width, and draws the current value as text after
 * the normal slider painting.
 */
#include "textqslider.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TextQSlider::TextQSlider(QWidget* parent) : QSlider(parent) {}

void TextQSlider::mousePressEvent(QMouseEvent* event) {
    const int x = event->localPos().toPoint().x();
    int v = minimum();
    // Truncates towards zero: in a 0..100 slider 200 pixels wide, a press at x = 50 gives 25. A
    // zero width keeps the minimum.
    if (width() > 0)
        v = static_cast<int>(minimum() + static_cast<double>(x) / width() * (maximum() - minimum()));
    setValue(v);
    emit sliderClicked(v);
    QSlider::mousePressEvent(event);
}

void TextQSlider::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    if (!m_showText)
        return;
    QPainter painter(this);
    painter.setPen(QColor(198, 187, 187));
    QFont font(QStringLiteral("Inter"));
    font.setPointSize(8);
    painter.setFont(font);
    const QString text = QString::number(value(), 'g', 6);
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    // An empty range has no handle position to follow; keep the text at the start.
    const double underHandle = maximum() != 0 ? width() * static_cast<double>(value()) / maximum() - 5 : 0.0;
    // The lower bound is applied last, so a text wider than the slider starts at 0.
    const double x = std::max(0.0, std::min(static_cast<double>(width() - textWidth), underHandle));
    painter.drawText(static_cast<int>(x), height() / 2 + 20, text);
}
