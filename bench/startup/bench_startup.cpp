// Program start to main window shown: starts the real program in a fresh home
// (a first run), again in the same home (a later run), and once more while
// another process holds record.db locked, and times the span from the start
// until its 990 x 590 main window is first painted (the program logs the
// paint with its time), until it is mapped, and until its pixels on the
// screen show a picture (seen from here, as for a program that logs nothing).
// Goal: at most 450 ms to the paint, and no wait on the lock. With --vs
// another build's program runs in turn with this one (A B A B ...), and the
// ratio of each pair's paint times is printed beside the figures.
// The peer recorder (simplescreenrecorder, or --peer PROGRAM) runs in turn
// with ours when it is installed, in a fresh home and again in the same home;
// its first picture on the screen is set against ours, pair by pair. Without
// it our own figures are printed alone.
// Needs the display (DISPLAY); run as root so it gets a network namespace of
// its own, or make sure nothing else holds port 10086.
//
//   bench_startup [rounds] [--vs OTHER_PROGRAM] [--peer PROGRAM | --no-peer]

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sched.h>
#include <time.h>
#include <xcb/xcb.h>

#include "testkit/bench_clock.h"

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

std::vector<xcb_window_t> client_list(xcb_connection_t* c, xcb_window_t root, xcb_atom_t list) {
    std::vector<xcb_window_t> out;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, list, XCB_ATOM_WINDOW, 0, 4096), nullptr);
    if (r) {
        const auto* w = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
        out.assign(w, w + xcb_get_property_value_length(r) / 4);
        free(r);
    }
    return out;
}

quint32 window_pid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pid_atom) {
    quint32 pid = 0;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, pid_atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (r && xcb_get_property_value_length(r) == 4)
        pid = *static_cast<const quint32*>(xcb_get_property_value(r));
    free(r);
    return pid;
}

// Our main window is 990 x 590; the peer's is any top-level window of more than 200 x 100.
bool is_main_window(xcb_connection_t* c, xcb_window_t w, bool ours) {
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    free(a);
    if (!viewable)
        return false;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    const bool size = g && (ours ? g->width == 990 && g->height == 590 : g->width > 200 && g->height > 100);
    free(g);
    return size;
}

// Whether the window's pixels on the screen show a picture: before the first
// paint a mapped window shows one colour (what lay under it); a painted one
// shows text, frames and buttons, so many colours on a grid of samples.
bool shows_picture(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g)
        return false;
    const uint16_t width = g->width, height = g->height;
    free(g);
    xcb_get_image_reply_t* img = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, width, height, ~0u), nullptr);
    if (!img)
        return false;
    const int len = xcb_get_image_data_length(img);
    const uint8_t* data = xcb_get_image_data(img);
    bool picture = false;
    if (len >= int(width) * height * 4) {
        const auto* px = reinterpret_cast<const uint32_t*>(data);
        std::vector<uint32_t> seen;
        for (int y = 2; y < height && !picture; y += 7)
            for (int x = 2; x < width && !picture; x += 5) {
                const uint32_t v = px[size_t(y) * width + x] & 0xffffff;
                if (std::find(seen.begin(), seen.end(), v) == seen.end())
                    seen.push_back(v);
                picture = seen.size() >= 4;
            }
    }
    free(img);
    return picture;
}

struct display {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t list = 0;
    xcb_atom_t pid = 0;
};

// Wall-clock time now, in microseconds since the epoch (the clock the program's log lines carry).
qint64 wall_us() {
    timespec t = {};
    clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// The time a log line of the program carries ("I20261228 00:30:05.582728 ..."), local time, in
// microseconds since the epoch; -1 when it carries none.
qint64 log_line_us(const QByteArray& line) {
    static const QRegularExpression stamp("^[IWEF](\\d{8} \\d\\d:\\d\\d:\\d\\d)\\.(\\d{6})");
    const QRegularExpressionMatch m = stamp.match(QString::fromLatin1(line));
    if (!m.hasMatch())
        return -1;
    const QDateTime at = QDateTime::fromString(m.captured(1), "yyyyMMdd hh:mm:ss");
    return at.isValid() ? at.toMSecsSinceEpoch() * 1000 + m.captured(2).toLongLong() : -1;
}

// Milliseconds from the start until the program's main window is mapped, and
// until the program logs that window's first paint ("main window first
// painted", from the paint's own time stamp); -1 for what did not come (a
// program that logs no paint is given 3 s after the window showed).
struct start_times {
    double mapped = -1, painted = -1, on_screen = -1;
};

// ours: the program logs its first paint; for the peer the first picture on the screen stands for it.
start_times time_to_window(const QString& program, const QString& home, const display& d, bool ours = true) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.remove(var);
    p.setProcessEnvironment(env);
    p.setProgram(program);
    if (!ours)
        p.setStandardErrorFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    start_times t;
    QByteArray log;
    QElapsedTimer clock;
    const qint64 started_us = wall_us();
    clock.start();
    p.start();
    if (!p.waitForStarted(10000))
        return t;
    const quint32 pid = quint32(p.processId());
    xcb_window_t window = 0;
    while (clock.elapsed() < 30000 && (t.mapped < 0 || t.painted < 0 || t.on_screen < 0)) {
        if (t.mapped < 0) {
            for (xcb_window_t w : client_list(d.c, d.root, d.list)) {
                if (window_pid(d.c, w, d.pid) == pid && is_main_window(d.c, w, ours)) {
                    t.mapped = clock.nsecsElapsed() / 1e6;
                    window = w;
                    break;
                }
            }
        }
        if (window && t.on_screen < 0 && shows_picture(d.c, window))
            t.on_screen = clock.nsecsElapsed() / 1e6;
        if (!ours) {
            if (t.on_screen >= 0 || (t.mapped >= 0 && clock.elapsed() > t.mapped + 3000))
                break;
            QThread::usleep(500);
            continue;
        }
        // Reads the log as it comes; waits at most 2 ms for it.
        p.waitForReadyRead(2);
        log += p.readAllStandardError();
        const int at = log.indexOf("main window first painted");
        if (at >= 0) {
            const qint64 us = log_line_us(log.mid(log.lastIndexOf('\n', at) + 1));
            t.painted = us >= 0 ? double(us - started_us) / 1000 : -1;
            if (t.painted < 0)
                break;
        }
        if (t.mapped >= 0 && (t.painted < 0 || t.on_screen < 0) && clock.elapsed() > t.mapped + 3000)
            break;
    }
    p.terminate();
    if (!p.waitForFinished(10000))
        p.kill();
    p.waitForFinished(5000);
    return t;
}

// The same, while another connection holds record.db with an exclusive lock.
start_times time_to_window_locked(const QString& program, const QString& home, const display& d) {
    start_times shown;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "locker");
        db.setDatabaseName(home + "/.local/share/Rekora/record.db");
        QSqlQuery lock(db);
        if (db.open() && lock.exec("BEGIN EXCLUSIVE")) {
            shown = time_to_window(program, home, d);
            lock.exec("COMMIT");
        } else {
            std::fprintf(stderr, "record.db could not be locked\n");
        }
    }
    QSqlDatabase::removeDatabase("locker");
    return shown;
}

struct side {
    QString program;
    std::vector<start_times> first, later, locked;
};

std::vector<double> painted(const std::vector<start_times>& v) {
    std::vector<double> out;
    for (const start_times& t : v)
        out.push_back(t.painted);
    return out;
}

std::vector<double> on_screen(const std::vector<start_times>& v) {
    std::vector<double> out;
    for (const start_times& t : v)
        out.push_back(t.on_screen);
    return out;
}

void report(const char* name, const std::vector<start_times>& runs, bool ours = true) {
    if (runs.empty())
        return;
    for (const int what : {0, 1, 2}) {
        if (!ours && what == 0)
            continue;
        std::vector<double> v;
        for (const start_times& t : runs)
            v.push_back(what == 0 ? t.painted : what == 1 ? t.on_screen : t.mapped);
        std::sort(v.begin(), v.end());
        static const char* const names[] = {"painted", "on screen", "mapped"};
        std::printf("  %-12s %-9s runs %zu  min %7.1f ms  median %7.1f ms  max %7.1f ms\n",
                    what == (ours ? 0 : 1) ? name : "", names[what], v.size(), v.front(), v[v.size() / 2], v.back());
    }
}

void report_ratio(const char* name, const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] > 0 && b[i] > 0)
            r.push_back(a[i] / b[i]);
    if (r.empty())
        return;
    std::sort(r.begin(), r.end());
    std::printf("  %-12s A/B pairs %zu  min %5.2f  median %5.2f  max %5.2f\n", name, r.size(), r.front(),
                r[r.size() / 2], r.back());
}

bool timed_out(const side& s) {
    for (const auto* v : {&s.first, &s.later, &s.locked})
        for (const start_times& t : *v)
            if (t.mapped < 0)
                return true;
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (unshare(CLONE_NEWNET) != 0 || QProcess::execute("ip", {"link", "set", "lo", "up"}) != 0)
        std::fprintf(stderr, "no network namespace of its own; port 10086 must be free\n");
    QCoreApplication app(argc, argv);
    int rounds = 5;
    std::vector<side> sides(1);
    sides[0].program = QCoreApplication::applicationDirPath() + "/Rekora";
    QString peer = QStandardPaths::findExecutable("simplescreenrecorder");
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--vs" && i + 1 < args.size())
            sides.push_back(side{QDir(args[++i]).absolutePath(), {}, {}, {}});
        else if (args[i] == "--peer" && i + 1 < args.size())
            peer = QStandardPaths::findExecutable(args[++i]);
        else if (args[i] == "--no-peer")
            peer.clear();
        else
            rounds = std::max(1, args[i].toInt());
    }
    if (peer.isEmpty())
        std::printf("no peer recorder (simplescreenrecorder not installed, or --no-peer): our own figures alone\n");
    side peer_side{peer, {}, {}, {}};
    std::vector<double> loads;
    display d;
    d.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(d.c)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    d.root = xcb_setup_roots_iterator(xcb_get_setup(d.c)).data->root;
    d.list = atom(d.c, "_NET_CLIENT_LIST");
    d.pid = atom(d.c, "_NET_WM_PID");

    for (int round = 0; round < rounds; ++round) {
        loads.push_back(testkit::load_now());
        for (side& s : sides) {
            QTemporaryDir home;
            s.first.push_back(time_to_window(s.program, home.path(), d));
            s.later.push_back(time_to_window(s.program, home.path(), d));
            s.locked.push_back(time_to_window_locked(s.program, home.path(), d));
        }
        if (!peer.isEmpty()) {
            QTemporaryDir home;
            peer_side.first.push_back(time_to_window(peer, home.path(), d, false));
            peer_side.later.push_back(time_to_window(peer, home.path(), d, false));
        }
        const start_times& a = sides[0].later.back();
        std::printf("round %d  load %5.1f  ours: painted %6.1f ms  on screen %6.1f ms", round + 1, loads.back(),
                    a.painted, a.on_screen);
        if (!peer.isEmpty())
            std::printf("   peer: on screen %6.1f ms", peer_side.later.back().on_screen);
        std::printf("   (later runs)\n");
        std::fflush(stdout);
    }
    std::sort(loads.begin(), loads.end());
    std::printf("load over the rounds: %.1f to %.1f\n", loads.front(), loads.back());
    for (size_t i = 0; i < sides.size(); ++i) {
        std::printf("%c: %s\n", char('A' + i), qPrintable(sides[i].program));
        report("first run", sides[i].first);
        report("later run", sides[i].later);
        report("locked db", sides[i].locked);
    }
    if (sides.size() > 1) {
        report_ratio("first run", painted(sides[0].first), painted(sides[1].first));
        report_ratio("later run", painted(sides[0].later), painted(sides[1].later));
        report_ratio("locked db", painted(sides[0].locked), painted(sides[1].locked));
    }
    if (!peer.isEmpty()) {
        std::printf("peer: %s\n", qPrintable(peer));
        report("first run", peer_side.first, false);
        report("later run", peer_side.later, false);
        std::printf("ours / peer, first picture on the screen, pair by pair (goal: at most 1.00)\n");
        report_ratio("first run", on_screen(sides[0].first), on_screen(peer_side.first));
        report_ratio("later run", on_screen(sides[0].later), on_screen(peer_side.later));
    }
    xcb_disconnect(d.c);
    for (const side& s : sides)
        if (timed_out(s))
            return 1;
    return 0;
}
