#pragma once
// The window of a running webcam recording: the camera picture above the
// recording's control bar. It ends the webcam road when the bar reports the
// stop: the camera closes and the library or a fresh webcam page follows.

#include "base_wgt.h"
#include "record_control_bar.h"

namespace Ui {
class recording_webcamClass;
}
class webcam_display;

class recording_webcam : public base_wgt {
    Q_OBJECT
public:
    explicit recording_webcam(QWidget* parent = nullptr);
    ~recording_webcam() override;

    void set_record_path(QString path);
    void show_wgt();
    // Camera thread: the frame is copied before this returns.
    void input_data(unsigned char* data, int width, int height);

    record_control_bar* control_bar() const { return m_bar; }
    webcam_display* display() const { return m_display; }
    bool is_recording() const { return m_running; }

signals:
    void sig_stop_record();

public slots:
    void on_ctrl_operator_type(record_control_type type);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Ui::recording_webcamClass* ui;
    record_control_bar* m_bar = nullptr;
    webcam_display* m_display = nullptr;
    bool m_running = false;
};
