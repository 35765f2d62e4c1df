#pragma once

#include <QSlider>

// Slider that jumps to the clicked place and ignores outside updates while
// the user holds it.
class custom_slider : public QSlider {
    Q_OBJECT
public:
    explicit custom_slider(QWidget* parent = nullptr);

    void set_value(int v);

signals:
    void sig_seek_pos(float val);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_pressed = false;
};
