// Records the screen at 1080p30 through the engine, then the same number of
// seconds with ffmpeg's x11grab at the same encoder settings, and prints start
// and stop latency, dropped and lagged frames and CPU seconds per recorded
// second for both. Needs a display (scripts/testenv); "--seconds N" shortens it.
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>

#include <obs.h>

#include "obs_manage.h"
#include "record_config.h"

namespace {

double cpu_seconds(int who) {
    rusage u = {};
    getrusage(who, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double probe_duration(const QString& file, int* frames) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/ffprobe",
            {"-v", "quiet", "-count_packets", "-select_streams", "v:0", "-show_entries",
             "stream=nb_read_packets:format=duration", "-of", "json", file});
    p.waitForFinished(60000);
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    *frames = o.value("streams").toArray().at(0).toObject().value("nb_read_packets").toString().toInt();
    return o.value("format").toObject().value("duration").toString().toDouble();
}

struct result {
    double start_ms = 0, stop_ms = 0, cpu_per_s = 0, file_s = 0;
    int frames = 0, dropped = 0, lagged = 0;
};

void print(const char* name, const result& r, double seconds) {
    std::printf("%-8s start %7.1f ms  stop %7.1f ms  dropped %4d  lagged %4d  frames %5d (expected %d)  "
                "file %.2f s  cpu %.3f s/s\n",
                name, r.start_ms, r.stop_ms, r.dropped, r.lagged, r.frames, int(seconds * 30), r.file_s,
                r.cpu_per_s);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    double seconds = 20;
    const QStringList args = app.arguments();
    const int at = args.indexOf("--seconds");
    if (at > 0 && at + 1 < args.size()) seconds = args[at + 1].toDouble();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_capture_engine needs an X display\n");
        return 2;
    }
    QTemporaryDir dir;
    record_config::instance()->video_fps = "30fps";
    record_config::instance()->video_format = "MP4";

    obs_manage* m = obs_manage::instance();
    m->init();
    m->open_monitor(0, 0, QRect(0, 0, 1920, 1080));
    QThread::msleep(500);

    // Engine.
    result engine;
    {
        const QString file = dir.filePath("engine.mp4");
        const uint32_t lagged_before = obs_get_lagged_frames();
        const double cpu0 = cpu_seconds(RUSAGE_SELF);
        QElapsedTimer clock;
        clock.start();
        m->start_record(quality_1080p, 128, file);
        obs_output_t* out = obs_get_output_by_name("adv_ffmpeg_output");
        while (out && obs_output_get_total_frames(out) < 1 && clock.elapsed() < 10000) QThread::msleep(1);
        engine.start_ms = clock.nsecsElapsed() / 1e6;
        QElapsedTimer run;
        run.start();
        while (run.elapsed() < seconds * 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const int dropped = out ? obs_output_get_frames_dropped(out) : -1;
        clock.restart();
        m->stop_record();
        engine.stop_ms = clock.nsecsElapsed() / 1e6;
        engine.cpu_per_s = (cpu_seconds(RUSAGE_SELF) - cpu0) / seconds;
        engine.dropped = dropped;
        engine.lagged = int(obs_get_lagged_frames() - lagged_before);
        obs_output_release(out);
        engine.file_s = probe_duration(file, &engine.frames);
    }
    m->close_monitor();

    // ffmpeg x11grab with the same encoder options.
    result grab;
    {
        const QString file = dir.filePath("x11grab.mp4");
        QProcess ff;
        const double cpu0 = cpu_seconds(RUSAGE_CHILDREN);
        QElapsedTimer clock;
        clock.start();
        ff.start(QCoreApplication::applicationDirPath() + "/ffmpeg",
                 {"-nostdin", "-y", "-v", "error", "-progress", "pipe:1", "-f", "x11grab", "-framerate", "30",
                  "-video_size", "1920x1080", "-draw_mouse", "1", "-i", qEnvironmentVariable("DISPLAY"), "-c:v",
                  "libx264", "-profile:v", "high", "-bf", "0", "-crf", "20", "-tune", "zerolatency", "-g", "30",
                  "-pix_fmt", "yuv420p", "-movflags", "faststart", file});
        ff.waitForStarted();
        QByteArray progress;
        static const QRegularExpression frame_re("frame=(\\d+)");
        bool first = false;
        while (clock.elapsed() < 10000 && !first && ff.state() == QProcess::Running) {
            ff.waitForReadyRead(5);
            progress += ff.readAllStandardOutput();
            auto it = frame_re.globalMatch(QString::fromLatin1(progress));
            while (it.hasNext()) first |= it.next().captured(1).toInt() > 0;
        }
        // ffmpeg reports progress twice a second: the first report bounds the latency from above.
        grab.start_ms = clock.nsecsElapsed() / 1e6;
        QThread::msleep(ulong(seconds * 1000));
        progress += ff.readAllStandardOutput();
        clock.restart();
        ff.terminate();
        ff.waitForFinished(30000);
        grab.stop_ms = clock.nsecsElapsed() / 1e6;
        progress += ff.readAllStandardOutput();
        grab.cpu_per_s = (cpu_seconds(RUSAGE_CHILDREN) - cpu0) / seconds;
        static const QRegularExpression drop_re("drop_frames=(\\d+)");
        auto it = drop_re.globalMatch(QString::fromLatin1(progress));
        while (it.hasNext()) grab.dropped = it.next().captured(1).toInt();
        static const QRegularExpression dup_re("dup_frames=(\\d+)");
        it = dup_re.globalMatch(QString::fromLatin1(progress));
        while (it.hasNext()) grab.lagged = it.next().captured(1).toInt();
        grab.file_s = probe_duration(file, &grab.frames);
    }

    std::printf("1920x1080 at 30 fps for %.0f s (lagged: engine frames rendered late; x11grab duplicated)\n",
                seconds);
    print("engine", engine, seconds);
    print("x11grab", grab, seconds);
    std::printf("cpu ratio engine/x11grab %.2f (goal <= 1.0); goals: no dropped frames, start <= 300 ms, stop <= 1000 ms\n",
                grab.cpu_per_s > 0 ? engine.cpu_per_s / grab.cpu_per_s : 0.0);
    std::fflush(stdout);
    std::_Exit(0);  // the engine is never shut down
}
