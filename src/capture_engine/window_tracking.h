#pragma once
// Where another application's window is, who owns it, and an observer that
// reports when the windows of an application move, are resized, minimised or
// hidden. Window numbers are X11 window ids.

#include <QHash>
#include <QObject>
#include <QRect>

#include <cstdint>

class QSocketNotifier;
struct xcb_connection_t;

using window_change_cb = void (*)(int x, int y, int width, int height, void* context);

// Bounds of that on-screen window in global coordinates; the outputs stay
// untouched when no such window is on screen (also when it is minimised).
void getWindowPositionByWindowId(int window_id, int* x, int* y, int* width, int* height);
// Owner process of the window, -1 when there is no such window.
int getProcessIDForWindowId(int window_id);

class ActiveWindowObserver;

// The callback gets (x, y, width, height) for a move or resize, -1 four times
// for a minimised window and -2 four times when the application hides.
void windowChangeCallback(ActiveWindowObserver* observer, uint32_t window, const char* notification,
                          void* refcon);

void startWindowObserver(window_change_cb callback, int pid, void* context);
void stopWindowObserver();

// Watches the top-level windows of one process on the X server. Events arrive
// on the event loop of the thread that started it.
class ActiveWindowObserver : public QObject {
    Q_OBJECT
public:
    ActiveWindowObserver();
    ~ActiveWindowObserver() override;

    void registerCallback(window_change_cb callback, void* context);
    void startObserving(int pid, void* context);
    void stopObserving();

private:
    friend void windowChangeCallback(ActiveWindowObserver*, uint32_t, const char*, void*);
    void on_events();
    void watch_windows();
    void check_states();
    void close_connection();
    uint32_t client_of(uint32_t window) const;

    window_change_cb callback_ = nullptr;
    void* context_ = nullptr;
    xcb_connection_t* observer_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    uint32_t root_ = 0;
    int pid_ = -1;
    QHash<uint32_t, uint32_t> frames_;  // frame (or client) -> client
    QHash<uint32_t, QRect> bounds_;
    QHash<uint32_t, int> states_;  // 0 shown, -1 minimised, -2 hidden
    bool check_pending_ = false;
};
