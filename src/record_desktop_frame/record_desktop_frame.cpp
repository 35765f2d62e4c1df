#include "record_desktop_frame.h"

#include <glog/logging.h>

#include "hotkey_mng.h"

record_desktop_frame::record_desktop_frame(QWidget* parent) : record_base_frame(parent) {
    setObjectName(QStringLiteral("record_desktop"));
}

record_desktop_frame::~record_desktop_frame() = default;

void record_desktop_frame::start_record() {
    LOG(INFO) << "screen page: recording is not built yet";
}

void record_desktop_frame::reset_logic(bool leaving) {
    m_dotted_visible = !leaving;
    emit sig_is_enable_record(true);
}

void record_desktop_frame::enable_hotkeys(bool enable) {
    auto* mng = hotkey_mng::instance();
    QObject::disconnect(mng, &hotkey_mng::sig_global_key_event, nullptr, nullptr);
    Q_UNUSED(enable);
}

void record_desktop_frame::set_visivle_dotted(bool visible) { m_dotted_visible = visible; }
bool record_desktop_frame::is_visible_dotted() const { return m_dotted_visible; }
bool record_desktop_frame::is_open_record_display_btn() const { return true; }
void record_desktop_frame::hotkeys_open_webcam() {}
