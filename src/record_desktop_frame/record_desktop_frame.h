#pragma once
// The screen recording page: full screen, a fixed size or a region, with the
// screen, system-sound, microphone and webcam cards.
// Least body for now: it carries the interface the main window calls.

#include "record_base_frame.h"

class record_desktop_frame : public record_base_frame {
    Q_OBJECT
public:
    explicit record_desktop_frame(QWidget* parent = nullptr);
    ~record_desktop_frame() override;

    // Starts a recording with the page's current choice of sources.
    void start_record();
    void reset_logic(bool leaving) override;
    void enable_hotkeys(bool enable) override;

    // The dashed frame of the chosen recording region, if one exists.
    void set_visivle_dotted(bool visible);
    bool is_visible_dotted() const;
    // Whether the screen source card is switched on.
    bool is_open_record_display_btn() const;
    // Switches the webcam card to the opposite state.
    void hotkeys_open_webcam();

signals:
    void sig_is_enable_record(bool enable_record);

private:
    bool m_dotted_visible = false;
};
