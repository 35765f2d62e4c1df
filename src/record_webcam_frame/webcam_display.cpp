#include "webcam_display.h"
#include "ui_webcam_display.h"

#include <QMouseEvent>

#include "floating_window.h"

webcam_display::webcam_display(bool floating, QWidget* parent) : base_wgt(parent), ui(new Ui::webcam_display) {
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // Floating over the desktop, it stays above another program's window (a
    // full-screen one too) once the main window is gone, as the control bar does.
    if (floating)
        floating_window::make(this, floating_window::layer_bars);
    else
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    set_background(QStringLiteral("#5C5C5C"));
}

webcam_display::~webcam_display() {
    // A frame being scaled on the capture thread finishes before the display goes.
    ui->display->stop_render();
    delete ui;
}

void webcam_display::set_background(QString colour) {
    setStyleSheet(QStringLiteral("QWidget{background:%1}").arg(colour));
}

void webcam_display::input_data(unsigned char* frame, int width, int height) {
    ui->display->input_data(frame, width, height, true);
}

void webcam_display::enable_move(bool enable) {
    m_move_enabled = enable;
}

void webcam_display::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressing = true;
        m_press_point = event->pos();
    }
    base_wgt::mousePressEvent(event);
}

void webcam_display::mouseMoveEvent(QMouseEvent* event) {
    if (m_move_enabled && m_pressing) {
        const QPoint offset = event->pos() - m_press_point;
        move(pos() + offset);
        emit sig_offset(offset);
    }
    base_wgt::mouseMoveEvent(event);
}

void webcam_display::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressing = false;
    base_wgt::mouseReleaseEvent(event);
}

void webcam_display::resizeEvent(QResizeEvent* event) {
    base_wgt::resizeEvent(event);
}

void webcam_display::showEvent(QShowEvent* event) {
    base_wgt::showEvent(event);
}
