#pragma once
// How the process ends when it is not the user who ends it: a session ending
// (SIGTERM, SIGHUP), Ctrl+C (SIGINT), or the X server going away.
//
// The X server's end is noticed in several places at once: the toolkit's own
// check of its connection (which would call exit(1)), Xlib's I/O error
// handler on whichever thread used a connection, exit() itself, and faults on
// the engine's threads that lose their display. Each leads to one road, run
// once on the main thread: the last steps (stop and file the recording; no
// window can be used any more), then the process ends with status 0, as a
// session's end should. A thread other than the main one that notices it
// hands over to the main thread and never returns into the library that
// noticed; should the main thread fault or not come within a few seconds,
// the files are filed without it. A bound (20 s) ends the process should the
// last steps hang.

#include <functional>

namespace process_guard {

// The three signals call on_request on the main thread, through the event loop.
void handle_termination_signals(std::function<void()> on_request);

// From now on an exit() before shutdown_done() takes the road above.
void guard_unplanned_exit();
// Watches for the X server's end (see above); last_steps run on the main
// thread before the process ends. Where the main thread faulted or never came,
// they run without it and engine_usable is false: only the files are filed.
void watch_display_loss(std::function<void(bool engine_usable)> last_steps = {});
// Called at the end of the program's own shutdown; once the display is gone
// the process ends here (nothing after it can reach the X server safely).
void shutdown_done();
// Whether the X server was found gone.
bool display_lost();

}  // namespace process_guard
