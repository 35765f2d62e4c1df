#include "record_window_frame.h"

#include <glog/logging.h>

#include "hotkey_mng.h"

record_window_frame::record_window_frame(QWidget* parent) : record_base_frame(parent) {
    setObjectName(QStringLiteral("record_window"));
}

record_window_frame::~record_window_frame() = default;

void record_window_frame::start_record() {
    LOG(INFO) << "window page: recording is not built yet";
}

void record_window_frame::reset_logic(bool) {
    emit sig_is_enable_record(true);
}

void record_window_frame::enable_hotkeys(bool) {
    QObject::disconnect(hotkey_mng::instance(), &hotkey_mng::sig_global_key_event, nullptr, nullptr);
}
