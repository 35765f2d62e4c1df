// Pushes 1920x1080 frames at 60 per second from a worker thread into the
// software display for 10 s and prints frames shown, frames dropped and the
// process CPU time per pushed frame.
//   bench_video_display [seconds] [width x height of the display, e.g. 1280x720]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "video_display.h"

namespace {

// Sums the CPU time of all threads in the process, so the pushing thread and the painting thread
// both count; only the difference of two readings is used.
double cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Counts the frames that reached the screen: a paint that shows a frame the
// previous paint did not.
class counting_display : public video_display {
public:
    std::atomic<int> pushed{0};
    int shown = 0;

protected:
    void paintEvent(QPaintEvent* e) override {
        // Read before the base class paints: a push that finishes during the paint stays uncounted
        // here and is left for the next paint.
        const int now = pushed.load();
        video_display::paintEvent(e);
        // Several pushes between two paints count as one shown frame: with m_last 4 and now 7,
        // shown grows by 1 and the other two end up as dropped.
        if (now != m_last) {
            ++shown;
            m_last = now;
        }
    }

private:
    int m_last = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication is built, since its constructor picks the platform plugin.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    int view_w = 1280, view_h = 720;
    if (argc > 2)
        sscanf(argv[2], "%dx%d", &view_w, &view_h);

    counting_display display;
    display.resize(view_w, view_h);
    display.show();

    const int fw = 1920, fh = 1080;
    // Two greys in turn, so successive frames differ; 4 bytes a pixel makes 8,294,400 bytes each.
    std::vector<uchar> frames[2] = {std::vector<uchar>(size_t(fw) * fh * 4, 0x40),
                                    std::vector<uchar>(size_t(fw) * fh * 4, 0xC0)};
    std::atomic<bool> stop{false};
    std::atomic<double> producer_busy{0};
    const double cpu_start = cpu_seconds();
    QElapsedTimer wall;
    wall.start();

    std::thread producer([&] {
        using clock = std::chrono::steady_clock;
        const auto period = std::chrono::microseconds(1000000 / 60);
        auto next = clock::now();
        double busy = 0;
        for (int i = 0; !stop.load(); ++i) {
            const auto t0 = clock::now();
            display.input_data(frames[i % 2].data(), fw, fh, false);
            // Raised only after input_data returns, so a paint never counts a frame not yet handed
            // over.
            ++display.pushed;
            busy += std::chrono::duration<double>(clock::now() - t0).count();
            // Deadlines advance by a fixed 16,666 us from the first one, so a late push doesn't
            // shift those after it.
            next += period;
            std::this_thread::sleep_until(next);
        }
        producer_busy = busy;
    });

    QTimer::singleShot(seconds * 1000, &app, [&] {
        stop = true;
        producer.join();
        // Lets a repaint still queued for the last frames run and be counted before the loop ends.
        app.processEvents();
        app.quit();
    });
    app.exec();

    const double cpu = cpu_seconds() - cpu_start;
    const int pushed = display.pushed.load();
    const int shown = display.shown;
    std::printf("display %dx%d, frames %dx%d at 60/s for %.1f s\n", view_w, view_h, fw, fh,
                wall.elapsed() / 1000.0);
    std::printf("frames pushed:  %d\n", pushed);
    std::printf("frames shown:   %d\n", shown);
    std::printf("frames dropped: %d\n", pushed - shown);
    // The first figure is CPU time, the second wall time inside the call, waits included; 600
    // frames and 3 s of CPU give 5.00 ms.
    std::printf("cpu per frame:  %.2f ms (process), %.2f ms in input_data\n",
                pushed ? cpu * 1000.0 / pushed : 0.0,
                pushed ? producer_busy.load() * 1000.0 / pushed : 0.0);
    return 0;
}
