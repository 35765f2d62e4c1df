#include "spotlight_settting.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

#include "mouse_effect_window.h"
#include "qss_settings.h"
#include "ui_spotlight_settting.h"

namespace {

constexpr int field_min = 30;
constexpr int field_max = 100;

}  // namespace

spotlight_settting::spotlight_settting(QWidget* parent) : QWidget(parent), ui(new Ui::spotlight_setttingClass) {
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The popup itself takes no focus; its field still does, so a size can be typed.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    qss_settings::setSliderQss(ui->slider, "#E5E5E5", "#FF7D38", "#FF7D38", 4);
    // The shadow goes on the panel: the popup's transparent margin is where it shows.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 38));
    shadow->setBlurRadius(15);
    ui->widget->setGraphicsEffect(shadow);
    ui->lineEdit->installEventFilter(this);
    connect(ui->slider, &QSlider::valueChanged, this, &spotlight_settting::on_slider_changed);
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &spotlight_settting::on_return_pressed);
}

spotlight_settting::~spotlight_settting() { delete ui; }

float spotlight_settting::spotlight_size() const {
    return float(double(ui->slider->value()) / double(ui->slider->maximum()) * 0.5);
}

void spotlight_settting::on_slider_changed(int value) {
    ui->lineEdit->setText(value == ui->slider->maximum() ? QStringLiteral("100") : QString::number(value));
    emit sig_spotlight_size(spotlight_size());
}

int spotlight_settting::field_value() const {
    return qBound(field_min, ui->lineEdit->text().toInt(), field_max);
}

void spotlight_settting::on_return_pressed() {
    ui->slider->setValue(field_value());
    emit sig_spotlight_size(spotlight_size());
}

bool spotlight_settting::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->lineEdit && event->type() == QEvent::FocusOut) {
        const int value = field_value();
        ui->slider->setValue(value);
        ui->lineEdit->setText(QString::number(value));
        ui->lineEdit->update();
        emit sig_spotlight_size(spotlight_size());
    }
    return QWidget::eventFilter(watched, event);
}

void spotlight_settting::paintEvent(QPaintEvent*) {
    // The notch at the top edge that points at the bar's spotlight button.
    QPainterPath notch;
    notch.moveTo(190, 6);
    notch.lineTo(195, 0);
    notch.lineTo(200, 6);
    notch.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawPath(notch);
}

void spotlight_settting::showEvent(QShowEvent* event) {
    QRegion shape(ui->widget->geometry());
    shape += QRegion(QPolygon({QPoint(190, 6), QPoint(195, 0), QPoint(200, 6)}));
    mouse_effect_window::cut_to(this, shape);
    QWidget::showEvent(event);
}

void spotlight_settting::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
