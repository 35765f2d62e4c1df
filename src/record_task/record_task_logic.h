#pragma once
// Runs the scheduled recording when it is due: countdown, the task's devices
// and area, and the stop after the task's length.
// Least body: the interface the main window calls, until the runner is built.

#include <QObject>

class record_task_logic : public QObject {
    Q_OBJECT
public:
    static record_task_logic* instance();

    // Starts the due scheduled recording.
    void start_record();

private:
    record_task_logic() = default;
};
