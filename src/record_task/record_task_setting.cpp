#include "record_task_setting.h"

record_task_setting::record_task_setting(QWidget* parent) : BaseDialog(parent, true) {
    setObjectName(QStringLiteral("record_task_setting"));
    setWindowSize(560, 420);
    // Closing by any road reports the outcome, so whoever waits for it stops waiting.
    connect(this, &QDialog::finished, this, [this](int result) { emit clicked(result == QDialog::Accepted); });
}

record_task_setting::~record_task_setting() = default;

void record_task_setting::visible_child_control(bool) {}
