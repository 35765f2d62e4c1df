// The recording road through the screen page on the real engine: from the
// start (the moment the countdown would end) to the first frame the output
// has written, and from the stop to the finished file with its library row.
// Goals: start ≤ 300 ms, stop ≤ 1 s. It also prints the resident memory after
// the first recording and after the last (and after "--idle S" seconds of
// rest): goal, 60 recordings within 50 MB of the first. Needs a display
// (scripts/testenv); "--runs N" and "--seconds S" change how often and how
// long it records.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <obs.h>

#include "full_screen_ontop_hint.h"
#include "obs_manage.h"
#include "record_config.h"
#include "record_desktop/road_recorder.h"
#include "record_desktop_frame.h"
#include "sqlite.h"

namespace {

uint32_t frames_written() {
    uint32_t frames = 0;
    obs_enum_outputs(
        [](void* param, obs_output_t* output) {
            if (obs_output_active(output))
                *static_cast<uint32_t*>(param) += obs_output_get_total_frames(output);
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

void report(const char* what, QList<qint64> ms, qint64 goal) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %5lld ms   max %5lld ms   goal %5lld ms   %s\n", what, ms.at(ms.size() / 2), ms.last(),
                goal, ms.last() <= goal ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int runs = 5, seconds = 2, idle = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs")
            runs = qMax(1, atoi(argv[i + 1]));
        if (QByteArray(argv[i]) == "--seconds")
            seconds = qMax(1, atoi(argv[i + 1]));
        if (QByteArray(argv[i]) == "--idle")
            idle = qMax(0, atoi(argv[i + 1]));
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
    QThread::msleep(2000);  // the system sound's first delivery

    QList<qint64> starts, stops;
    const double before = resident_mb();
    double after_first = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        page.start_record();
        while (frames_written() == 0 && clock.elapsed() < 10000) {
            QCoreApplication::processEvents();
            QThread::usleep(500);
        }
        starts << clock.elapsed();
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < seconds * 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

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
    std::printf("screen page, full screen 1080p, %d runs of %d s\n", runs, seconds);
    report("start to first frame", starts, 300);
    report("stop to file and row", stops, 1000);
    std::printf("%-28s before %6.1f MB   after the first %6.1f MB   after the last %6.1f MB   growth %+6.1f MB\n",
                "resident memory", before, after_first, after_last, after_last - after_first);
    if (idle > 0) {
        QElapsedTimer rest;
        rest.start();
        while (rest.elapsed() < idle * 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        std::printf("%-28s after %d s idle %6.1f MB\n", "resident memory", idle, resident_mb());
    }
    obs_manage::instance()->uninit();
    return 0;
}
