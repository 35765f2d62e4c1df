#pragma once
// The settings dialog: every stored setting on one scrolling page.
// Least body: the interface the main window calls, until the dialog is built.

#include "basedialog.h"

class record_setting : public BaseDialog {
    Q_OBJECT
public:
    explicit record_setting(QWidget* parent = nullptr);
    ~record_setting() override;

    // Loads the settings into the controls and sizes the dialog.
    void show_wgt();
};
