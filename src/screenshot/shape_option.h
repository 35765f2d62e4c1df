#pragma once
// The drawing tool bar's action codes; the annotation layer maps them to its draw types.

#include <QMetaType>

enum shape_option {
    shape_cursor = 0,
    shape_pen = 1,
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

Q_DECLARE_METATYPE(shape_option)
