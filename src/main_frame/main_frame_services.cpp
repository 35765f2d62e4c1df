/*
 * Connects the main window's service interface to the program's singletons and platform functions,
 * passing calls straight through. It keeps one piece of state, g_current, which tells current()
 * whether to hand out a replacement or the built-in real_services object.
 */
#include "main_frame_services.h"

#include <QCoreApplication>

#include "ganalytics.h"
#include "mac_permission.h"
#include "obs_manage.h"
#include "record_gmain.h"

namespace {

class real_services : public main_frame_services {
public:
    void send_event(const QString& name) override { GAnalytics::instance()->sendEvent(name); }
    bool is_screen_recording_authorized() override { return isScreenRecordingAuthorized(); }
    void request_screen_msgbox() override { requestScreenMsgbox(); }
    bool is_accessibility_authorized() override { return isAccessibilityAuthorization(); }
    void request_accessibility() override { requestAccessibilityAuthorization(); }
    bool is_recording() override { return obs_manage::instance()->is_recording(); }
    void set_upgrade_param(const StdUpgradeMgr::STUpgrade& param) override {
        StdUpgradeMgr::getInstance()->setUpgradeParam(param);
    }
    void set_first_show_upgrade_success(bool show) override {
        StdUpgradeMgr::getInstance()->setFirstShowUpgradeSuccessDialog(show);
    }
    void check_for_updates_silently() override { StdUpgradeMgr::getInstance()->checkForUpdatesSilently(); }
    void check_for_updates() override { StdUpgradeMgr::getInstance()->checkForUpdates(); }
    void screenshot(QWidget* window) override { record_gmain::instance()->screenshot(window); }
    void quit_application() override { QCoreApplication::quit(); }
};

main_frame_services* g_current = nullptr;

}  // namespace

main_frame_services* main_frame_services::current() {
    // Made on the first call and kept until the process ends, so callers do not delete it.
    static real_services real;
    return g_current ? g_current : &real;
}

void main_frame_services::set_current(main_frame_services* services) {
    // No ownership is taken: whoever destroys its services must call this with nullptr first, or
    // current() hands out a dangling pointer.
    g_current = services;
}
