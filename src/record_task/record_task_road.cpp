#include "record_task_road.h"

#include <QApplication>
#include <QWidget>
#include <glog/logging.h>

#include "record_gmain.h"

namespace {

class app_task_road : public record_task_road {
public:
    bool desktop_dotted_is_visible() override {
        return has_main() && record_gmain::instance()->desktop_dotted_is_visible();
    }
    void set_desktop_dotted_visible(bool visible) override {
        if (has_main())
            record_gmain::instance()->set_desktop_dotted_visible(visible);
    }
    void hide_app_windows() override {
        record_gmain* gmain = record_gmain::instance();
        gmain->set_record_main_is_visible(false);
        gmain->set_webcam_is_visible(false);
        gmain->set_player_is_visible(false);
        for (QWidget* top : QApplication::topLevelWidgets())
            top->hide();
    }
    void exit_program(int status) override {
        LOG(INFO) << "scheduled recording ends the program";
        // The mouse-hook program, the engine and the tray go first; then every event loop ends.
        record_gmain::instance()->shutdown();
        google::FlushLogFiles(google::GLOG_INFO);
        QCoreApplication::exit(status);
    }

private:
    // The screen page lives in the main window; before it exists there is no frame.
    static bool has_main() { return record_gmain::instance()->m_main_frame != nullptr; }
};

record_task_road* s_override = nullptr;

}  // namespace

record_task_road* record_task_road::current() {
    static app_task_road road;
    return s_override ? s_override : &road;
}

void record_task_road::set_current(record_task_road* road) {
    s_override = road;
}
