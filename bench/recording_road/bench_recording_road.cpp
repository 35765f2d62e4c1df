// The recording road through the screen page on the real engine: from the
// start (the moment the countdown would end) to the first frame the output
// has written (and, beside it, until the page's start has shown its bars),
// and from the stop to the finished file with its library row.
// Goals: start ≤ 300 ms, stop ≤ 1 s. It also prints the resident memory after
// the first recording and after the last (and after "--idle S" seconds of
// rest): goal, 60 recordings within 50 MB of the first. Needs a display
// (scripts/testenv); "--runs N" and "--seconds S" change how often and how
// long it records; "--busy N" keeps N processes spinning meanwhile (the
// goals hold on a loaded machine too), and the machine's load is printed
// beside the figures.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QEventLoop>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <obs.h>
#include <sys/resource.h>

#include "full_screen_ontop_hint.h"
#include "obs_manage.h"
#include "record_config.h"
#include "record_desktop/road_recorder.h"
#include "record_desktop_frame.h"
#include "sqlite.h"
#include "testkit/bench_clock.h"
#include "testkit/tied_process.h"

namespace {

// Frames the recording's file output has taken (the engine's own count
// also has the frames from before its start, which the file drops).
long long frames_written() {
    long long frames = 0;
    obs_enum_outputs(
        [](void* param, obs_output_t* output) {
            if (!obs_output_active(output))
                return true;
            calldata_t cd = {};
            if (proc_handler_call(obs_output_get_proc_handler(output), "frames_taken", &cd))
                *static_cast<long long*>(param) += calldata_int(&cd, "count");
            else  // an output that does not say: the engine's count
                *static_cast<long long*>(param) += obs_output_get_total_frames(output);
            calldata_free(&cd);
            return true;
        },
        &frames);
    return frames;
}

int media_rows() {
    QStringList paths, extends;
    sqlite::instance()->output_media_table(paths, extends);
    return paths.size();
}

// Resident memory of this process, in MB.
double resident_mb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// CPU seconds this process has used.
double cpu_seconds() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// goal 0: a figure without a goal of its own.
void report(const char* what, QList<qint64> ms, qint64 goal) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %5lld ms   max %5lld ms", what, ms.at(ms.size() / 2), ms.last());
    if (goal > 0)
        std::printf("   goal %5lld ms   %s", goal, ms.last() <= goal ? "met" : "MISSED");
    std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int runs = 5, seconds = 2, idle = 0, busy = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs")
            runs = qMax(1, atoi(argv[i + 1]));
        if (QByteArray(argv[i]) == "--seconds")
            seconds = qMax(1, atoi(argv[i + 1]));
        if (QByteArray(argv[i]) == "--idle")
            idle = qMax(0, atoi(argv[i + 1]));
        if (QByteArray(argv[i]) == "--busy")
            busy = qMax(0, atoi(argv[i + 1]));
    }
    QTemporaryDir dir;
    sqlite::instance()->connect_db(dir.filePath("record.db"));
    record_config* config = record_config::instance();
    config->read_db_settting();
    config->record_path = dir.filePath("rec");
    config->video_format = "mp4";
    config->video_quality = "1080P";
    config->record_is_beep = false;
    config->record_is_cutdown = false;
    config->record_end_open_view = false;
    obs_manage::instance()->init();

    road_recorder road(record_road::real());
    record_desktop_frame page;
    page.reset_logic(false);
    page.on_click_record_type(true);
    // The system sound's first delivery; the page's event loop runs meanwhile, as the program's would.
    testkit::run_events(2000);
    // What the open page costs while nothing records (the engine kept ready, the system sound open).
    const double page_cpu_before = cpu_seconds();
    QElapsedTimer settle;
    settle.start();
    testkit::run_events(3000);
    const double page_cpu = (cpu_seconds() - page_cpu_before) / (settle.elapsed() / 1000.0);

    std::vector<std::unique_ptr<testkit::tied_process>> load;
    for (int i = 0; i < busy; ++i) {
        load.push_back(std::make_unique<testkit::tied_process>());
        load.back()->start("sh", {"-c", "while :; do :; done"});
    }
    const double load_before = testkit::load_now();

    QList<qint64> starts, returns, stops;
    const double before = resident_mb();
    double after_first = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        // The engine writes the first frame on threads of its own, while the
        // page still sets up its bars: a thread of the benchmark watches for it.
        std::atomic<qint64> first_frame{-1};
        std::atomic<bool> given_up{false};
        QEventLoop until_first_frame;
        std::thread watcher([&] {
            while (frames_written() == 0 && !given_up)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            first_frame = given_up ? qint64(-1) : clock.elapsed();
            QMetaObject::invokeMethod(&until_first_frame, "quit", Qt::QueuedConnection);
        });
        page.start_record();
        returns << clock.elapsed();
        if (first_frame < 0) {
            QTimer::singleShot(10000, &until_first_frame, &QEventLoop::quit);
            until_first_frame.exec();
        }
        given_up = true;
        watcher.join();
        starts << (first_frame >= 0 ? first_frame.load() : clock.elapsed());
        testkit::run_events(seconds * 1000);

        const int rows = media_rows();
        clock.restart();
        page.overlay_host()->record_ctrl_bar()->on_stop_record(false);
        stops << clock.elapsed();
        if (media_rows() != rows + 1 || config->record_is_running)
            std::printf("run %d: the stop did not file its recording\n", run);
        QCoreApplication::processEvents();
        // What the page let go with deleteLater goes, as the program's event loop would do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (run == 0)
            after_first = resident_mb();
    }
    const double after_last = resident_mb();
    const double load_after = testkit::load_now();
    load.clear();
    std::printf("screen page, full screen 1080p, %d runs of %d s, %d busy processes, load %.1f to %.1f\n", runs,
                seconds, busy, load_before, load_after);
    report("start to first frame", starts, 300);
    report("start to the bars shown", returns, 0);
    report("stop to file and row", stops, 1000);
    std::printf("%-28s cpu %.3f s/s before the first recording\n", "screen page open, idle", page_cpu);
    std::printf("%-28s before %6.1f MB   after the first %6.1f MB   after the last %6.1f MB   growth %+6.1f MB\n",
                "resident memory", before, after_first, after_last, after_last - after_first);
    if (idle > 0) {
        testkit::run_events(idle * 1000);
        std::printf("%-28s after %d s idle %6.1f MB\n", "resident memory", idle, resident_mb());
    }
    obs_manage::instance()->uninit();
    return 0;
}
