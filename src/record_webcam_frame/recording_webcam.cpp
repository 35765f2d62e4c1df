/*
 * Builds the window around two children, a control bar and a picture, and shuts the camera down
 * when the bar reports a stop. Frames go from input_data straight to the picture, while the bar's
 * operations come back through on_ctrl_operator_type. The flag m_running is set by show_wgt and
 * cleared at the stop; while it is set, activating the application shows the window again.
 */
#include "recording_webcam.h"
#include "ui_recording_webcam.h"

#include <QHBoxLayout>
#include <QIcon>
#include <glog/logging.h>

#include "record_config.h"
#include "record_media_road.h"
#include "record_road.h"
#include "webcam_display.h"

recording_webcam::recording_webcam(QWidget* parent) : base_wgt(parent), ui(new Ui::recording_webcamClass) {
    ui->setupUi(this);
    // No title bar of the window manager: the window is its picture and its bar.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowIcon(QIcon(QStringLiteral(":/image/logo.png")));
    setWindowTitle(QStringLiteral("Rekora"));
    // Presses on the picture drag the window.
    ui->widget->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_bar = new record_control_bar(false, this);
    m_bar->set_pen_enable(false);
    record_road::current()->set_record_ctrl_bar(m_bar);
    connect(m_bar, &record_control_bar::sig_ctrl_operator_type, this, &recording_webcam::on_ctrl_operator_type);
    m_bar->set_record_frame(webcam_frame);
    m_bar->enable_move(false);
    ui->widget2->layout()->addWidget(m_bar);

    m_display = new webcam_display(false, ui->widget);
    m_display->enable_move(false);
    ui->widget->layout()->addWidget(m_display);

    // Moving is switched off in both children and on here, so that a drag moves the whole window
    // and not a child inside its layout.
    base_wgt::enable_move(true);
}

recording_webcam::~recording_webcam() {
    // Only the ui object is deleted by hand; the bar and the picture have Qt parents, which delete
    // them.
    delete ui;
}

void recording_webcam::set_record_path(QString path) {
    if (m_bar)
        m_bar->set_record_path(path);
}

void recording_webcam::show_wgt() {
    m_running = true;
    m_bar->show_wgt();
    show();
    record_road::current()->send_event(QStringLiteral("recording_webcam"));
}

void recording_webcam::input_data(unsigned char* data, int width, int height) {
    m_display->input_data(data, width, height);
}

// Minimising leaves m_running set, so the recording still counts as running. Types other than
// these two have no effect here.
void recording_webcam::on_ctrl_operator_type(record_control_type type) {
    if (type == record_control_min) {
        showMinimized();
    } else if (type == record_control_stop) {
        // Cleared before the window hides, so that an application activation handled during the
        // steps below does not show it again.
        m_running = false;
        hide();
        record_road::current()->close_camera();
        // The capture thread stops calling into this window before it can go away.
        record_media_road::current()->register_camera_cb({});
        record_road::current()->change_wgt(record_config::instance()->record_end_open_view ? file_manage_frame
                                                                                           : webcam_frame);
    }
}

bool recording_webcam::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationActivate && m_running) {
        show();
        qDebug() << "Application activated.";
    }
    return base_wgt::event(event);
}

void recording_webcam::mousePressEvent(QMouseEvent* event) {
    base_wgt::mousePressEvent(event);
}

void recording_webcam::mouseMoveEvent(QMouseEvent* event) {
    m_bar->adjust_settting_and_spotlight_pos();
    base_wgt::mouseMoveEvent(event);
}
