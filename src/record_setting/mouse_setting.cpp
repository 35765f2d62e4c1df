/*
 * Writes one log line for each of the two cursor-effect calls; the constructor only passes the
 * parent on.
 */
#include "mouse_setting.h"

#include <glog/logging.h>

mouse_setting::mouse_setting(QWidget* parent) : QWidget(parent) {}

void mouse_setting::start_mouse_animation() {
    LOG(INFO) << "cursor effects would start here";
}

void mouse_setting::close_mouse_animation() {
    LOG(INFO) << "cursor effects would stop here";
}
