/*
 * Runs a button made of an icon label beside a text label. The setters store separate looks for
 * the idle and the hovered button; enterEvent() and leaveEvent() copy the matching one into the
 * m_..._current fields, restyle the text and ask for a repaint. paintEvent() fills the rounded
 * background, and the labels, being child widgets, appear above it. A left press followed by a
 * release inside the button becomes one sig_mouse_click().
 */
#include "image_btn_level.h"

#include "ui_image_btn_level.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "wgt_press_drag.h"

image_btn_level::image_btn_level(QWidget* parent) : QWidget(parent), ui(new Ui::image_btn_level) {
    ui->setupUi(this);
    resize(98, 25);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_MouseTracking);
    setObjectName("btn");
    // The layout belongs to ui->widget, which deletes it; only the ui object needs an explicit
    // delete.
    m_layout = new QHBoxLayout(ui->widget);
    m_layout->addWidget(ui->lab_icon, 1);
    m_layout->addWidget(ui->lab_text, 1);
    ui->lab_text->setMinimumSize(12, 12);
    setCursor(Qt::PointingHandCursor);
}

image_btn_level::~image_btn_level() {
    delete ui;
}

void image_btn_level::set_margin(int left, int top, int right, int bottom) {
    m_layout->setContentsMargins(left, top, right, bottom);
}

void image_btn_level::set_spacing(int spacing) {
    m_layout->setSpacing(spacing);
}

void image_btn_level::set_background(QColor normal, QColor hover, QColor pressed) {
    m_bg_normal = normal;
    m_bg_hover = hover;
    m_bg_pressed = pressed;
    m_bg_current = normal;
    update();
}

void image_btn_level::set_border(int radius) {
    m_radius = radius;
    update();
}

void image_btn_level::set_border_color(QColor) {
    // Kept for callers; the outline stays transparent.
}

// The label's size must be fixed before refresh_icon(), which scales the picture to that size. A
// picture 25 pixels wide gives 12.5, rounded to a 13 pixel label.
void image_btn_level::show_icon() {
    // Pictures are drawn at twice the screen density.
    ui->lab_icon->setFixedSize(qRound(m_icon_current.width() / 2.0),
                              qRound(m_icon_current.height() / 2.0));
    refresh_icon();
}

// Keeps the label's size, so a hover picture of other dimensions is stretched to the box of the
// normal one.
void image_btn_level::refresh_icon() {
    if (m_icon_current.isNull())
        ui->lab_icon->clear();
    else
        ui->lab_icon->setPixmap(m_icon_current.scaled(ui->lab_icon->size()));
}

void image_btn_level::set_icon(QString normal, QString hover, QString pressed) {
    m_icon_normal.load(normal);
    m_icon_hover.load(hover);
    m_icon_pressed.load(pressed);
    m_icon_current = m_icon_normal;
    show_icon();
}

// Leaves the hover picture as it was; if none was loaded, enterEvent() falls back to the normal
// one.
void image_btn_level::set_icon(QString normal) {
    m_icon_normal.load(normal);
    m_icon_current = m_icon_normal;
    show_icon();
}

void image_btn_level::set_text(QString text) {
    ui->lab_text->setText(text);
}

// With hover on, the next enter or leave replaces this sheet by one built from the stored font and
// colour fields.
void image_btn_level::set_text_style(QString style) {
    ui->lab_text->setStyleSheet(style);
}

// The size is a bare number, as px is added here: "14" becomes "font-size: 14px". All four values
// go in with one arg() call, so a % inside a value is not taken for a placeholder.
QString image_btn_level::text_sheet(const QString& color) const {
    return QString("QLabel{font-family: %1;font-weight: %2;font-size: %3px;color:%4;}")
        .arg(m_font_family, m_font_weight, m_font_size, color);
}

void image_btn_level::set_text_style(QString size, QString family, QString weight,
                                     QString normal_color, QString hover_color,
                                     QString pressed_color) {
    m_font_size = size;
    m_font_family = family;
    m_font_weight = weight;
    m_color_normal = normal_color;
    m_color_hover = hover_color;
    m_color_pressed = pressed_color;
    ui->lab_text->setStyleSheet(text_sheet(m_color_normal));
}

void image_btn_level::enable_hover_state(bool on) {
    m_hover = on;
}

void image_btn_level::enterEvent(QEvent* e) {
    if (m_hover) {
        m_bg_current = m_bg_hover;
        // A button given only its normal picture keeps it under the pointer.
        m_icon_current = m_icon_hover.isNull() ? m_icon_normal : m_icon_hover;
        refresh_icon();
        ui->lab_text->setStyleSheet(text_sheet(m_color_hover));
        update();
    }
    QWidget::enterEvent(e);
}

void image_btn_level::leaveEvent(QEvent* e) {
    if (m_hover) {
        m_bg_current = m_bg_normal;
        m_icon_current = m_icon_normal;
        refresh_icon();
        ui->lab_text->setStyleSheet(text_sheet(m_color_normal));
        update();
    }
    QWidget::leaveEvent(e);
}

void image_btn_level::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(e);
}

void image_btn_level::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // Judged before m_pressed is cleared. At the initial 98 × 25 size a release at (97, 24)
        // still counts, while one at x = 98 does not.
        const bool click = m_pressed && rect().contains(e->pos());
        m_pressed = false;
        if (click)
            emit sig_mouse_click();
    }
    QWidget::mouseReleaseEvent(e);
}

void image_btn_level::paintEvent(QPaintEvent* e) {
    wgt_press_drag::paint_style_background(this);
    QWidget::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(m_outline);
    p.setBrush(m_bg_current);
    // Drawn last, so a non-transparent m_bg_current covers what the calls above painted on this
    // widget.
    p.drawRoundedRect(QRect(0, 0, width(), height()), m_radius, m_radius);
}
