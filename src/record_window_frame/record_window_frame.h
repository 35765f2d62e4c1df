#pragma once
// The window recording page: one application window with system sound,
// microphone and webcam.
// Least body: the interface the main window calls, until the page is built.

#include "record_base_frame.h"

class record_window_frame : public record_base_frame {
    Q_OBJECT
public:
    explicit record_window_frame(QWidget* parent = nullptr);
    ~record_window_frame() override;

    // Starts a recording of the chosen window.
    void start_record();
    void reset_logic(bool leaving) override;
    void enable_hotkeys(bool enable) override;

signals:
    void sig_is_enable_record(bool enable_record);
};
