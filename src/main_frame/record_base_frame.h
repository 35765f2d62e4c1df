#pragma once
// Base of the screen, window and sound recording pages.

#include "base_wgt.h"

class record_base_frame : public base_wgt {
    Q_OBJECT
public:
    explicit record_base_frame(QWidget* parent = nullptr);
    ~record_base_frame() override;

    // Resets the page's own state.
    virtual void reset_logic(bool);
    // Starts (true) or stops (false) handling global hotkey events.
    virtual void enable_hotkeys(bool);

signals:
    void sig_go_home_page();
};
