#pragma once
// The host of the two floating bars of a screen recording: it makes the
// recording control bar and the drawing tool bar, places them on the primary
// screen, keeps the drawing bar and the control bar's pen button in step and
// passes what the bars report to its owner. It shows nothing and lets every
// mouse event through; the bars are windows of their own that it owns.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "record_control_bar.h"
#include "shape_option.h"

class shape_ctrl_panel;

class full_screen_ontop_hint : public QWidget {
    Q_OBJECT
public:
    // The owner passes its annotation layer.
    explicit full_screen_ontop_hint(QWidget* parent);
    ~full_screen_ontop_hint() override;

    void create_record_ctrl_bar(QString path);
    void create_record_white_board_bar(bool visible);
    void show_white_board_ctrl_bar(bool show);
    void show_record_ctrl_bar(bool show);
    void set_white_board_undo_redo_state(bool undo, bool redo, bool clear);
    void set_record_ctrlbar_pos(QPoint pos);
    void stop_record();

    shape_ctrl_panel* white_board_bar() const { return m_white_board_bar; }
    record_control_bar* record_ctrl_bar() const { return m_record_ctrl_bar; }

signals:
    void sig_darw_shape_option(shape_option option, QColor color, int size);
    void sig_is_show_white_board(bool visible);
    void sig_record_ctrl_operator_type(record_control_type type);
    void sig_visible_spotlight(bool visible, float ratio);
    void sig_spotlight_size(float ratio);

private:
    shape_ctrl_panel* m_white_board_bar = nullptr;
    record_control_bar* m_record_ctrl_bar = nullptr;
};
