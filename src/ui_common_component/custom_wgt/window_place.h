#pragma once
// A window that is hidden and shown again (the main window, around a recording,
// a screenshot or the library) comes back where it was. On X11 a window whose
// place the program never set is placed anew by the window manager each time
// it maps, somewhere else under most of them.

class QWidget;

namespace window_place {

// From now on `window` keeps its place on the screen across hide and show.
void keep(QWidget* window);

// Hides `window` and returns once it has left the screen (the window manager's
// frame gone, then about a frame's time for what it covered to be drawn
// again), processing events meanwhile: for a grab of the screen without it.
void hide_off_screen(QWidget* window);

}  // namespace window_place
