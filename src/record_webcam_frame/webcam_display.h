#pragma once
// The webcam picture: a floating, draggable, always-on-top window over the
// screen being recorded, or a plain child of a webcam page or window. Frames
// arrive from the webcam capture thread.

#include "base_wgt.h"

namespace Ui {
class webcam_display;
}

class webcam_display : public base_wgt {
    Q_OBJECT
public:
    webcam_display(bool floating, QWidget* parent = nullptr);
    ~webcam_display() override;

    void set_background(QString colour);
    // Any thread: the frame (4 bytes a pixel) is copied before this returns.
    void input_data(unsigned char* frame, int width, int height);
    void enable_move(bool enable);
    void set_visible_canvas(bool) {}

signals:
    // How far the last drag step moved the window.
    void sig_offset(QPoint offset);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::webcam_display* ui;
    bool m_pressing = false;
    bool m_move_enabled = true;
    QPoint m_press_point;
};
