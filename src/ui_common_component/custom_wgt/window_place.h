#pragma once
// A window that is hidden and shown again (the main window, around a recording,
// a screenshot or the library) comes back where it was. On X11 a window whose
// place the program never set is placed anew by the window manager each time
// it maps, somewhere else under most of them.

#include <functional>

class QWidget;

namespace window_place {

// From now on `window` keeps its place on the screen across hide and show. And
// from the first call on, a window the program hid stays off the screen: one
// hidden before the window manager got round to mapping it is mapped by it
// later, and would stay there, never painted, while the program thinks it hidden.
void keep(QWidget* window);

// Hides `window` and returns once it has left the screen (the window manager's
// frame gone, then, where the screen showed the window, the screen showing
// something else there: a compositor on a loaded machine draws late; each
// bounded), processing events meanwhile: for a grab of the screen without it.
// `meanwhile` runs once the window is asked to go, before the wait.
void hide_off_screen(QWidget* window, const std::function<void()>& meanwhile = {});

// The window the window manager calls active (_NET_ACTIVE_WINDOW), 0 if none.
unsigned int active_window();

// Asks the window manager to make `window` (an X window, the program's or
// another's) active again once it is on the screen, as a task bar does when it
// is clicked: the focus back where the user left it.
void activate_again(unsigned int window);

}  // namespace window_place
