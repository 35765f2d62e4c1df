#pragma once

#include <QColor>
#include <QPoint>

class QMouseEvent;
class QWidget;

// Press, drag and background rules shared by base_wgt and base_dlg.
class wgt_press_drag {
public:
    void enable_move(bool on) { m_move_enabled = on; }
    // Every press, whatever the button.
    void on_press(const QMouseEvent* e);
    // Only a left release ends the pressed state.
    void on_release(const QMouseEvent* e);
    // Keeps the point grabbed at the press under the cursor.
    void on_move(QWidget* w, const QMouseEvent* e) const;

    static void paint_style_background(QWidget* w);
    static void add_shadow(QWidget* owner, QWidget* inner, QColor color);

private:
    bool m_pressed = false;
    bool m_move_enabled = false;
    QPoint m_press_pos;
};
