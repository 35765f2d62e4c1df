/*
 * Shows and switches the devices of a running recording from a small floating window.
 * device_config holds the shared state: update_device_setting() draws it, and a click changes it
 * first, then redraws the button. Sound changes go straight to the current engine as a volume,
 * where 0 stands for closed, while the webcam is switched by a signal from device_config.
 */
#include "output_device_setting.h"

#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "device_config.h"
#include "record_box_engine.h"
#include "ui_output_device_setting.h"

namespace {

// Picture of a device toggle: present and open, present and closed, absent.
const char* state_picture(bool present, bool open, const char* open_pic, const char* close_pic,
                          const char* absent_pic) {
    // Absence wins over the open flag, which may still be set for a device that is not there.
    if (!present)
        return absent_pic;
    return open ? open_pic : close_pic;
}

void show_picture(QPushButton* button, const char* picture) {
    button->setStyleSheet(QStringLiteral("border:0px;border-image:url(%1);").arg(QLatin1String(picture)));
}

}  // namespace

output_device_setting::output_device_setting(QWidget* parent)
    : QWidget(parent), ui(new Ui::output_device_settingClass) {
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Without this the area around the panel would be opaque and hide the soft shadow and the
    // pointer's outline.
    setAttribute(Qt::WA_TranslucentBackground);
    // With no offset the shadow spreads evenly on all sides; alpha 38 of 255 is about 15 percent.
    // setGraphicsEffect() hands the effect to ui->widget.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 38));
    shadow->setBlurRadius(15);
    ui->widget->setGraphicsEffect(shadow);

    connect(ui->btn_webcam, &QPushButton::clicked, this, &output_device_setting::on_webcam_clicked);
    connect(ui->btn_speaker, &QPushButton::clicked, this, &output_device_setting::on_speaker_clicked);
    connect(ui->btn_mic, &QPushButton::clicked, this, &output_device_setting::on_mic_clicked);
    // The engine is asked for at each move and not kept, so the volume reaches whichever one is
    // current then.
    connect(ui->speaker_slider, &QSlider::valueChanged, this,
            [](int v) { record_box_engine::current()->set_speaker_volume(float(v)); });
    connect(ui->mic_slider, &QSlider::valueChanged, this,
            [](int v) { record_box_engine::current()->set_microphone_volume(float(v)); });
}

output_device_setting::~output_device_setting() {
    // The pages fill these anew before the next recording.
    device_config* dev = device_config::instance();
    // device_config outlives this panel, so flags left set here would still be seen after it is
    // gone.
    dev->webcam_present = false;
    dev->webcam_open = false;
    dev->microphone_present = false;
    dev->microphone_open = false;
    dev->speaker_present = false;
    dev->speaker_open = false;
    dev->microphone_volume = 0;
    dev->speaker_volume = 0;
    delete ui;
}

void output_device_setting::update_device_setting(record_frame page) {
    // Must be set before set_webcam_icon(), which chooses the picture by page.
    m_page = page;
    const device_config* dev = device_config::instance();
    set_webcam_icon();
    set_speaker_icon();
    {
        // Showing the stored volume must not send it to the engine: for a closed speaker that
        // would undo the 0 set by on_speaker_clicked(). The microphone below is treated alike.
        const QSignalBlocker block(ui->speaker_slider);
        ui->speaker_slider->setValue(int(dev->speaker_volume));
    }
    set_microphone_icon();
    {
        const QSignalBlocker block(ui->mic_slider);
        ui->mic_slider->setValue(int(dev->microphone_volume));
    }
}

void output_device_setting::set_webcam_icon() {
    device_config* dev = device_config::instance();
    const char* absent = ":/image/record_ctrl/icon_cam_d.png";
    if (m_page == webcam_frame) {
        // The webcam page shows the camera itself; it cannot be switched here.
        dev->webcam_present = false;
        show_picture(ui->btn_webcam, absent);
    } else if (m_page == desktop_frame) {
        // Counted anew at each redraw, so a camera plugged in or pulled out meanwhile shows at the
        // next one.
        dev->webcam_present = record_box_engine::current()->system_camera_count() > 0;
        show_picture(ui->btn_webcam, state_picture(dev->webcam_present, dev->webcam_open,
                                                   ":/image/record_ctrl/icon_cam_open.png",
                                                   ":/image/record_ctrl/icon_cam_close.png", absent));
    } else {
        show_picture(ui->btn_webcam, absent);
    }
    ui->btn_webcam->setEnabled(dev->webcam_present);
}

void output_device_setting::set_speaker_icon() {
    const device_config* dev = device_config::instance();
    show_picture(ui->btn_speaker, state_picture(dev->speaker_present, dev->speaker_open,
                                                ":/image/record_ctrl/icon_speaker_n.png",
                                                ":/image/record_ctrl/icon_speaker_close.png",
                                                ":/image/record_ctrl/icon_speaker_d.png"));
    ui->btn_speaker->setEnabled(dev->speaker_present);
    // The slider works only while the speaker is open. Moving it sends a volume to the engine,
    // which would make a closed speaker heard again.
    ui->speaker_slider->setEnabled(dev->speaker_present && dev->speaker_open);
}

void output_device_setting::set_microphone_icon() {
    const device_config* dev = device_config::instance();
    const char* picture = state_picture(dev->microphone_present, dev->microphone_open,
                                        ":/image/record_ctrl/icon_mic_n.png", ":/image/record_ctrl/icon_mic_close.png",
                                        ":/image/record_ctrl/icon_mic_d.png");
    qDebug() << "set_microphone_icon:" << picture;
    show_picture(ui->btn_mic, picture);
    ui->btn_mic->setEnabled(dev->microphone_present);
    // The same rule as for the speaker: a closed microphone's slider must not be able to raise its
    // volume.
    ui->mic_slider->setEnabled(dev->microphone_present && dev->microphone_open);
}

void output_device_setting::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pointer;
    // A white triangle, 10 pixels wide and 6 high, with its tip at the top edge. The coordinates
    // are fixed, so a change of the panel's layout has to move them too.
    pointer.moveTo(455, 6);
    pointer.lineTo(460, 0);
    pointer.lineTo(465, 6);
    pointer.closeSubpath();
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawPath(pointer);
}

void output_device_setting::on_webcam_clicked() {
    device_config* dev = device_config::instance();
    // Flipped first, because both the picture and the signal below use the new state.
    dev->webcam_open = !dev->webcam_open;
    set_webcam_icon();
    emit dev->sig_open_webcam(dev->webcam_open, dev->webcam_name);
}

void output_device_setting::on_speaker_clicked() {
    device_config* dev = device_config::instance();
    dev->speaker_open = !dev->speaker_open;
    if (dev->speaker_open) {
        // The slider keeps its place while the speaker is closed, so it tells the volume to return
        // to. At 70, closing sends 0 to the engine and opening sends 70 again.
        dev->speaker_volume = float(ui->speaker_slider->value());
        record_box_engine::current()->set_speaker_volume(dev->speaker_volume);
    } else {
        record_box_engine::current()->set_speaker_volume(0);
    }
    set_speaker_icon();
}

void output_device_setting::on_mic_clicked() {
    device_config* dev = device_config::instance();
    dev->microphone_open = !dev->microphone_open;
    if (dev->microphone_open) {
        dev->microphone_volume = float(ui->mic_slider->value());
        record_box_engine::current()->set_microphone_volume(dev->microphone_volume);
    } else {
        // Only the engine gets the 0; the stored volume and the slider stay as they were for the
        // next opening.
        record_box_engine::current()->set_microphone_volume(0);
    }
    set_microphone_icon();
}
