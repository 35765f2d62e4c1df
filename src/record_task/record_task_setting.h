#pragma once
// The Task Scheduler dialog: start time, length, area, devices and end action
// of the one scheduled recording.
// Least body: the interface the main window calls, until the dialog is built.

#include "basedialog.h"

class record_task_setting : public BaseDialog {
    Q_OBJECT
public:
    explicit record_task_setting(QWidget* parent = nullptr);
    ~record_task_setting() override;

    // Shows or hides the region picker the dialog opened, if any.
    void visible_child_control(bool visible);

signals:
    // True after OK saved the task, false on cancel or close.
    void clicked(bool yes);
};
