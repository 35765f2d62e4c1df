/*
 * Gives recording pages do-nothing defaults for resetting and hotkeys, to override as needed.
 */
#include "record_base_frame.h"

record_base_frame::record_base_frame(QWidget* parent) : base_wgt(parent) {}

record_base_frame::~record_base_frame() = default;

void record_base_frame::reset_logic(bool) {}

void record_base_frame::enable_hotkeys(bool) {}
