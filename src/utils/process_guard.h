#pragma once
// How the process ends when it is not the user who ends it: a session ending
// (SIGTERM, SIGHUP), Ctrl+C (SIGINT), or a library calling exit() because the
// X server went away.

#include <functional>

namespace process_guard {

// The three signals call on_request on the main thread, through the event loop.
void handle_termination_signals(std::function<void()> on_request);

// From now on an exit() before shutdown_done() ends the process at once: the
// destructors of the program's objects must not run under the engine's threads.
void guard_unplanned_exit();
// The capture engine's threads read the X connection on their own and crash
// once the server is gone; a fault while the server cannot be reached ends the
// process quietly (any other fault stays a crash).
void watch_display_loss();
void shutdown_done();

}  // namespace process_guard
