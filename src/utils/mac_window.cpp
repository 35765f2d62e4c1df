/*
 * Turns the window list from x11_query into entries with a program name, and answers process
 * questions from that list, from /proc and from kill(). The list is fetched anew on each call, so
 * results describe that moment only. The observer functions just store a process number and log
 * it; whoever creates an observer must destroy it.
 */
#include "mac_window.h"

#include <QFile>
#include <QWidget>

#include "x11_window_query.h"

#include <glog/logging.h>

#include <cerrno>
#include <signal.h>

namespace {

// The name a user knows the program by: its window class, else its process name.
QString program_name(const x11_query::window_info& w) {
    if (!w.app_class.isEmpty()) return w.app_class;
    if (w.pid <= 0) return QString();
    // The kernel ends this file with a newline, hence the trimming, and cuts names to 15
    // characters. A process that has ended meanwhile gives an empty name.
    QFile comm(QString("/proc/%1/comm").arg(w.pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
}

}  // namespace

QList<mac_window_entry> mac_on_screen_windows() {
    QList<mac_window_entry> out;
    const QList<x11_query::window_info> windows = x11_query::list_windows(true);
    for (const x11_query::window_info& w : windows)
        out.append({w.id, w.title, w.pid, program_name(w), w.bounds});
    return out;
}

const char* getExecutableNameForProcessID(int pid) {
    // Outlives the call so that the returned pointer stays valid; each thread has its own, and the
    // next call on the same thread overwrites it. Clearing it first makes "not found" an empty
    // string, not null.
    thread_local QByteArray name;
    name.clear();
    const QList<mac_window_entry> windows = mac_on_screen_windows();
    LOG(INFO) << "Number of windows: " << windows.size();
    for (const mac_window_entry& w : windows) {
        LOG(INFO) << "Window Name: " << w.title.toStdString() << ", Process ID: " << w.pid
                  << ", Executable Name: " << w.executable.toStdString();
        // Without the test for a positive pid, asking for -1 would match a window whose owner is
        // unknown.
        if (w.pid == pid && pid > 0) {
            name = w.executable.toUtf8();
            break;
        }
    }
    return name.constData();
}

void getWindowList() {
    const QList<mac_window_entry> windows = mac_on_screen_windows();
    LOG(INFO) << "Number of windows: " << windows.size();
    for (const mac_window_entry& w : windows)
        LOG(INFO) << "Window Name: " << w.title.toStdString() << ", Process ID: " << w.pid
                  << ", Executable Name: " << w.executable.toStdString() << ", Window ID: " << w.id;
}

bool isWindowActiveorProcessID(int pid) {
    bool any = false, shown = false;
    const QList<x11_query::window_info> windows = x11_query::list_windows(false);
    for (const x11_query::window_info& w : windows) {
        if (w.pid != pid || pid <= 0) continue;
        any = true;
        // One mapped, unminimised window is enough: with two windows, one of them minimised, the
        // program counts as not hidden.
        shown = shown || (w.mapped && !w.minimized);
    }
    if (any) LOG(INFO) << (shown ? "Application window is not hidden." : "Application window is hidden.");
    return false;
}

void macFramelessWindowHint(void* view) {
    // Finds only widgets of this process; another program's window id gives null and nothing
    // happens.
    QWidget* w = view ? QWidget::find(WId(view)) : nullptr;
    if (!w) return;
    QWidget* window = w->window();
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    if (shown) window->show();  // changing the flags hides a window
}

bool isProcessRunning(int pid) {
    // 0 and negative numbers name process groups, not a process.
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
    // belongs to another user, so it counts as running.
    return kill(pid, 0) == 0 || errno == EPERM;
}

ProcessObserver* ProcessObserverCreate() { return new ProcessObserver; }

void ProcessObserverDestroy(ProcessObserver* observer) { delete observer; }

void ProcessObserverStartObservingForProcessID(ProcessObserver* observer, int pid) {
    if (!observer) return;
    observer->processID = pid;
    LOG(INFO) << "hidden-application notices are not available here; process " << pid << " is not observed";
}

void init_process_observer(int pid) {
    ProcessObserver* observer = ProcessObserverCreate();
    ProcessObserverStartObservingForProcessID(observer, pid);
    // Nothing will ever be reported, so the thread is not held.
    ProcessObserverDestroy(observer);
}
