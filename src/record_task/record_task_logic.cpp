#include "record_task_logic.h"

#include <glog/logging.h>

record_task_logic* record_task_logic::instance() {
    static record_task_logic* logic = new record_task_logic;
    return logic;
}

void record_task_logic::start_record() {
    LOG(INFO) << "scheduled recording: the runner is not built yet";
}
