#pragma once
// What the main window needs from outside that a test cannot watch on the real
// thing: usage events, permissions, the recording state, the update service,
// the screenshot entry and quitting. The window calls it on the main thread only.

#include <QString>

#include "stdupgrademgr.h"

class QWidget;

class main_frame_services {
public:
    virtual ~main_frame_services() = default;

    // The real services unless a test put others in their place.
    static main_frame_services* current();
    // nullptr goes back to the real services; the caller keeps ownership.
    static void set_current(main_frame_services* services);

    // Queues one usage event.
    virtual void send_event(const QString& name) = 0;

    virtual bool is_screen_recording_authorized() = 0;
    // Makes the system ask for screen recording.
    virtual void request_screen_msgbox() = 0;
    virtual bool is_accessibility_authorized() = 0;
    // Makes the system ask for accessibility trust.
    virtual void request_accessibility() = 0;

    // True while the engine records.
    virtual bool is_recording() = 0;

    virtual void set_upgrade_param(const StdUpgradeMgr::STUpgrade& param) = 0;
    virtual void set_first_show_upgrade_success(bool show) = 0;
    virtual void check_for_updates_silently() = 0;
    // The user-requested check with the service's own dialogs.
    virtual void check_for_updates() = 0;

    // Starts a region screenshot on behalf of the window.
    virtual void screenshot(QWidget* window) = 0;
    // Ends the event loop of the program.
    virtual void quit_application() = 0;
};
