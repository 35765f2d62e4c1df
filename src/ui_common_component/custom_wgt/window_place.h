#pragma once
// A window that is hidden and shown again (the main window, around a recording,
// a screenshot or the library) comes back where it was. On X11 a window whose
// place the program never set is placed anew by the window manager each time
// it maps, somewhere else under most of them.

class QWidget;

namespace window_place {

// From now on `window` keeps its place on the screen across hide and show.
void keep(QWidget* window);

}  // namespace window_place
