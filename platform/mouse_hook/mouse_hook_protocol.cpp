/*
 * Builds the two kinds of protocol message by joining strings, which needs no escaping because
 * only integers are inserted, and maps X button numbers to event codes.
 */
#include "mouse_hook_protocol.h"

namespace mouse_hook {

std::string position_message(int x, int y) {
    return "{\"type\":\"globalMousePos\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}dr";
}

// A left press at 10, 20 gives {"type":"globalMouseEvent","event":1,"x":10,"y":20}dr.
std::string event_message(int code, int x, int y) {
    return "{\"type\":\"globalMouseEvent\",\"event\":" + std::to_string(code) + ",\"x\":" + std::to_string(x) +
           ",\"y\":" + std::to_string(y) + "}dr";
}

int button_code(int x_button, bool press) {
    switch (x_button) {
    case 1: return press ? left_press : left_release;
    case 3: return press ? right_press : right_release;
    default: return 0;  // middle button and wheel steps
    }
}

}  // namespace mouse_hook
