/*
 * Forwards the window page's calls to obs_manage and to free functions that query windows and
 * processes, behind one replaceable pointer. current() returns the engine last given to
 * set_current or, while that is null, a static forwarding object built on the first call.
 */
#include "record_window_engine.h"

#include "device_config.h"
#include "mac_window.h"
#include "obs_manage.h"
#include "window_tracking.h"

namespace {

// The page's calls, forwarded to the capture-engine wrapper and the window functions.
class obs_window_engine : public record_window_engine {
public:
    QMap<QString, QString> enum_window_list() override {
        stWindowCapture list;
        obs_manage::instance()->enum_window_list(list);
        return list.window_map;
    }
    void reset_window_source() override { obs_manage::instance()->reset_window_source(); }
    void open_window(const QString& name, int id, bool cursor) override {
        obs_manage::instance()->open_window(name, id, cursor);
    }
    void close_window() override { obs_manage::instance()->close_window(); }
    QSize window_source_size() override { return obs_manage::instance()->window_picture_size(); }
    int reset_video(int width, int height) override { return obs_manage::instance()->reset_video(width, height); }
    void set_monitor_pos(int x, int y) override { obs_manage::instance()->set_monitor_pos(x, y); }
    int window_process(int id) override { return getProcessIDForWindowId(id); }
    bool process_running(int pid) override { return isProcessRunning(pid); }
    bool window_bounds(int id, QRect* bounds) override {
        // The size starts at -1 to mean not found: if the call leaves w and h untouched, the
        // result is false and *bounds keeps its old value. A size of 0 by 0 still counts as found.
        int x = 0, y = 0, w = -1, h = -1;
        getWindowPositionByWindowId(id, &x, &y, &w, &h);
        if (w < 0 || h < 0)
            return false;
        *bounds = QRect(x, y, w, h);
        return true;
    }
};

record_window_engine* s_override = nullptr;

}  // namespace

record_window_engine* record_window_engine::current() {
    static obs_window_engine engine;
    return s_override ? s_override : &engine;
}

void record_window_engine::set_current(record_window_engine* engine) {
    // Only the pointer is kept, so a replacement must be reset with nullptr before it is
    // destroyed, or current() would return a dangling pointer.
    s_override = engine;
}
