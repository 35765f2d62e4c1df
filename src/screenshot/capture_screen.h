#pragma once
// The full-screen window of a region screenshot. It freezes a picture of the
// primary screen at construction and shows it dimmed; the user drags a
// selection, moves it, stretches it by eight handles, marks it up with the
// annotation layer and the drawing tool bar, and ends with OK, Cancel (or Esc)
// or Pin. Each ending hides the overlay and emits sig_capture_finish once.

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

#include "shape_option.h"

class QPainter;
class StdButton;
class YImageDrawer;
class shape_ctrl_panel;

class capture_screen : public QWidget {
    Q_OBJECT
public:
    enum StretchRectState {
        NotSelect = 0,
        TopLeftRect,
        TopRightRect,
        BottomLeftRect,
        BottomRightRect,
        LeftCenterRect,
        TopCenterRect,
        RightCenterRect,
        BottomCenterRect,
    };

    // With freeze_now false the window is made (its native window and the
    // backing store of its size too) but the picture waits for freeze(),
    // which comes before show(): the making is done while the windows that
    // must not be in the picture leave the screen.
    explicit capture_screen(QWidget* parent = nullptr, bool freeze_now = true);
    // Takes the frozen picture (once; the constructor did when freeze_now).
    void freeze();
    ~capture_screen() override;

    // Where the frozen picture comes from; tests hand in a picture of their own.
    // An empty function restores the grab of the primary screen.
    using grab_source = std::function<QPixmap()>;
    static void set_grab_source(grab_source source);

    void initWindow();
    void loadBackgroundPixmap();
    void initStretchRect();

    QRect getRect(const QPoint& begin, const QPoint& end) const;
    QRect getSelectRect();
    QRect getMoveRect();
    QPoint getMovePoint();
    QRect getStretchRect();
    StretchRectState getStrethRectState(QPoint point) const;
    void setStretchCursorStyle(StretchRectState state);
    bool isPressPointInSelectRect(QPoint point) const;
    void drawButton();
    void shape_panel_move_func();
    void show_shape_tool();
    void show_pin_widget();
    QRect find_desktop_window_rect(QPoint) const { return QRect(); }

    int capture_state() const { return m_capture_state; }
    QRect current_selection() const { return m_current_rect; }
    StretchRectState stretch_state() const { return m_stretch_state; }
    YImageDrawer* drawer() const { return m_drawer; }
    shape_ctrl_panel* tool_bar() const { return m_shape_panel; }
    StdButton* ok_button() const { return m_ok_btn; }
    StdButton* cancel_button() const { return m_cancel_btn; }
    const QRect& handle_rect(int state) const { return m_stretch_rects[state - 1]; }

signals:
    void sig_capture_finish(QPixmap img, bool pin);

public slots:
    void onCancel();
    void onOK();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void drawCaptureImage();
    void drawStretchRect();
    void draw_custom_line(QPainter& painter);
    void update_cursor(const QPoint& pos);
    void on_shape_option(shape_option option, QColor color, int size);
    // The frozen picture under a selection given in overlay pixels.
    QPixmap frozen_part(const QRect& r) const;
    void release_tools();
    void finish(const QPixmap& img, bool pin);

    QPixmap m_load_pixmap;
    int m_pixmap_width = 0;
    int m_pixmap_height = 0;
    QPoint m_begin_point;
    QPoint m_end_point;
    QPoint m_begin_move_point;
    QPoint m_end_move_point;
    QPainter* m_painter = nullptr;
    int m_capture_state = 0;
    QRect m_current_rect;
    QRect m_stretch_rects[8];
    StretchRectState m_stretch_state = NotSelect;
    QPixmap m_capture_pixmap;
    bool m_buttons_shown = false;
    bool m_frame_shown = true;
    StdButton* m_cancel_btn = nullptr;
    StdButton* m_ok_btn = nullptr;
    QPoint m_pointer_pos;
    QPixmap m_cursor_icon;
    int m_screen_width = 0;
    int m_screen_height = 0;
    bool m_crosshair_shown = true;
    bool m_hint_shown = true;
    shape_ctrl_panel* m_shape_panel = nullptr;
    YImageDrawer* m_drawer = nullptr;
    bool m_finished = false;
    bool m_frozen = false;
};
