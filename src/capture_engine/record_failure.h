#pragma once
// Why a recording's file output gave up on its own, and whether it had begun
// writing by then (if not, the recording never started).

#include "disk_write.h"

struct record_failure {
    write_failure why = write_failure::none;
    bool started = false;

    explicit operator bool() const { return why != write_failure::none; }
};
