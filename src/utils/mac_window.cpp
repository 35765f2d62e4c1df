#include "mac_window.h"

#include <QWidget>

#include <glog/logging.h>

#include <cerrno>
#include <signal.h>

void macFramelessWindowHint(void* view) {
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
