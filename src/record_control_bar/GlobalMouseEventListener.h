#pragma once
// An in-process listener for global mouse events (never keys), read from the X
// server through XInput2 raw events on a thread of its own. The callback runs on
// that thread with an event code of the mouse-event protocol (1 left press,
// -1 left release, 2 right press, -2 right release, 3 move, 0 other buttons) and
// the pointer's root position in device pixels. Nothing in the program starts
// one; the mouse-hook program does this work out of process.

#include <atomic>
#include <thread>

extern "C" {
typedef void (*global_mouse_callback)(int code, void* context, double x, double y);
// Starts the one running listener (stopping an earlier one first); false when the
// X server or its XInput 2 extension is not there.
bool startGlobalMouseListening(global_mouse_callback callback, void* context);
// Stops and joins the running listener, if there is one.
void stopGlobalMouseListening();
}

class GlobalMouseEventListener {
public:
    ~GlobalMouseEventListener() { stopListening(); }

    bool startListeningWithCallback(global_mouse_callback callback, void* context);
    void stopListening();
    bool is_listening() const { return m_thread.joinable(); }

private:
    void run();
    void handleMouseEvent(int code);

    global_mouse_callback positionCallback = nullptr;
    void* context = nullptr;
    // The X connection the events come in on, and the pipe that wakes the thread to stop.
    void* m_display = nullptr;
    int m_wake[2] = {-1, -1};
    int m_xi_opcode = 0;
    std::thread m_thread;
};
