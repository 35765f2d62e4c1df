// Reads global mouse motion and buttons (never keys) from X11 through XInput2 raw
// events and streams them to the program's mouse-event server on 127.0.0.1:10086,
// reconnecting while the server is not there.

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "mouse_hook_protocol.h"

namespace {

constexpr uint16_t kPort = 10086;
constexpr int kReconnectMs = 300;
// A server that stops reading must not make us hold an ever-growing backlog.
constexpr size_t kMaxPending = 64 * 1024;

volatile sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }

long long now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

// A peer that keeps dropping us must not flood the log: one line of a kind
// every 10 s at most, with the count of those left out.
class rate_limited_log {
public:
    explicit rate_limited_log(const char* text) : m_text(text) {}
    void write() {
        const long long now = now_ms();
        if (m_last != 0 && now - m_last < 10000) {
            ++m_skipped;
            return;
        }
        if (m_skipped) std::fprintf(stderr, "mouse hook: %s (%d more since the last line)\n", m_text, m_skipped);
        else std::fprintf(stderr, "mouse hook: %s\n", m_text);
        m_last = now;
        m_skipped = 0;
    }

private:
    const char* m_text;
    long long m_last = 0;
    int m_skipped = 0;
};

class server_link {
public:
    ~server_link() { drop(); }
    bool connected() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    bool wants_write() const { return !m_out.empty(); }

    void try_connect() {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(kPort);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Loopback answers a connect at once, accepted or refused.
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            close(fd);
            return;
        }
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        m_fd = fd;
        m_out.clear();
        m_connected_log.write();
    }

    void drop() {
        if (m_fd < 0) return;
        close(m_fd);
        m_fd = -1;
        m_out.clear();
        m_closed_log.write();
    }

    // Whole messages only: one that does not fit is dropped, never cut.
    void send(const std::string& msg) {
        if (m_fd < 0 || m_out.size() + msg.size() > kMaxPending) return;
        m_out += msg;
        flush();
    }

    void flush() {
        while (m_fd >= 0 && !m_out.empty()) {
            const ssize_t n = ::send(m_fd, m_out.data(), m_out.size(), MSG_NOSIGNAL);
            if (n > 0) {
                m_out.erase(0, size_t(n));
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return;
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                drop();
            }
        }
    }

    // The server sends nothing we act on; read it away and notice a close.
    void read_away() {
        char buf[512];
        for (;;) {
            const ssize_t n = recv(m_fd, buf, sizeof buf, 0);
            if (n > 0) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
            drop();
            return;
        }
    }

private:
    int m_fd = -1;
    std::string m_out;
    rate_limited_log m_connected_log{"connected to 127.0.0.1:10086"};
    rate_limited_log m_closed_log{"connection closed"};
};

class mouse_source {
public:
    bool open() {
        m_dpy = XOpenDisplay(nullptr);
        if (!m_dpy) {
            std::fprintf(stderr, "mouse hook: cannot open the X display\n");
            return false;
        }
        int event = 0, error = 0;
        if (!XQueryExtension(m_dpy, "XInputExtension", &m_xi_opcode, &event, &error)) {
            std::fprintf(stderr, "mouse hook: the X server has no XInput extension\n");
            return false;
        }
        int major = 2, minor = 2;
        if (XIQueryVersion(m_dpy, &major, &minor) != Success || (major == 2 && minor < 1)) {
            std::fprintf(stderr, "mouse hook: XInput 2.1 or later is needed\n");
            return false;
        }
        m_root = DefaultRootWindow(m_dpy);
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawMotion);
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
        XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
        XISelectEvents(m_dpy, m_root, &mask, 1);
        XFlush(m_dpy);
        return true;
    }

    ~mouse_source() {
        if (m_dpy) XCloseDisplay(m_dpy);
    }

    int fd() const { return ConnectionNumber(m_dpy); }
    // Events Xlib already read while waiting for a reply: poll would not see them.
    bool has_queued() const { return XQLength(m_dpy) > 0; }

    // Handles every queued event; motion is folded into one position per batch,
    // sent before any button so that the order of what happened is kept.
    void drain(server_link& link) {
        bool moved = false;
        while (XPending(m_dpy)) {
            XEvent ev;
            XNextEvent(m_dpy, &ev);
            XGenericEventCookie* cookie = &ev.xcookie;
            if (cookie->type != GenericEvent || cookie->extension != m_xi_opcode ||
                !XGetEventData(m_dpy, cookie))
                continue;
            if (cookie->evtype == XI_RawMotion) {
                moved = true;
            } else if (cookie->evtype == XI_RawButtonPress || cookie->evtype == XI_RawButtonRelease) {
                const auto* raw = static_cast<XIRawEvent*>(cookie->data);
                const int code = mouse_hook::button_code(raw->detail, cookie->evtype == XI_RawButtonPress);
                if (code) {
                    if (moved) send_position(link);
                    moved = false;
                    int x = 0, y = 0;
                    pointer(x, y);
                    link.send(mouse_hook::event_message(code, x, y));
                }
            }
            XFreeEventData(m_dpy, cookie);
        }
        if (moved) send_position(link);
    }

private:
    void pointer(int& x, int& y) {
        Window root_ret = 0, child = 0;
        int wx = 0, wy = 0;
        unsigned int buttons = 0;
        XQueryPointer(m_dpy, m_root, &root_ret, &child, &x, &y, &wx, &wy, &buttons);
    }

    void send_position(server_link& link) {
        int x = 0, y = 0;
        pointer(x, y);
        if (x == m_last_x && y == m_last_y) return;
        m_last_x = x;
        m_last_y = y;
        link.send(mouse_hook::position_message(x, y));
        link.send(mouse_hook::event_message(mouse_hook::moved, x, y));
    }

    Display* m_dpy = nullptr;
    Window m_root = 0;
    int m_xi_opcode = 0;
    int m_last_x = -1, m_last_y = -1;
};

}  // namespace

int main() {
    // End with the program that started us, even when it dies without cleaning up.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1) return 0;

    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);

    mouse_source source;
    if (!source.open()) return 1;
    server_link link;
    long long next_try = 0;

    while (!g_stop) {
        if (!link.connected() && now_ms() >= next_try) {
            // The next try waits whether this one fails or the peer drops us later.
            next_try = now_ms() + kReconnectMs;
            link.try_connect();
        }
        pollfd fds[2] = {{source.fd(), POLLIN, 0}, {-1, 0, 0}};
        nfds_t count = 1;
        if (link.connected()) {
            fds[1] = {link.fd(), short(POLLIN | (link.wants_write() ? POLLOUT : 0)), 0};
            count = 2;
        }
        int timeout = link.connected() ? -1 : int(std::max(0LL, next_try - now_ms()));
        if (source.has_queued()) timeout = 0;
        const int n = poll(fds, count, timeout);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[0].revents & (POLLERR | POLLHUP)) {
            std::fprintf(stderr, "mouse hook: the X display went away\n");
            return 1;
        }
        if (count == 2 && fds[1].revents) {
            if (fds[1].revents & (POLLERR | POLLHUP)) link.drop();
            else {
                if (fds[1].revents & POLLIN) link.read_away();
                if (link.connected() && (fds[1].revents & POLLOUT)) link.flush();
            }
        }
        source.drain(link);
    }
    return 0;
}
