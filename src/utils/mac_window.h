#pragma once
// Window and process functions: window owners, the window list, process checks,
// borderless windows and the hidden-application observer. Windows come from the
// window manager's EWMH client list.

#include <QList>
#include <QRect>
#include <QString>

// One visible window as the functions below report it.
struct mac_window_entry {
    quint32 id = 0;
    QString title;
    int pid = -1;
    QString executable;  // the owning program's name
    QRect bounds;
};
// The visible (mapped, not minimised) windows in the window manager's order.
QList<mac_window_entry> mac_on_screen_windows();

// Borderless window for the native view of a widget; on X11 view is the
// widget's winId() cast to a pointer.
void macFramelessWindowHint(void* view);
// The name of the program owning the first visible window of pid, in UTF-8;
// empty when pid has no visible window. Valid until the next call.
const char* getExecutableNameForProcessID(int pid);
// Writes the window list to the log.
void getWindowList();
bool isProcessRunning(int pid);
bool isWindowActiveorProcessID(int pid);

struct ProcessObserver {
    int processID = 0;
};
ProcessObserver* ProcessObserverCreate();
void ProcessObserverDestroy(ProcessObserver* observer);
void ProcessObserverStartObservingForProcessID(ProcessObserver* observer, int pid);
void init_process_observer(int pid);
