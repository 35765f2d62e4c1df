#pragma once
// A soft coloured shadow painted behind any widget.

#include <QColor>
#include <QGraphicsEffect>

#include "marlo_widgets_global.h"

class MARLO_WIDGETS_EXPORT CustomShadowEffect : public QGraphicsEffect {
public:
    explicit CustomShadowEffect(QObject* parent = nullptr);

    // Gives the widget the library's light-grey shadow; the widget owns the effect.
    static void showShadow(QWidget* w);

    void setDistance(qreal distance) { m_distance = distance; updateBoundingRect(); }
    qreal distance() const { return m_distance; }
    void setBlurRadius(qreal radius) { m_blurRadius = radius; updateBoundingRect(); }
    qreal blurRadius() const { return m_blurRadius; }
    void setColor(const QColor& color) { m_color = color; update(); }
    QColor color() const { return m_color; }

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    qreal m_distance = 4.0;
    qreal m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};
