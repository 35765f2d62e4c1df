#pragma once
// The overlay host of a screen recording: owns the control bar and the
// drawing bar and relays what they report to its owner.
// Least body: the control bar as the recording needs it; no drawing bar yet.

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "record_control_bar.h"
#include "shape_ctrl_panel.h"

class full_screen_ontop_hint : public QWidget {
    Q_OBJECT
public:
    explicit full_screen_ontop_hint(QWidget* parent = nullptr);
    ~full_screen_ontop_hint() override;

    void create_record_ctrl_bar(QString path);
    void create_record_white_board_bar(bool visible);
    void show_white_board_ctrl_bar(bool show);
    void show_record_ctrl_bar(bool show);
    void set_white_board_undo_redo_state(bool, bool, bool) {}
    void set_record_ctrlbar_pos(QPoint pos);
    void stop_record();

    record_control_bar* ctrl_bar() const { return m_ctrl_bar; }

signals:
    void sig_darw_shape_option(shape_option option, QColor color, int size);
    void sig_is_show_white_board(bool visible);
    void sig_record_ctrl_operator_type(record_control_type type);
    void sig_visible_spotlight(bool visible, float ratio);
    void sig_spotlight_size(float ratio);

private:
    QPointer<record_control_bar> m_ctrl_bar;
};
