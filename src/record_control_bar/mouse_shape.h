#pragma once
// The cursor highlight: a translucent circle that follows the global pointer
// positions of mouse_history, and a ripple (WaterDrop) at every press. One
// window per process; the settings dialog's mouse page switches it on when a
// recording starts and off when it stops. Main thread only.

#include <QColor>
#include <QPoint>
#include <QWidget>

class QTimer;

class mouse_shape : public QWidget {
    Q_OBJECT
public:
    static mouse_shape* instance();

    // Stores whether the circle is wanted, shows or hides it and centres it on the pointer.
    void visible_custor_background(bool wanted);
    // Circle diameter in logical pixels, also the window's size.
    void set_cursor_background_radius(int size);
    void set_cursor_background_color(QColor color);
    // Ripples get half the circle's size as radius.
    void set_water_animation_radius(int size);
    void set_water_animation_color(QColor left, QColor right);
    // Follows the hub: positions while the circle is wanted, presses while the
    // click animation setting is on; each connection exists at most once.
    void listen_mouse_global_pos();
    void unlisten_mouse_global_pos();
    // A ripple at the pointer in the left or right button's colour.
    void visible_water_animation(bool show, bool mouse_left_press);

    bool circle_wanted() const { return m_wanted; }
    int circle_size() const { return m_size; }
    QColor circle_color() const { return m_color; }
    int ripple_radius() const { return m_ripple_radius; }
    QColor ripple_color(bool left) const { return m_ripple_color[left ? 0 : 1]; }

    static constexpr int reshow_ms = 200;

public slots:
    void on_global_mouse_pos(long x, long y);
    void on_mouse_global_press(bool press, QPoint pos, bool mouse_left_press);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mouse_shape();
    ~mouse_shape() override;
    void reshape();

    QTimer* m_show_timer = nullptr;
    bool m_wanted = false;
    QColor m_ripple_color[2] = {Qt::red, Qt::red};
    int m_ripple_radius = 15;
    QColor m_color{125, 125, 125, 100};
    int m_size = 15;
};
