/*
 * Wraps one slider in a small frameless, translucent widget, sends its changes out as
 * sig_volume_change and reports each hiding through sig_hide.
 */
#include "play_volume.h"
#include "ui_play_volume.h"

play_volume::play_volume(QWidget* parent) : QWidget(parent), ui(new Ui::play_volumeClass) {
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(24, 70);
    connect(ui->slider, &QSlider::valueChanged, this, &play_volume::sig_volume_change);
}

play_volume::~play_volume() {
    delete ui;
}

void play_volume::set_value(int value) {
    // The slider clamps the value to its range, and a real change also emits sig_volume_change.
    ui->slider->setValue(value);
}

int play_volume::value() const {
    return ui->slider->value();
}

void play_volume::hideEvent(QHideEvent* e) {
    emit sig_hide();
    QWidget::hideEvent(e);
}
