/*
 * Paints a blurred, tinted copy of a widget's alpha underneath the widget itself. Changing the
 * distance or blur radius updates the bounding rectangle, which makes room for the shadow. Drawing
 * takes the source padded to that rectangle, enlarges it, blurs its alpha, colours the result and
 * lays the source on top. All of this happens in device pixels, so the painter's transform is
 * suspended meanwhile.
 */
#include "customshadoweffect.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

namespace {

// One horizontal then one vertical running-sum pass over the alpha channel; a
// box blur is close enough to a gaussian for a soft shadow and stays linear.
void blurAlpha(const QImage& src, QImage& dst, int radius) {
    const int w = src.width();
    const int h = src.height();
    if (radius < 1) {
        dst = src;
        return;
    }
    std::vector<int> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[static_cast<size_t>(y) * w + x] = qAlpha(line[x]);
    }
    std::vector<int> tmp(alpha.size());
    // Width of the averaging window. With radius 1 it is 3, so a row of 0, 90, 0 becomes 30, 30,
    // 30. Pixels outside the image count as 0, which makes the shadow fade at the borders.
    const int window = 2 * radius + 1;
    for (int y = 0; y < h; ++y) {
        const int* row = &alpha[static_cast<size_t>(y) * w];
        int sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += (x >= 0 && x < w) ? row[x] : 0;
        for (int x = 0; x < w; ++x) {
            tmp[static_cast<size_t>(y) * w + x] = sum / window;
            const int out = x - radius;
            const int in = x + radius + 1;
            sum -= (out >= 0) ? row[out] : 0;
            sum += (in < w) ? row[in] : 0;
        }
    }
    for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int y = -radius; y <= radius; ++y)
            sum += (y >= 0 && y < h) ? tmp[static_cast<size_t>(y) * w + x] : 0;
        for (int y = 0; y < h; ++y) {
            const int a = sum / window;
            // Equal channels are valid premultiplied white at alpha a; the real colour is applied
            // later, in draw.
            reinterpret_cast<QRgb*>(dst.scanLine(y))[x] = qRgba(a, a, a, a);
            const int out = y - radius;
            const int in = y + radius + 1;
            sum -= (out >= 0) ? tmp[static_cast<size_t>(out) * w + x] : 0;
            sum += (in < h) ? tmp[static_cast<size_t>(in) * w + x] : 0;
        }
    }
}

}  // namespace

CustomShadowEffect::CustomShadowEffect(QObject* parent) : QGraphicsEffect(parent) {}

void CustomShadowEffect::showShadow(QWidget* w) {
    auto* effect = new CustomShadowEffect(w);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(200, 200, 200, 80));
    w->setGraphicsEffect(effect);
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF& rect) const {
    // With showShadow's 20 and 6 this is 26 on each side, so a 100 by 50 widget gets 152 by 102.
    const qreal delta = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-delta, -delta, delta, delta));
}

void CustomShadowEffect::draw(QPainter* painter) {
    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap px = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (px.isNull())
        return;

    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    // At distance 6 a 100-pixel source is scaled to 112 and drawn from -6, so it reaches past both
    // sides; the part left of and above 0 is clipped.
    const int grow = static_cast<int>(2 * m_distance);
    const QSize s = px.size() + QSize(grow, grow);
    QImage tmp(s, QImage::Format_ARGB32_Premultiplied);
    tmp.fill(0);
    {
        QPainter tp(&tmp);
        tp.setCompositionMode(QPainter::CompositionMode_Source);
        tp.drawPixmap(QPointF(-m_distance, -m_distance), px.scaled(s, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    QImage blurred(s, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    blurAlpha(tmp, blurred, static_cast<int>(m_blurRadius));
    {
        QPainter bp(&blurred);
        // SourceIn keeps the blurred alpha as a mask and multiplies it by the colour's own alpha.
        bp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        bp.fillRect(blurred.rect(), m_color);
    }
    painter->drawImage(offset, blurred);
    painter->drawPixmap(offset, px);
    painter->setWorldTransform(restore);
}
