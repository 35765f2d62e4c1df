#include "process_guard.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glog/logging.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <time.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {

// Bytes on the pipe: a signal's number, or this one from a thread that found the display gone.
constexpr char kDisplayLost = 100;
// The longest the last steps may take once the display is gone.
constexpr unsigned kLastStepsBoundSeconds = 20;
// How long a thread that handed over waits for the main thread to take the road.
constexpr int kHandOverWaitMs = 6000;

int g_signal_pipe[2] = {-1, -1};
std::atomic_bool g_shutdown_done{false};
std::atomic_bool g_display_lost{false};
std::atomic_bool g_road_taken{false};
pthread_t g_main_thread{};
bool g_main_thread_known = false;
std::function<void(bool)> g_last_steps;
QtMessageHandler g_previous_handler = nullptr;

bool on_main_thread() {
    return g_main_thread_known && pthread_equal(pthread_self(), g_main_thread);
}

void write_stderr(const char* text) {
    const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)written;
}

void on_bound(int) {
    write_stderr("the last steps after the X server's end took too long; ending\n");
    std::_Exit(0);
}

// Async-signal-safe: the bound starts with the first notice, wherever it came from.
void arm_bound() {
    static std::atomic_bool armed{false};
    if (armed.exchange(true))
        return;
    struct sigaction action {};
    action.sa_handler = on_bound;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(kLastStepsBoundSeconds);
}

// The road, once: on the main thread, or on the thread that handed over when
// the main thread cannot take it (engine_usable false: the files only).
[[noreturn]] void end_without_display(const char* why, int status, bool engine_usable = true) {
    g_display_lost = true;
    if (g_road_taken.exchange(true)) {
        // Noticed again from inside the last steps: they cannot go on safely.
        write_stderr("the display went away during the last steps; ending\n");
        std::_Exit(status);
    }
    arm_bound();
    LOG(INFO) << why << ": the running recording is stopped and filed, then the program ends";
    if (g_last_steps)
        g_last_steps(engine_usable);
    LOG(INFO) << "the program ends with the display";
    std::_Exit(status);
}

void on_fault_in_last_steps(int) {
    write_stderr("a fault during the last steps after the X server's end; ending\n");
    std::_Exit(0);
}

// The main thread faulted with the display gone: the files are still filed,
// without the engine (it may be what faulted). A fault on the way ends the
// process at once.
[[noreturn]] void file_after_main_thread_fault() {
    struct sigaction action {};
    action.sa_handler = on_fault_in_last_steps;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_NODEFER;
    sigset_t faults;
    sigemptyset(&faults);
    for (int fault : {SIGSEGV, SIGBUS, SIGABRT}) {
        ::sigaction(fault, &action, nullptr);
        sigaddset(&faults, fault);
    }
    ::pthread_sigmask(SIG_UNBLOCK, &faults, nullptr);
    end_without_display("the main thread faulted after the X server's end", 0, false);
}

// Another thread found the display gone: the main thread takes over; this one
// never returns into the library that noticed (it would exit or crash). A main
// thread that does not come (held by what the display took with it) leaves
// the road to this thread, for the files.
[[noreturn]] void hand_over_and_park() {
    g_display_lost = true;
    arm_bound();
    if (g_signal_pipe[0] >= 0) {
        const ssize_t written = ::write(g_signal_pipe[0], &kDisplayLost, 1);
        (void)written;
    }
    for (int waited = 0; waited < kHandOverWaitMs && !g_road_taken; waited += 50) {
        const timespec pause_50ms{0, 50 * 1000 * 1000};
        ::nanosleep(&pause_50ms, nullptr);
    }
    static std::atomic_bool parked_one_takes{false};
    if (!g_road_taken && !parked_one_takes.exchange(true))
        end_without_display("the main thread did not take the road after the X server's end", 0, false);
    for (;;)
        ::pause();
}

void on_signal(int number) {
    // Only what is safe in a signal handler: one byte into the pipe.
    const char byte = static_cast<char>(number);
    const ssize_t written = ::write(g_signal_pipe[0], &byte, 1);
    (void)written;
}

void on_exit() {
    if (g_shutdown_done)
        return;
    if (on_main_thread())
        end_without_display("the program is ending without its shutdown (the display went away?)",
                            g_display_lost ? 0 : 1);
    std::_Exit(g_display_lost ? 0 : 1);
}

// Xlib calls it on whichever thread used a connection that broke; it must not return.
int on_display_lost(Display*) {
    if (on_main_thread())
        end_without_display("the connection to the X server is lost", 0);
    hand_over_and_park();
}

// The toolkit's own check warns, then calls exit(1), from the main thread.
void on_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (g_previous_handler)
        g_previous_handler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")) && on_main_thread())
        end_without_display("the toolkit lost its connection to the X server", 0);
}

// The X server's local socket, taken from DISPLAY while it is safe to do so.
sockaddr_un g_x_socket{};
socklen_t g_x_socket_len = 0;

// The watch's own connection to the server (watch_server_connection).
std::atomic_int g_watch_fd{-1};

// Only async-signal-safe calls: can the X server still be reached? The
// watch's connection answers first (the end of its stream is the server's
// end); the server's socket, by its path, second.
bool x_server_gone() {
    const int fd = g_watch_fd;
    if (fd >= 0) {
        char byte = 0;
        const ssize_t got = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (got == 0 || (got < 0 && (errno == ECONNRESET || errno == EPIPE || errno == ENOTCONN)))
            return true;
    }
    if (g_x_socket_len == 0)
        return false;
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool reached = ::connect(probe, reinterpret_cast<const sockaddr*>(&g_x_socket), g_x_socket_len) == 0;
    ::close(probe);
    return !reached;
}

void on_fault(int number) {
    const int saved_errno = errno;
    // The server closes its clients one by one: a thread whose connection went
    // first may fault before the others see the end. A moment decides it.
    bool gone = g_display_lost || x_server_gone();
    for (int i = 0; !gone && i < 20; ++i) {
        const timespec pause_10ms{0, 10 * 1000 * 1000};
        ::nanosleep(&pause_10ms, nullptr);
        gone = g_display_lost || x_server_gone();
    }
    errno = saved_errno;
    if (gone) {
        // An engine thread that lost its display: the main thread files the recording.
        if (!on_main_thread())
            hand_over_and_park();
        if (!g_road_taken)
            file_after_main_thread_fault();
        write_stderr("the X server is gone and the main thread with it; ending\n");
        std::_Exit(0);
    }
    ::signal(number, SIG_DFL);
    ::raise(number);
}

// A connection of its own, read by a thread of its own: it ends when the
// server does, often before anyone else notices.
void watch_server_connection() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    g_watch_fd = xcb_get_file_descriptor(c);
    std::thread([c] {
        while (xcb_generic_event_t* event = xcb_wait_for_event(c))
            std::free(event);
        if (!g_shutdown_done)
            hand_over_and_park();
    }).detach();
}

}  // namespace

void process_guard::watch_display_loss(std::function<void(bool engine_usable)> last_steps) {
    g_main_thread = pthread_self();
    g_main_thread_known = true;
    g_last_steps = std::move(last_steps);
    g_previous_handler = qInstallMessageHandler(on_qt_message);
    XSetIOErrorHandler(on_display_lost);
    // ":N" or ":N.S" on this machine: the server listens on /tmp/.X11-unix/XN.
    const QByteArray display = qgetenv("DISPLAY");
    const int colon = display.indexOf(':');
    if (colon == 0) {
        bool numeric = false;
        const int number = display.mid(1).split('.').value(0).toInt(&numeric);
        if (numeric) {
            const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
            g_x_socket.sun_family = AF_UNIX;
            std::memcpy(g_x_socket.sun_path, path.constData(), size_t(path.size()));
            g_x_socket_len = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()) + 1);
        }
    }
    // Not reset after the first: several engine threads may fault once the display is gone.
    struct sigaction action {};
    action.sa_handler = on_fault;
    sigemptyset(&action.sa_mask);
    for (int fault : {SIGSEGV, SIGBUS, SIGABRT})
        ::sigaction(fault, &action, nullptr);
    watch_server_connection();
}

void process_guard::handle_termination_signals(std::function<void()> on_request) {
    if (g_signal_pipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signal_pipe) != 0) {
        LOG(INFO) << "termination signals are not handled: no socket pair";
        return;
    }
    auto* notifier = new QSocketNotifier(g_signal_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [on_request = std::move(on_request)] {
        char byte = 0;
        if (::read(g_signal_pipe[1], &byte, 1) != 1)
            return;
        if (byte == kDisplayLost) {
            end_without_display("the X server is gone", 0);
            return;
        }
        LOG(INFO) << "signal " << int(byte) << " received: shutting down";
        on_request();
    });
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
    // A peer gone (the X server, a socket client) is an error to handle, not a reason to die.
    ::signal(SIGPIPE, SIG_IGN);
}

void process_guard::guard_unplanned_exit() {
    static bool armed = false;
    if (!armed) {
        armed = true;
        std::atexit(on_exit);
    }
}

void process_guard::shutdown_done() {
    g_shutdown_done = true;
    // What remains of the exit reaches the X server and the engine's threads.
    if (g_display_lost) {
        LOG(INFO) << "the program ends with the display";
        std::_Exit(0);
    }
}

bool process_guard::display_lost() {
    return g_display_lost;
}
