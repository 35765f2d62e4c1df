#pragma once
// The drawing tool bar and its action codes.
// Least body: the codes and the interface the recording overlay host calls.

#include <QColor>

#include "base_wgt.h"

enum shape_option {
    shape_cursor = 0,
    shape_free_pen = 1,
    shape_highlight = 2,
    shape_line = 3,
    shape_arrow = 4,
    shape_rect = 5,
    shape_ellipse = 6,
    shape_numbering = 7,
    shape_text = 8,
    shape_white_board = 9,
    shape_pin = 10,
    shape_mosaic = 11,
    shape_undo = 12,
    shape_redo = 13,
    shape_clear = 14,
    shape_close = 15,
};

class shape_ctrl_panel : public base_wgt {
    Q_OBJECT
public:
    explicit shape_ctrl_panel(QWidget* parent = nullptr);

    void mosaic_visible(bool) {}
    void pin_visible(bool) {}
    void enable_hide(bool) {}
    void setVisibles(bool visible) { setVisible(visible); }
    void default_drawer_none() {}
    void close_white_board() {}
    void set_undo_redo_state(bool, bool, bool) {}

signals:
    void sig_darw_shape_option(shape_option option, QColor color, int size);
};
