/*
 * Draws a busy animation whose state is one frame counter, advanced by each paint. The timer only
 * asks for repaints, so stop() freezes the picture and start() goes on from the same frame. Dot
 * positions and sizes come from the last resize, so the diameters have to be set before it.
 */
#include "stdloading.h"

#include <QPainter>
#include <QtMath>

StdLoading::StdLoading(QWidget* parent) : QWidget(parent), m_picture(":/image/loading@2x.png") {
    connect(&m_timer, &QTimer::timeout, this, &StdLoading::refresh);
}

void StdLoading::setDotColor(const QColor& color) { m_color = color; }
void StdLoading::setDotCount(int count) { m_count = count; }
void StdLoading::setMaxDiameter(float diameter) { m_maxDiameter = diameter; }
void StdLoading::setMinDiameter(float diameter) { m_minDiameter = diameter; }

void StdLoading::start() {
    m_timer.setInterval(m_interval);
    m_timer.start();
}

void StdLoading::stop() { m_timer.stop(); }
void StdLoading::setPaintByPng() { m_png = true; }
void StdLoading::refresh() { repaint(); }

void StdLoading::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    caculate();
}

void StdLoading::caculate() {
    m_side = qMin(width(), height());
    const float half = m_side * 0.5f;
    // Keeps the largest dot one pixel inside the edge: a side of 40 and a diameter of 8 give 20 -
    // 4 - 1 = 15.
    m_orbit = half - m_maxDiameter * 0.5f - 1;
    m_count = 8;
    // Seven equal steps lead from the largest radius to the smallest: diameters 8 and 3 give radii
    // from 4 down to 1.5.
    const float step = (m_maxDiameter - m_minDiameter) / 7.0f * 0.5f;
    m_radii.clear();
    m_centres.clear();
    for (int i = 0; i < 8; ++i) {
        m_radii.append(m_maxDiameter * 0.5f - step * i);
        const double angle = qDegreesToRadians(i * -45.0);
        m_centres.append({float(half + qCos(angle) * m_orbit), float(half - qSin(angle) * m_orbit)});
    }
}

float StdLoading::radiusOfDot(int i) const {
    // Only as many dots as the last layout computed can be drawn.
    const int n = qMin(m_count, m_radii.size());
    if (n <= 0 || i < 0 || i >= n)
        return 0;
    // Adding n keeps the index positive. With n = 8 at frame 1, dot 1 gets radius 0, the largest,
    // which dot 0 had at frame 0.
    return m_radii.value((n + m_frame % n - i) % n);
}

void StdLoading::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(m_color);
    p.setBrush(m_color);
    if (m_png)
        paintPng(p);
    else
        paintDot(p);
}

void StdLoading::paintPng(QPainter& p) {
    m_frame += 5;
    p.save();
    p.translate(width() / 2, height() / 2);
    p.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    p.rotate(m_frame);
    p.drawPixmap(QRect(-width() / 2, -height() / 2, width(), height()), m_picture);
    p.restore();
}

void StdLoading::paintDot(QPainter& p) {
    const int n = qMin(m_count, m_centres.size());
    for (int i = 0; i < n; ++i) {
        const float r = radiusOfDot(i);
        p.drawEllipse(QPointF(m_centres[i].x, m_centres[i].y), r, r);
    }
    m_frame += 1;
}
