/*
 * Draws a turning spinner until set_image() delivers a picture, then that picture. The timer
 * drives only the angle; painting reads the state that set_image() leaves.
 */
#include "crop_thumbnail.h"

#include <QPainter>
#include <QTimer>

crop_thumbnail::crop_thumbnail(QWidget* parent)
    : QFrame(parent), m_spinner(":/image/crop/icon_rate.png"), m_timer(new QTimer(this)) {
    setFixedSize(65, 50);
    m_spinner = m_spinner.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    connect(m_timer, &QTimer::timeout, this, [this]() {
        // 20 degrees every 20 ms make a full turn in 18 steps. The timer keeps running after the
        // picture arrives, but requests no more repaints.
        m_angle += 20;
        if (m_angle >= 360)
            m_angle = 0;
        if (m_waiting)
            update();
    });
    m_timer->start(20);
}

void crop_thumbnail::set_image(const QImage& image, bool small) {
    m_small = small;
    m_waiting = false;
    m_image = image.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    update();
}

void crop_thumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_waiting) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The origin moves to the centre first, so the spinner turns about its own middle.
        painter.translate(width() / 2, height() / 2);
        painter.rotate(m_angle);
        painter.drawImage(-m_spinner.width() / 2, -m_spinner.height() / 2, m_spinner);
        return;
    }
    if (m_small) {
        // A 65x50 image is drawn at 33x25, starting at (16, 12).
        const QSize half(qRound(m_image.width() / 2.0), qRound(m_image.height() / 2.0));
        painter.drawImage(QRect(QPoint((width() - half.width()) / 2, (height() - half.height()) / 2), half), m_image);
        return;
    }
    painter.drawImage(0, 0, m_image);
}
