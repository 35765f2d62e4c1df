#pragma once
// The sound-only recording page: system sound and microphone with their levels.
// Least body: the interface the main window calls, until the page is built.

#include "record_base_frame.h"

class record_music_frame : public record_base_frame {
    Q_OBJECT
public:
    explicit record_music_frame(QWidget* parent = nullptr);
    ~record_music_frame() override;

    // Starts a sound-only recording.
    void start_record();
    void reset_logic(bool leaving) override;
    void enable_hotkeys(bool enable) override;

signals:
    void sig_is_enable_record(bool enable_record);
};
