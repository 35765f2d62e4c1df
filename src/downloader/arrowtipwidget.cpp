/*
 * Draws a rounded bubble around a text label, with room for an arrow below it. setText stores the
 * arrow's measures, fits the widget to the label and rebuilds the layout; paintEvent later draws
 * from those stored values.
 */
#include "arrowtipwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ArrowTipWidget::ArrowTipWidget(QWidget* parent, bool) : QWidget(parent), m_label(new QLabel(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(150, 200);
    m_label->setStyleSheet("font-size: 12px;color: #FFFFFF;");
}

void ArrowTipWidget::setText(QString text, bool showArrow, int startPos, int arrowWidth, int arrowHeight,
                             int hMargin, int vMargin, bool topMargin) {
    m_showArrow = showArrow;
    m_startPos = startPos;
    m_arrowWidth = arrowWidth;
    m_arrowHeight = arrowHeight;
    m_label->setText(text);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->adjustSize();
    // A label of 100 by 20 with margins 10 and 8 and an arrow height of 10 gives 120 by 46.
    setFixedSize(m_label->width() + 2 * hMargin, m_label->height() + 2 * vMargin + arrowHeight);
    // A widget accepts only one layout, so the old one goes first; the label belongs to the widget
    // and survives.
    delete layout();
    auto* box = new QHBoxLayout(this);
    box->addWidget(m_label);
    box->setSpacing(0);
    box->setContentsMargins(0, topMargin ? vMargin : 0, 0, arrowHeight + vMargin);
}

void ArrowTipWidget::setColor(QColor color) { m_color = color; }
void ArrowTipWidget::setStartPos(int pos) { m_startPos = pos; }
void ArrowTipWidget::setRadius(int radius) { m_radius = radius; }

void ArrowTipWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    QPainterPath path;
    // The arrow strip stays free at the bottom even when no arrow is shown.
    path.addRoundedRect(0, 0, width(), height() - m_arrowHeight, m_radius, m_radius);
    if (m_showArrow) {
        QPolygon arrow;
        // With start 50 and width 15 the corners are at x 50 and 65 and the tip at 57.
        arrow << QPoint(m_startPos, height() - m_arrowHeight) << QPoint(m_startPos + m_arrowWidth / 2, height())
              << QPoint(m_startPos + m_arrowWidth, height() - m_arrowHeight);
        path.addPolygon(arrow);
        path.setFillRule(Qt::WindingFill);
    }
    p.drawPath(path);
}

void ArrowTipWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}
