/*
 * Reads raw mouse events from the X server on a separate thread and hands each one to a callback
 * as a code with the pointer position. The two free functions guard a single listener with a
 * mutex, and replacing or resetting it stops the old one through its destructor. Starting opens
 * the display and a wake pipe before the thread exists; from then on the thread alone uses the
 * connection, until stopListening() has joined it and may close both.
 */
#include "GlobalMouseEventListener.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <memory>
#include <mutex>

#include <glog/logging.h>

namespace {

std::mutex running_lock;
std::unique_ptr<GlobalMouseEventListener> running;

// Motion is tested first because it has no button. For buttons the sign tells press from release:
// button 3 going down gives 2 and coming up gives -2, while the middle button gives 0 both ways.
int event_code(int evtype, int button) {
    if (evtype == XI_RawMotion) return 3;
    const bool press = evtype == XI_RawButtonPress;
    if (button == 1) return press ? 1 : -1;
    if (button == 3) return press ? 2 : -2;
    return 0;
}

}  // namespace

bool GlobalMouseEventListener::startListeningWithCallback(global_mouse_callback callback, void* ctx) {
    stopListening();
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        LOG(WARNING) << "mouse listener: no X display";
        return false;
    }
    int event = 0, error = 0, major = 2, minor = 1;
    if (!XQueryExtension(dpy, "XInputExtension", &m_xi_opcode, &event, &error) ||
        XIQueryVersion(dpy, &major, &minor) != Success) {
        LOG(WARNING) << "mouse listener: the X server has no XInput 2";
        XCloseDisplay(dpy);
        return false;
    }
    if (pipe2(m_wake, O_CLOEXEC) != 0) {
        XCloseDisplay(dpy);
        return false;
    }
    // One bit per event type; the mask length passed below is counted in bytes, which sizeof gives
    // for this array.
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawMotion);
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    XISelectEvents(dpy, DefaultRootWindow(dpy), &mask, 1);
    XFlush(dpy);
    m_display = dpy;
    positionCallback = callback;
    context = ctx;
    // The thread reads the display, the callback and the context without a lock, so all of them
    // must be set before it starts.
    m_thread = std::thread([this] { run(); });
    return true;
}

// Also works when nothing was started, since each step checks its own resource. The callback must
// not call it, because a thread cannot join itself.
void GlobalMouseEventListener::stopListening() {
    if (m_thread.joinable()) {
        const char stop = 1;
        // The thread sleeps in poll() without a timeout, so only a byte in the pipe gets it to
        // return promptly.
        if (write(m_wake[1], &stop, 1) != 1) LOG(WARNING) << "mouse listener: cannot wake its thread";
        m_thread.join();
    }
    for (int& fd : m_wake) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    if (m_display) XCloseDisplay(static_cast<Display*>(m_display));
    m_display = nullptr;
    positionCallback = nullptr;
    context = nullptr;
}

void GlobalMouseEventListener::run() {
    auto* dpy = static_cast<Display*>(m_display);
    for (;;) {
        // Xlib may already have moved events from the socket into its own queue, where poll()
        // cannot see them, so the queue is emptied before sleeping.
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            XGenericEventCookie* cookie = &ev.xcookie;
            // XGetEventData() comes last in the test, so a skipped event has no data that would
            // need freeing.
            if (cookie->type != GenericEvent || cookie->extension != m_xi_opcode || !XGetEventData(dpy, cookie))
                continue;
            // The button is copied out here because the event data is gone after XFreeEventData().
            const int button = cookie->evtype == XI_RawMotion ? 0 : static_cast<XIRawEvent*>(cookie->data)->detail;
            const int code = event_code(cookie->evtype, button);
            XFreeEventData(dpy, cookie);
            handleMouseEvent(code);
        }
        pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) return;
        if (fds[0].revents & (POLLERR | POLLHUP)) {
            LOG(WARNING) << "mouse listener: the X display went away";
            return;
        }
    }
}

void GlobalMouseEventListener::handleMouseEvent(int code) {
    if (!positionCallback) return;
    auto* dpy = static_cast<Display*>(m_display);
    Window root = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned int buttons = 0;
    // The position is asked for separately, so it is where the pointer stands at the time of the
    // query rather than at the event.
    XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &x, &y, &wx, &wy, &buttons);
    positionCallback(code, context, x, y);
}

bool startGlobalMouseListening(global_mouse_callback callback, void* context) {
    std::lock_guard<std::mutex> guard(running_lock);
    // The earlier listener is destroyed, and its thread joined, before the new one starts
    // listening.
    running.reset(new GlobalMouseEventListener);
    if (running->startListeningWithCallback(callback, context)) return true;
    running.reset();
    return false;
}

void stopGlobalMouseListening() {
    std::lock_guard<std::mutex> guard(running_lock);
    running.reset();
}
