#include "record_control_bar.h"

record_control_bar::record_control_bar(bool, QWidget* parent) : base_wgt(parent) { setFixedSize(570, 70); }
