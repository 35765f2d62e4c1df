#pragma once
// The windows that float over everything while the user records or takes a
// screenshot: the overlays, the bars, their popups and tooltips, the cursor
// effects. On X11 they are kept out of the window manager's hands
// (override-redirect): none of them takes the keyboard from the program the
// user works in, and none is restacked with the managed windows. Some window
// managers (jwm) still put their own windows above the unmanaged ones when a
// window maps, so a keeper watches the screen's stacking and puts the
// program's floating windows back on top, each layer above the one before.
// Windows of the program that bypass the window manager without a layer of
// their own (menus, tooltips) count as the top layer. Marks on the desktop (the
// recording region's frame) are the exception: they lie under every other
// window of the program and are never raised above another program's; where
// the window manager keeps every unmanaged window above the managed ones
// (metacity), they are managed windows while in that layer.

#include <QtGlobal>

class QRegion;
class QWidget;
typedef struct xcb_connection_t xcb_connection_t;

namespace floating_window {

enum layer {
    layer_marks = -1,   // marks on the desktop: under the program's other windows
    layer_drawing = 0,  // full-screen overlays: the screenshot overlay, the drawing layer
    layer_effects = 1,  // the spotlight, the cursor highlight and its ripples
    layer_bars = 2,     // the control bar, the drawing bar, the countdown
    layer_popups = 3,   // the bars' popups
    layer_tips = 4,     // tooltips and menus
};

// Makes w (not yet shown) a floating window of that layer; it keeps the flags
// WindowTransparentForInput, NoDropShadowWindowHint and WindowDoesNotAcceptFocus.
void make(QWidget* w, layer l);
// Moves a floating window, or any of the program's windows that bypass the
// window manager, to another layer.
void set_layer(QWidget* w, layer l);
// A window made without Qt (an input-only window) kept in a layer while it exists.
void keep_native(quint32 window, layer l);
void forget_native(quint32 window);

// Gives w the keyboard although no window manager would, remembering which
// window had it; give_keyboard_back returns it there if w still holds it.
void take_keyboard(QWidget* w);
void give_keyboard_back(QWidget* w);
// As take_keyboard, and holds the keyboard (an X grab) until give_keyboard_back,
// for a full-screen window whose keys must reach it even if the window manager
// moves the focus meanwhile (metacity does, catching up on a late map).
void hold_keyboard(QWidget* w);
// A floating window with fields to type into (built, children made): a press
// on one of them takes the keyboard, and hiding the window gives it back.
void keyboard_on_press(QWidget* w);

// Cuts w to a region of its own (logical) coordinates, which may be empty: an
// empty one leaves nothing of the window on the screen. Qt's own mask cannot be
// empty (an empty mask shows the whole window).
void set_shape(QWidget* w, const QRegion& region);
void clear_shape(QWidget* w);

// Whether the program's floating windows that are on the screen lie above every
// other window, in the order of their layers (false off X11 or without a display).
bool on_top_in_order();

// Whether the X window is mapped with all its ancestors, asked on connection c
// (after the requests sent on it before).
bool viewable(xcb_connection_t* c, quint32 window);

}  // namespace floating_window
