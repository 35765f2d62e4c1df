/*
 * Constructing a recorder makes it the current main_frame_services, and it stays so until it is
 * destroyed or another is set. The three yes/no questions answer from the public flags and leave
 * no entry; the other calls each append one to a shared list, which take() hands over and empties.
 */
#pragma once
// Stands in for the main window's outside services: answers the permission
// and recording questions as a test sets them and writes down every call, in
// order, as "name(arguments)".

#include <QStringList>

#include "main_frame_services.h"

class services_recorder : public main_frame_services {
public:
    services_recorder() { main_frame_services::set_current(this); }
    ~services_recorder() override {
        // If another object has been set as current since, it stays registered; clearing
        // unconditionally would remove that one.
        if (main_frame_services::current() == this)
            main_frame_services::set_current(nullptr);
    }

    bool screen_permitted = true;
    bool accessibility_permitted = true;
    bool recording = false;
    // The last value given to set_upgrade_param(), whose entry in the list shows no argument;
    // take() does not reset it.
    StdUpgradeMgr::STUpgrade param;
    QStringList calls;

    // The calls so far, forgetting them.
    QStringList take() {
        // Copied before the clear, so a second take() straight after returns an empty list.
        QStringList c = calls;
        calls.clear();
        return c;
    }

    void send_event(const QString& name) override { calls << QStringLiteral("send_event(%1)").arg(name); }
    bool is_screen_recording_authorized() override { return screen_permitted; }
    void request_screen_msgbox() override { calls << QStringLiteral("request_screen_msgbox()"); }
    bool is_accessibility_authorized() override { return accessibility_permitted; }
    void request_accessibility() override { calls << QStringLiteral("request_accessibility()"); }
    bool is_recording() override { return recording; }
    void set_upgrade_param(const StdUpgradeMgr::STUpgrade& p) override {
        param = p;
        calls << QStringLiteral("set_upgrade_param()");
    }
    void set_first_show_upgrade_success(bool show) override {
        calls << QStringLiteral("set_first_show_upgrade_success(%1)").arg(show ? "true" : "false");
    }
    void check_for_updates_silently() override { calls << QStringLiteral("check_for_updates_silently()"); }
    void check_for_updates() override { calls << QStringLiteral("check_for_updates()"); }
    void screenshot(QWidget*) override { calls << QStringLiteral("screenshot()"); }
    void quit_application() override { calls << QStringLiteral("quit_application()"); }
};
