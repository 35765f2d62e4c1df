/*
 * Draws a button from one of four pictures and handles its mouse events itself. Loading fills the
 * pictures, the event handlers move m_statu between the states, and each change asks for a repaint
 * that draws the picture at that index. The state values double as array indexes, so their order
 * must match the loading order.
 */
#include "image_btn.h"

#include <QMouseEvent>
#include <QPainter>

image_btn::image_btn(QWidget* parent) : QPushButton(parent) {}

// A strip 128 wide and 32 high gives four 32 × 32 frames, cut at x = 0, 32, 64 and 96. If loading
// fails, the earlier pictures and size stay.
void image_btn::loadPixmap(QString strip) {
    QPixmap all;
    if (!all.load(strip))
        return;
    m_frame_width = all.width() / 4;
    m_frame_height = all.height();
    for (int i = 0; i < 4; ++i)
        m_pixmaps[i] = all.copy(i * m_frame_width, 0, m_frame_width, m_frame_height);
    setFixedSize(m_frame_width, m_frame_height);
}

void image_btn::loadPixmap(QString normal, QString hover, QString pressed, QString disabled) {
    const QString paths[4] = {normal, hover, pressed, disabled};
    for (int i = 0; i < 4; ++i) {
        QPixmap pm(paths[i]);
        // Pictures are drawn at twice the screen density.
        m_pixmaps[i] = pm.isNull() ? pm
                                   : pm.scaled(qRound(pm.width() / 2.0), qRound(pm.height() / 2.0),
                                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

// Hides QWidget::setEnabled(), which is not virtual: a call through a QWidget pointer changes Qt's
// state and not m_enabled.
void image_btn::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_statu = enabled ? statu_normal : statu_disabled;
    update();
}

void image_btn::setData(QVariant data) {
    m_data = data;
}

QVariant image_btn::getData() const {
    return m_data;
}

void image_btn::setTipText(QString text) {
    m_tip = text;
    if (!text.isEmpty())
        setToolTip(text);
}

QString image_btn::getTipText() const {
    return m_tip;
}

QPixmap image_btn::getStatuPixmap(emButtonStatu statu) const {
    if (statu < statu_hover || statu > statu_disabled)
        return m_pixmaps[statu_normal];
    return m_pixmaps[statu];
}

void image_btn::enterEvent(QEvent* e) {
    if (m_enabled) {
        m_statu = statu_hover;
        update();
    }
    QPushButton::enterEvent(e);
}

void image_btn::leaveEvent(QEvent* e) {
    if (m_enabled) {
        m_statu = statu_normal;
        update();
    }
    QPushButton::leaveEvent(e);
}

// The base handler is not called, so QAbstractButton never starts its own press and the signals
// are emitted by hand.
void image_btn::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !m_enabled)
        return;
    m_press_pos = e->pos();
    m_pressed = true;
    m_statu = statu_pressed;
    update();
    emit pressed();
}

void image_btn::mouseReleaseEvent(QMouseEvent*) {
    if (!m_pressed || !m_enabled)
        return;
    m_pressed = false;
    m_statu = statu_hover;
    update();
    emit clicked(false);
}

void image_btn::paintEvent(QPaintEvent* e) {
    {
        // The inner block ends this painter before the base class opens its own, as a widget
        // allows one active painter at a time.
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), m_pixmaps[m_statu]);
    }
    QPushButton::paintEvent(e);
}
