/*
 * Runs a button with an icon label above a text label, built in code without a form. The setters
 * store the looks, and enterEvent() and leaveEvent() pick the one to show by copying it into
 * m_bg_current and m_icon_current before restyling the text and repainting. A left press and a
 * release inside the widget together emit clicked(). The layout and both labels are children of
 * the widget, so Qt deletes them with it.
 */
#include "image_btn_vertical.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "wgt_press_drag.h"
#include <QVBoxLayout>

image_btn_vertical::image_btn_vertical(QWidget* parent) : QWidget(parent) {
    resize(180, 126);
    setWindowFlags(Qt::FramelessWindowHint);
    // Leaves the area outside the rounded corners unpainted, so what lies behind can show through
    // when this is a window.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    m_lab_icon = new QLabel(this);
    m_lab_text = new QLabel(this);
    m_lab_text->setAlignment(Qt::AlignCenter);
    m_layout = new QVBoxLayout(this);
    // Centred horizontally, the labels keep their own width and are not stretched across the
    // button.
    m_layout->addWidget(m_lab_icon, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_lab_text, 0, Qt::AlignHCenter);
    setCursor(Qt::PointingHandCursor);
}

void image_btn_vertical::set_margin(int left, int top, int right, int bottom) {
    m_layout->setContentsMargins(left, top, right, bottom);
}

void image_btn_vertical::set_spacing(int spacing) {
    m_layout->setSpacing(spacing);
}

void image_btn_vertical::set_background(QColor normal, QColor hover, QColor pressed) {
    m_bg_normal = normal;
    m_bg_hover = hover;
    m_bg_pressed = pressed;
    m_bg_current = normal;
    update();
}

// Only stores the value; it shows at the next repaint.
void image_btn_vertical::set_border_radius(int radius) {
    m_radius = radius;
}

// The picture is scaled to the label's present size, so the label must have its size before this
// call.
void image_btn_vertical::show_current_icon() {
    if (m_icon_current.isNull())
        m_lab_icon->clear();
    else
        m_lab_icon->setPixmap(m_icon_current.scaled(m_lab_icon->size()));
}

void image_btn_vertical::set_icon(QString normal, QString hover, QString pressed) {
    m_icon_normal.load(normal);
    m_icon_hover.load(hover);
    m_icon_pressed.load(pressed);
    m_icon_current = m_icon_normal;
    // Half the picture's size in whole pixels: 97 × 64 gives a 48 × 32 label. The normal picture
    // alone sets this size, and the hover picture is fitted into it.
    m_lab_icon->setFixedSize(m_icon_current.width() / 2, m_icon_current.height() / 2);
    m_lab_icon->setAlignment(Qt::AlignCenter);
    show_current_icon();
}

void image_btn_vertical::set_text(QString text) {
    m_lab_text->setText(text);
}

// Lasts until the next enter or leave, which writes a sheet from the stored font and colour
// fields.
void image_btn_vertical::set_text_style(QString style) {
    m_lab_text->setStyleSheet(style);
}

QString image_btn_vertical::hover_sheet(const QString& color) const {
    return QString("QLabel{font-family: %1;font-weight: %2;font-size: %3px;color:%4;}")
        .arg(m_font_family, m_font_weight, m_font_size, color);
}

// Stores the parts as well as applying them, because hover_sheet() rebuilds the whole sheet at
// each enter and leave with only the colour changed.
void image_btn_vertical::set_text_style(QString size, QString family, QString weight,
                                        QString normal_color, QString hover_color,
                                        QString pressed_color) {
    m_font_size = size;
    m_font_family = family;
    m_font_weight = weight;
    m_color_normal = normal_color;
    m_color_hover = hover_color;
    m_color_pressed = pressed_color;
    m_lab_text->setStyleSheet(QString("QLabel{font-family:%1;font-weight: %2;font-size: %3px;color:%4;}")
                                  .arg(family, weight, size, normal_color));
}

void image_btn_vertical::enable_hover_state(bool) {
    // The hover look of these buttons is always on.
}

// There is no fallback to the normal picture here: set_icon() needs a hover picture that loads,
// since a null one clears the label.
void image_btn_vertical::enterEvent(QEvent* e) {
    m_bg_current = m_bg_hover;
    m_icon_current = m_icon_hover;
    m_lab_icon->setScaledContents(true);
    show_current_icon();
    m_lab_text->setStyleSheet(hover_sheet(m_color_hover));
    update();
    QWidget::enterEvent(e);
}

void image_btn_vertical::leaveEvent(QEvent* e) {
    m_bg_current = m_bg_normal;
    m_icon_current = m_icon_normal;
    m_lab_icon->setScaledContents(true);
    show_current_icon();
    m_lab_text->setStyleSheet(hover_sheet(m_color_normal));
    update();
    QWidget::leaveEvent(e);
}

void image_btn_vertical::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(e);
}

// On the release, as a push button: a tile that opened its page on the press
// hid this window with the button still down, and the page lost its first click.
void image_btn_vertical::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // Both conditions are needed: m_pressed rules out a release whose press began elsewhere,
        // and rect() lets the user cancel by dragging off the button.
        const bool click = m_pressed && rect().contains(e->pos());
        m_pressed = false;
        if (click)
            emit clicked();
    }
    QWidget::mouseReleaseEvent(e);
}

void image_btn_vertical::paintEvent(QPaintEvent* e) {
    wgt_press_drag::paint_style_background(this);
    QWidget::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::transparent);
    p.setBrush(m_bg_current);
    // A radius of 0, the initial value, gives square corners.
    p.drawRoundedRect(QRect(0, 0, width(), height()), m_radius, m_radius);
}
