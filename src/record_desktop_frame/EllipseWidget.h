#pragma once
// A round resize handle of the recording-region frame. It reports where the
// user drags it; the frame's controller decides where it goes.

#include <QWidget>

// Which handle is dragged; any other value is no handle.
enum stretch_state {
    stretch_top_left = 1,
    stretch_top_right = 2,
    stretch_bottom_left = 3,
    stretch_bottom_right = 4,
    stretch_left = 5,
    stretch_top = 6,
    stretch_right = 7,
    stretch_bottom = 8,
};

class EllipseWidget : public QWidget {
    Q_OBJECT
public:
    explicit EllipseWidget(QWidget* parent = nullptr);

    void set_stretch_state(stretch_state state) { m_state = state; }
    stretch_state state() const { return m_state; }
    void set_visible_flag(bool visible) { m_visible = visible; }

signals:
    // The handle's wanted new top-left, in screen coordinates.
    void sig_pos_offset(stretch_state state, QPoint point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    stretch_state m_state = stretch_state(0);
    bool m_pressing = false;
    QPoint m_press_point;
    bool m_visible = true;
};
