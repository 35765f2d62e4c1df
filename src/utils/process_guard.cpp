#include "process_guard.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <glog/logging.h>
#include <sys/socket.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <cstddef>
#include <cstring>
#include <sys/un.h>

namespace {

int g_signal_pipe[2] = {-1, -1};
std::atomic_bool g_shutdown_done{false};

void on_signal(int number) {
    // Only what is safe in a signal handler: one byte into the pipe.
    const char byte = static_cast<char>(number);
    const ssize_t written = ::write(g_signal_pipe[0], &byte, 1);
    (void)written;
}

void on_exit() {
    if (g_shutdown_done)
        return;
    LOG(INFO) << "the program is ending without its shutdown (the display went away?); ending at once";
    std::_Exit(1);
}

// Xlib's own handler calls exit() from whichever thread noticed, racing the
// toolkit's; the first to notice ends the process.
int on_display_lost(Display*) {
    if (!g_shutdown_done)
        LOG(INFO) << "the connection to the X server is lost; ending at once";
    std::_Exit(1);
}

// The X server's local socket, taken from DISPLAY while it is safe to do so.
sockaddr_un g_x_socket{};
socklen_t g_x_socket_len = 0;

// Only async-signal-safe calls: can the X server still be reached?
bool x_server_gone() {
    if (g_x_socket_len == 0)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&g_x_socket), g_x_socket_len) == 0;
    ::close(fd);
    return !reached;
}

void on_fault(int number) {
    if (x_server_gone()) {
        static const char text[] = "the X server is gone and an engine thread with it; ending\n";
        const ssize_t written = ::write(STDERR_FILENO, text, sizeof text - 1);
        (void)written;
        std::_Exit(1);
    }
    ::signal(number, SIG_DFL);
    ::raise(number);
}

}  // namespace

void process_guard::watch_display_loss() {
    // ":N" or ":N.S" on this machine: the server listens on /tmp/.X11-unix/XN.
    const QByteArray display = qgetenv("DISPLAY");
    const int colon = display.indexOf(':');
    if (colon != 0)
        return;
    bool numeric = false;
    const int number = display.mid(1).split('.').value(0).toInt(&numeric);
    if (!numeric)
        return;
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
    g_x_socket.sun_family = AF_UNIX;
    std::memcpy(g_x_socket.sun_path, path.constData(), size_t(path.size()));
    g_x_socket_len = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()) + 1);
    struct sigaction action {};
    action.sa_handler = on_fault;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int fault : {SIGSEGV, SIGBUS, SIGABRT})
        ::sigaction(fault, &action, nullptr);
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
        XSetIOErrorHandler(on_display_lost);
    }
}

void process_guard::shutdown_done() {
    g_shutdown_done = true;
}
