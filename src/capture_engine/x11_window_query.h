#pragma once
// Questions about other clients' windows and the screens, answered over X11
// (EWMH/ICCCM properties, RandR monitors). Plain functions on a private xcb
// connection, safe to call from any thread; every answer is a snapshot.

#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>

namespace x11_query {

struct window_info {
    uint32_t id = 0;         // the client window (what _NET_CLIENT_LIST names)
    QString title;           // _NET_WM_NAME, else WM_NAME
    QString app_class;       // second string of WM_CLASS
    QRect bounds;            // client area in root (global) coordinates
    int pid = -1;            // _NET_WM_PID, -1 when the client does not say
    bool minimized = false;  // _NET_WM_STATE_HIDDEN or ICCCM iconic
    bool mapped = false;     // viewable right now
};

struct monitor_info {
    QString name;
    QRect geometry;
    bool primary = false;
};

// False when no X display can be opened (no DISPLAY, server gone).
bool available();

// Managed client windows in the window manager's order (_NET_CLIENT_LIST);
// empty without an EWMH window manager.
QList<uint32_t> client_windows();

// Every managed client with its facts; on_screen_only drops minimised and
// unmapped ones.
QList<window_info> list_windows(bool on_screen_only);

// Facts of one window; false when no such window exists.
bool query_window(uint32_t window, window_info* info);

QString window_title(uint32_t window);
// Client area in root coordinates; false when the window does not exist.
bool window_bounds(uint32_t window, QRect* bounds);
// -1 when the window does not exist or carries no _NET_WM_PID.
int window_pid(uint32_t window);
bool window_is_minimized(uint32_t window);
// Mapped and not minimised: what a user sees as "on screen".
bool window_is_on_screen(uint32_t window);

// The running window manager's own name (_NET_WM_NAME of the
// _NET_SUPPORTING_WM_CHECK window); empty without an EWMH window manager.
QString window_manager_name();

// Monitors of the display in RandR order (primary flagged); one entry for the
// whole root window when RandR offers none.
QList<monitor_info> monitors();

}  // namespace x11_query
