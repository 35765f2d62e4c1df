#pragma once
// Stands in for the application core under the Task Scheduler dialog and the
// runner: keeps the screen page's frame flag and writes down hiding and the
// program's end instead of doing them.

#include <QStringList>

#include "record_task_road.h"

class task_road_recorder : public record_task_road {
public:
    task_road_recorder() { record_task_road::set_current(this); }
    ~task_road_recorder() override {
        if (record_task_road::current() == this)
            record_task_road::set_current(nullptr);
    }

    bool dotted_visible = true;
    QStringList calls;

    bool desktop_dotted_is_visible() override { return dotted_visible; }
    void set_desktop_dotted_visible(bool visible) override {
        calls << QStringLiteral("set_desktop_dotted_visible(%1)").arg(visible);
        dotted_visible = visible;
    }
    void hide_app_windows() override { calls << "hide_app_windows()"; }
    void exit_program(int status) override { calls << QStringLiteral("exit_program(%1)").arg(status); }
};
