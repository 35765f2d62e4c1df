#pragma once
// The region picker: a frozen picture of the primary screen on which the user
// drags out a recording region. Reports the region in device pixels, or a null
// rectangle after Esc.

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class capture_range_box : public QWidget {
    Q_OBJECT
public:
    explicit capture_range_box(QWidget* parent = nullptr);

    void init_ui();
    // A new frozen picture, the selection cleared, the picker shown.
    void restart_capture();
    QRect find_desktop_window_rect(QPoint point) const;
    // The rectangle two points span; a zero extent counts as 1.
    static QRect get_rect(const QPoint& a, const QPoint& b);
    // The picker's result for a press and a release point: short axes grow to 100 px.
    static QRect pick_result(QPoint press, QPoint release);
    static QPoint pick_end(QPoint press, QPoint release);

signals:
    void sig_capture_size(QRect rect, bool is_capture);
    void sig_find_new_hwnd(QPoint begin_point, QPoint end_point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void draw_custom_line(QPainter& painter);
    void draw_select_area_image(QPainter& painter);

    int m_image_width = 0;
    int m_image_height = 0;
    int m_pen_width = 2;
    bool m_selecting = false;
    bool m_pressed = false;
    QPoint m_press_point;
    QPoint m_end_point;
    QPoint m_mouse_point;
    QColor m_color;
    QRect m_selection;
    QRect m_hover_window;
    QPixmap m_frozen;
    QPixmap m_selection_image;
    QPixmap m_cursor;
    QList<QRect> m_window_rects;
};
