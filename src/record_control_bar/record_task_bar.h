#pragma once
// The auto-stop popup of a running recording: on or off, the duration after
// which the recording stops, once or always. The values live in the settings;
// the control bar reads them on every tick.

#include "base_wgt.h"

namespace Ui {
class record_task_barClass;
}

class record_task_bar : public base_wgt {
    Q_OBJECT
public:
    explicit record_task_bar(QWidget* parent = nullptr);
    ~record_task_bar() override;

    // The controls into the settings, stored as the auto-stop document.
    void reset_save_timer_task();

public slots:
    void on_click_ok();
    void on_click_cancel();

protected:
    void showEvent(QShowEvent*) override {}
    void hideEvent(QHideEvent*) override {}
    void changeEvent(QEvent* event) override;

private:
    void enable_choices(bool enable);

    Ui::record_task_barClass* ui;
};
