// Program start to main window shown: starts the real program in a fresh home
// (a first run) and again in the same home (a later run), and times the span
// from the start until its 990 x 590 window is mapped. Goal: at most 1 s.
// Needs the display (DISPLAY); run as root so it gets a network namespace of
// its own, or make sure nothing else holds port 10086.
//
//   bench_startup [runs]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sched.h>
#include <xcb/xcb.h>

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

bool is_main_window(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    free(a);
    if (!viewable)
        return false;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    const bool size = g && g->width == 990 && g->height == 590;
    free(g);
    return size;
}

// Milliseconds from the start until the program's main window is mapped; -1 on a time-out.
double time_to_window(const QString& program, const QString& home, xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t list = atom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t pid_atom = atom(c, "_NET_WM_PID");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.remove(var);
    p.setProcessEnvironment(env);
    p.setProgram(program);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start();
    if (!p.waitForStarted(10000))
        return -1;
    const quint32 pid = quint32(p.processId());
    double shown = -1;
    while (clock.elapsed() < 30000 && shown < 0) {
        for (xcb_window_t w : client_list(c, root, list)) {
            if (window_pid(c, w, pid_atom) == pid && is_main_window(c, w)) {
                shown = clock.nsecsElapsed() / 1e6;
                break;
            }
        }
        QThread::usleep(2000);
    }
    p.terminate();
    if (!p.waitForFinished(10000))
        p.kill();
    p.waitForFinished(5000);
    return shown;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (unshare(CLONE_NEWNET) != 0 || QProcess::execute("ip", {"link", "set", "lo", "up"}) != 0)
        std::fprintf(stderr, "no network namespace of its own; port 10086 must be free\n");
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    const QString program = QCoreApplication::applicationDirPath() + "/Rekora";
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    std::vector<double> first, later;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        first.push_back(time_to_window(program, home.path(), c, root));
        later.push_back(time_to_window(program, home.path(), c, root));
    }
    const auto report = [](const char* name, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        std::printf("%-10s runs %zu  min %7.1f ms  median %7.1f ms  max %7.1f ms\n", name, v.size(), v.front(),
                    v[v.size() / 2], v.back());
    };
    report("first run", first);
    report("later run", later);
    xcb_disconnect(c);
    const bool timed_out = std::find(first.begin(), first.end(), -1.0) != first.end() ||
                           std::find(later.begin(), later.end(), -1.0) != later.end();
    return timed_out ? 1 : 0;
}
