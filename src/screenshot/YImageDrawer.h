#pragma once
// The annotation layer over a screenshot selection or a recorded region.
// Least body: the interface its owners call; it draws nothing yet.

#include <QColor>
#include <QRect>
#include <QWidget>

#include "shape_ctrl_panel.h"

class YImageDrawer : public QWidget {
    Q_OBJECT
public:
    YImageDrawer(QWidget* parent, bool on_top);

    void setGeometry_(QRect rect) { setGeometry(rect); }
    void setDarwShapeOption(shape_option, QColor, int) {}
    void close_whiteboard() {}

signals:
    void sig_undo_redo_state(bool undo_enable, bool redo_enable, bool clear_enable);
};
