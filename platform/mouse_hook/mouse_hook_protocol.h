#pragma once
// Messages of the local mouse-event protocol: compact JSON objects, each followed
// by the separator "dr".

#include <string>

namespace mouse_hook {

enum event_code { left_press = 1, left_release = -1, right_press = 2, right_release = -2, moved = 3 };

std::string position_message(int x, int y);
std::string event_message(int code, int x, int y);
// X button number to event code; 0 for buttons the protocol has no code for.
int button_code(int x_button, bool press);

}  // namespace mouse_hook
