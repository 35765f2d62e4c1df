#pragma once
// The hub through which global mouse positions and clicks from the mouse-hook
// program reach the cursor effects. Coordinates are the hook's own numbers:
// device pixels of the primary screen; receivers divide by the pixel ratio.
// Signals may be emitted on any thread; receivers on the main thread connect
// automatically or queued.

#include <QObject>
#include <QPoint>

class mouse_history : public QObject {
    Q_OBJECT
public:
    // Created at the first call from any thread, never destroyed.
    static mouse_history* instance() {
        static mouse_history* hub = new mouse_history;
        return hub;
    }

signals:
    void sig_mouse_pos(long x, long y);
    // press: a left or right press; mouse_left_press: a left press or release.
    void sig_mouse_is_press(bool press, QPoint pos, bool mouse_left_press);

private:
    mouse_history() = default;
};
