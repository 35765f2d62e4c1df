#include "record_setting.h"

#include "record_gmain.h"

record_setting::record_setting(QWidget* parent) : BaseDialog(parent, true) {
    setObjectName(QStringLiteral("record_setting"));
    setWindowSize(720, 560);
}

// The main window shows the record folder again once the dialog is gone.
record_setting::~record_setting() {
    record_gmain::instance()->reset_record_path();
}

void record_setting::show_wgt() {}
