#include "shape_ctrl_panel.h"

shape_ctrl_panel::shape_ctrl_panel(QWidget* parent) : base_wgt(parent) {}
