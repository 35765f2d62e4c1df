#include "record_music_frame.h"

#include <glog/logging.h>

#include "hotkey_mng.h"

record_music_frame::record_music_frame(QWidget* parent) : record_base_frame(parent) {
    setObjectName(QStringLiteral("record_music"));
}

record_music_frame::~record_music_frame() = default;

void record_music_frame::start_record() {
    LOG(INFO) << "sound page: recording is not built yet";
}

void record_music_frame::reset_logic(bool) {}

void record_music_frame::enable_hotkeys(bool) {
    QObject::disconnect(hotkey_mng::instance(), &hotkey_mng::sig_global_key_event, nullptr, nullptr);
}
