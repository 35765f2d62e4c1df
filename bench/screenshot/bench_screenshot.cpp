// The screenshot road's two waits on the display (run under X, e.g. the test
// display at 1920x1080), in a home of its own:
//   1. the screenshot entry (what the hotkey runs) to the overlay's first paint
//      done: the frozen grab, the dimmed picture, the window shown (goal 150 ms);
//   2. OK on a 1720 x 880 selection to the PNG written and listed.
//   bench_screenshot [rounds]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "capture_screen.h"
#include "record_config.h"
#include "record_gmain.h"

namespace {

// Notes when a widget's first paint has been handled.
class paint_watch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            static_cast<QWidget*>(watched)->removeEventFilter(this);
            watched->event(event);  // the paint itself, timed with the rest
            painted = true;
            return true;
        }
        return false;
    }
};

void send(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, home.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    record_gmain* gmain = record_gmain::instance();
    std::vector<double> to_overlay, to_file;
    for (int i = 0; i < rounds; ++i) {
        const int files_before = QDir(record_config::instance()->record_path + "/picture").count();
        QElapsedTimer clock;
        clock.start();
        paint_watch watch;
        gmain->screenshot(nullptr);
        capture_screen* overlay = gmain->m_capture_screen;
        overlay->installEventFilter(&watch);
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        to_overlay.push_back(clock.nsecsElapsed() / 1e6);

        send(overlay, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
        send(overlay, QEvent::MouseMove, {1820, 980}, Qt::LeftButton);
        send(overlay, QEvent::MouseButtonRelease, {1820, 980}, Qt::NoButton);
        QApplication::processEvents();
        clock.restart();
        overlay->onOK();  // the receiver saves and lists the picture before this returns
        to_file.push_back(clock.nsecsElapsed() / 1e6);
        if (QDir(record_config::instance()->record_path + "/picture").count() <= uint(files_before))
            std::printf("round %d: no picture written (same second as the last one?)\n", i);
        QApplication::processEvents();
        QThread::msleep(1000);  // picture names change by the second
    }
    std::printf("screenshot entry to overlay painted: median %.1f ms, worst %.1f ms (goal 150 ms)\n",
                median(to_overlay), *std::max_element(to_overlay.begin(), to_overlay.end()));
    std::printf("OK to picture written and listed:    median %.1f ms, worst %.1f ms\n", median(to_file),
                *std::max_element(to_file.begin(), to_file.end()));
    return 0;
}
