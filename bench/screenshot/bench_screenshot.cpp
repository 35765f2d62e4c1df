// The screenshot road's two waits on the display (run under X, e.g. the test
// display at 1920x1080), in a home of its own:
//   1. the screenshot hotkey (Ctrl+Q pressed through XTest) to the dimmed
//      overlay on the screen, seen in the root window's pixels from a thread
//      of its own (goal: 120 ms in the worst of 10);
//   2. OK on a 1720 x 880 selection to the PNG written and listed.
//   bench_screenshot [rounds] [--busy N]
// With --busy N, N processes spin meanwhile (the goal holds on a loaded
// machine too); the machine's load is printed beside the figures.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QEventLoop>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <memory>
#include <thread>
#include <vector>

#include "capture_screen.h"
#include "record_config.h"
#include "record_gmain.h"
#include "testkit/bench_clock.h"
#include "testkit/tied_process.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

void send(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A white screen behind everything, so the overlay's dimming shows at once.
class white_screen : public QWidget {
public:
    white_screen() {
        setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
        setGeometry(0, 0, 1920, 1080);
        // A window of this process outside the window manager: the program's
        // keeper of floating windows would put it above them, but for this.
        setProperty("floating_layer", -1);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

using fake_key_fn = int (*)(Display*, unsigned int, Bool, unsigned long);

// Presses Ctrl+Q and returns the milliseconds until the root window's pixel
// at (960, 100) turns from white to the overlay's dimmed grey; -1 after 3 s.
double hotkey_to_overlay(fake_key_fn fake_key) {
    Display* display = XOpenDisplay(nullptr);
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L), q = XKeysymToKeycode(display, XK_q);
    const Window root = DefaultRootWindow(display);
    QElapsedTimer clock;
    clock.start();
    fake_key(display, control, True, 0);
    fake_key(display, q, True, 0);
    XFlush(display);
    double seen = -1;
    while (clock.elapsed() < 3000) {
        XImage* pixel = XGetImage(display, root, 960, 100, 1, 1, AllPlanes, ZPixmap);
        const unsigned long value = pixel ? XGetPixel(pixel, 0, 0) : 0xFFFFFF;
        if (pixel)
            XDestroyImage(pixel);
        if ((value & 0xFF) < 200) {
            seen = clock.nsecsElapsed() / 1e6;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    fake_key(display, q, False, 0);
    fake_key(display, control, False, 0);
    XCloseDisplay(display);
    return seen;
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, home.path().toLocal8Bit());
    QApplication app(argc, argv);
    int rounds = 10, busy = 0;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--busy" && i + 1 < argc)
            busy = std::max(0, atoi(argv[++i]));
        else
            rounds = std::max(1, atoi(argv[i]));
    }
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    auto fake_key = xtst ? reinterpret_cast<fake_key_fn>(dlsym(xtst, "XTestFakeKeyEvent")) : nullptr;
    if (!fake_key) {
        std::printf("no XTest on this display\n");
        return 1;
    }
    white_screen white;
    white.show();
    record_gmain* gmain = record_gmain::instance();
    record_config::instance()->capture_tool_messagebox = false;  // no box to answer after each OK
    gmain->change_wgt(home_frame);
    // The main window registers its hotkeys a moment after it is set up; it
    // is out of the way, as a user's would be somewhere.
    testkit::run_events(1500);
    // XTest types through a keyboard device of its own: the first key from it
    // makes every client load that device's keymap, which a user's keyboard,
    // long in use, never costs. One key of it first, outside the rounds.
    {
        Display* display = XOpenDisplay(nullptr);
        const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
        fake_key(display, shift, True, 0);
        fake_key(display, shift, False, 0);
        XCloseDisplay(display);
    }
    testkit::run_events(500);

    std::vector<std::unique_ptr<testkit::tied_process>> load;
    for (int i = 0; i < busy; ++i) {
        load.push_back(std::make_unique<testkit::tied_process>());
        load.back()->start("sh", {"-c", "while :; do :; done"});
    }
    const double load_before = testkit::load_now();

    std::vector<double> to_overlay, to_file;
    for (int i = 0; i < rounds; ++i) {
        const int files_before = QDir(record_config::instance()->record_path + "/picture").count();
        std::atomic<double> seen{-2};
        // The program's event loop sleeps between events meanwhile, as it does for a user.
        QEventLoop until_seen;
        std::thread presser([&] {
            seen = hotkey_to_overlay(fake_key);
            QMetaObject::invokeMethod(&until_seen, "quit", Qt::QueuedConnection);
        });
        until_seen.exec();
        presser.join();
        to_overlay.push_back(seen);
        capture_screen* overlay = gmain->m_capture_screen;
        if (!overlay) {
            std::printf("round %d: no overlay\n", i);
            continue;
        }
        send(overlay, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
        send(overlay, QEvent::MouseMove, {1820, 980}, Qt::LeftButton);
        send(overlay, QEvent::MouseButtonRelease, {1820, 980}, Qt::NoButton);
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        overlay->onOK();  // the receiver saves and lists the picture before this returns
        to_file.push_back(clock.nsecsElapsed() / 1e6);
        if (QDir(record_config::instance()->record_path + "/picture").count() <= uint(files_before))
            std::printf("round %d: no picture written (same second as the last one?)\n", i);
        // The main window comes back; picture names change by the second.
        testkit::run_events(1000);
    }
    const double load_after = testkit::load_now();
    load.clear();
    std::printf("%d busy processes, load %.1f to %.1f\n", busy, load_before, load_after);
    std::sort(to_overlay.begin(), to_overlay.end());
    std::printf("hotkey to overlay on the screen: median %.1f ms, spread %.1f-%.1f ms, worst %.1f ms of %d "
                "(goal 120 ms)\n",
                median(to_overlay), to_overlay.front(), to_overlay.back(), to_overlay.back(), rounds);
    std::printf("OK to picture written and listed: median %.1f ms, worst %.1f ms\n", median(to_file),
                *std::max_element(to_file.begin(), to_file.end()));
    return 0;
}
