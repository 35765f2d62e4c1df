#pragma once
// A start with a one-second countdown during which the start/stop key is
// pressed, as a user presses it after clicking Start: the pages must not start
// a second recording meanwhile.

#include <QTimer>
#include <QtTest>

#include <functional>

#include "hotkey_mng.h"
#include "record_config.h"

// Runs start; true when the key was pressed during it.
inline bool press_start_key_during(const std::function<void()>& start) {
    record_config* config = record_config::instance();
    config->record_is_cutdown = true;
    config->record_cutdown_time = 1;
    bool pressed = false;
    QTimer::singleShot(300, [&pressed] {
        pressed = true;
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
    });
    start();
    config->record_is_cutdown = false;
    return pressed;
}
