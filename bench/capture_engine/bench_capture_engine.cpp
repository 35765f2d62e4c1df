// Records the screen at 1080p30 through the engine (the screen feed the
// program records with, and the engine's renderer), then the same number of
// seconds with ffmpeg's x11grab at the engine's own x264 settings, on a still
// screen and on a moving full-screen test picture, and prints for both: CPU
// seconds per recorded second and their ratio, dropped and lagged frames, the
// file's length against the wall-clock time recorded, start and stop latency
// (with the stop's remux share) and the encoder settings read from the files.
// With --busy N, N busy processes load the machine meanwhile (lagged frames
// and the file's length under load). Needs a display (scripts/testenv).
//   bench_capture_engine [--seconds N] [--content still|moving|both] [--busy N]
//                        [--road feed|renderer|both] [--engine-only]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <obs.h>

#include "obs_manage.h"
#include "obs_record_handle.h"
#include "record_config.h"
#include "screen_feed.h"

namespace {

double cpu_seconds(int who) {
    rusage u = {};
    getrusage(who, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Waits in the event loop without spinning.
void wait_ms(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Polls `done` every few milliseconds in a blocking loop; false on time-out.
template <typename F>
bool wait_until(F done, int limit_ms, int step_ms = 2) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit_ms) return false;
        wait_ms(step_ms);
    }
    return true;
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

// x264 writes its options into the stream; the part that differs between runs.
QString x264_settings(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return "?";
    const QByteArray head = f.read(4 << 20);
    const int at = head.indexOf("x264 - core");
    if (at < 0) return "no x264 options in the file";
    const QByteArray text = head.mid(at, head.indexOf('\0', at) - at);
    QStringList keep;
    static const QStringList keys = {"threads", "lookahead_threads", "sliced_threads", "subme", "me", "ref",
                                     "rc",      "crf",               "bframes",        "keyint", "trellis",
                                     "8x8dct",  "mbtree",            "rc_lookahead",   "aq"};
    for (const QString& option : QString::fromLatin1(text).section("options: ", 1).split(' '))
        if (keys.contains(option.section('=', 0, 0))) keep << option;
    return keep.join(' ');
}

struct result {
    double start_ms = 0, stop_ms = 0, finish_ms = 0, cpu_per_s = 0, file_s = 0, wall_s = 0;
    int frames = 0, dropped = 0, lagged = 0;
    QString encoder;
};

void print(const char* name, const result& r, double seconds) {
    std::printf("  %-9s cpu %.3f s/s  dropped %4d  lagged %4d  frames %5d (expected %d)  file %.2f s of %.2f s "
                "recorded  start %6.1f ms  stop %6.1f ms",
                name, r.cpu_per_s, r.dropped, r.lagged, r.frames, int(seconds * 30), r.file_s, r.wall_s,
                r.start_ms, r.stop_ms);
    if (r.finish_ms > 0) std::printf(" (remux %.1f ms)", r.finish_ms);
    std::printf("\n           x264: %s\n", qPrintable(r.encoder));
}

// `feed`: the screen straight from the X server as the program records it;
// otherwise through the engine's renderer.
result record_engine(const QString& file, double seconds, bool feed) {
    result r;
    obs_manage* m = obs_manage::instance();
    obs_record_handle handle(record_options::from_config());
    const uint32_t lagged_before = obs_get_lagged_frames();
    const double cpu0 = cpu_seconds(RUSAGE_SELF);
    QElapsedTimer clock;
    clock.start();
    m->allow_picture_feeds(feed);
    video_t* video = m->begin_picture_feed();
    if (feed && !video) std::printf("  no screen feed here: the renderer records\n");
    handle.start_record(quality_1080p, 128, file, video);
    obs_output_t* out = obs_get_output_by_name("adv_ffmpeg_output");
    wait_until([&] { return !out || obs_output_get_total_frames(out) > 0; }, 10000, 1);
    r.start_ms = clock.nsecsElapsed() / 1e6;
    QElapsedTimer run;
    run.start();
    wait_ms(int(seconds * 1000));
    r.dropped = out ? obs_output_get_frames_dropped(out) : -1;
    clock.restart();
    r.wall_s = run.nsecsElapsed() / 1e9;
    handle.stop_record();
    r.stop_ms = clock.nsecsElapsed() / 1e6;
    r.finish_ms = double(handle.finish_ms());
    r.lagged = int(obs_get_lagged_frames() - lagged_before);
    if (picture_feed* f = m->current_feed()) r.lagged += int(f->lagged_frames());
    m->end_picture_feed();
    r.cpu_per_s = (cpu_seconds(RUSAGE_SELF) - cpu0) / seconds;
    obs_output_release(out);
    r.file_s = probe_duration(file, &r.frames);
    r.encoder = x264_settings(file);
    return r;
}

// The engine's settings for 1080p (quality table, what the wrapper adds on
// this OS, and what the file output sets itself: preset veryfast, NV12 input,
// a key frame a second).
QStringList reference_encoder_args() {
    return {"-c:v", "libx264", "-preset", "veryfast", "-profile:v", "high", "-bf",      "0", "-crf", "20",
            "-tune", "zerolatency", "-threads", "4", "-g",  "30",     "-pix_fmt", "nv12"};
}

result record_reference(const QString& file, double seconds) {
    result r;
    QProcess ff;
    const double cpu0 = cpu_seconds(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    QStringList args = {"-nostdin", "-y",          "-v",          "error", "-progress", "pipe:1",     "-f",
                        "x11grab",  "-framerate",  "30",          "-video_size", "1920x1080", "-draw_mouse", "1",
                        "-i",       qEnvironmentVariable("DISPLAY")};
    args << reference_encoder_args() << "-movflags" << "faststart" << file;
    ff.start(QCoreApplication::applicationDirPath() + "/ffmpeg", args);
    ff.waitForStarted();
    QByteArray progress;
    static const QRegularExpression frame_re("frame=(\\d+)");
    bool first = false;
    while (clock.elapsed() < 10000 && !first && ff.state() == QProcess::Running) {
        ff.waitForReadyRead(50);
        progress += ff.readAllStandardOutput();
        auto it = frame_re.globalMatch(QString::fromLatin1(progress));
        while (it.hasNext()) first |= it.next().captured(1).toInt() > 0;
    }
    // ffmpeg reports progress twice a second: the first report bounds the latency from above.
    r.start_ms = clock.nsecsElapsed() / 1e6;
    QElapsedTimer run;
    run.start();
    wait_ms(int(seconds * 1000));
    progress += ff.readAllStandardOutput();
    clock.restart();
    r.wall_s = run.nsecsElapsed() / 1e9;
    ff.terminate();
    ff.waitForFinished(30000);
    r.stop_ms = clock.nsecsElapsed() / 1e6;
    progress += ff.readAllStandardOutput();
    r.cpu_per_s = (cpu_seconds(RUSAGE_CHILDREN) - cpu0) / seconds;
    static const QRegularExpression drop_re("drop_frames=(\\d+)");
    auto it = drop_re.globalMatch(QString::fromLatin1(progress));
    while (it.hasNext()) r.dropped = it.next().captured(1).toInt();
    static const QRegularExpression dup_re("dup_frames=(\\d+)");
    it = dup_re.globalMatch(QString::fromLatin1(progress));
    while (it.hasNext()) r.lagged = it.next().captured(1).toInt();
    r.file_s = probe_duration(file, &r.frames);
    r.encoder = x264_settings(file);
    return r;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The value after `name`, or `fallback`.
    auto option = [&args](const char* name, const QString& fallback) {
        const int at = args.indexOf(name);
        return at > 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    const double seconds = option("--seconds", "20").toDouble();
    const QString content = option("--content", "both");
    const int busy = option("--busy", "0").toInt();
    const QString road = option("--road", "both");
    const bool engine_only = args.contains("--engine-only");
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
    wait_ms(500);

    std::printf("1920x1080 at 30 fps for %.0f s (lagged: engine frames rendered late; x11grab duplicated)%s\n",
                seconds, busy ? qPrintable(QString(", %1 busy processes").arg(busy)) : "");
    std::vector<std::unique_ptr<QProcess>> load;
    for (int i = 0; i < busy; ++i) {
        load.push_back(std::make_unique<QProcess>());
        load.back()->start("sh", {"-c", "while :; do :; done"});
    }
    QStringList contents;
    if (content != "moving") contents << "still";
    if (content != "still") contents << "moving";
    for (const QString& kind : contents) {
        // The moving picture is drawn by a process of its own; its CPU counts on neither side.
        QProcess picture;
        if (kind == "moving") {
            const QString ffplay = QStandardPaths::findExecutable("ffplay");
            if (ffplay.isEmpty()) {
                std::printf("%s: no ffplay to draw a moving picture\n", qPrintable(kind));
                continue;
            }
            picture.start(ffplay, {"-v", "quiet", "-nostats", "-an", "-fs", "-f", "lavfi", "-i",
                                   "testsrc2=size=1920x1080:rate=30"});
            picture.waitForStarted();
            wait_ms(1500);
        }
        result feed, renderer;
        if (road != "renderer") feed = record_engine(dir.filePath(kind + "-feed.mp4"), seconds, true);
        if (road != "feed") renderer = record_engine(dir.filePath(kind + "-renderer.mp4"), seconds, false);
        const result grab =
            engine_only ? result{} : record_reference(dir.filePath(kind + "-x11grab.mp4"), seconds);
        if (picture.state() != QProcess::NotRunning) {
            picture.kill();
            picture.waitForFinished(5000);
        }
        std::printf("%s screen:\n", qPrintable(kind));
        if (road != "renderer") print("feed", feed, seconds);
        if (road != "feed") print("renderer", renderer, seconds);
        if (engine_only) continue;
        print("x11grab", grab, seconds);
        for (auto [name, r] : {std::pair{"feed", &feed}, std::pair{"renderer", &renderer}})
            if (r->cpu_per_s > 0)
                std::printf("  cpu ratio %s/x11grab %.2f (goal <= 1.5, then <= 1.0)\n", name,
                            grab.cpu_per_s > 0 ? r->cpu_per_s / grab.cpu_per_s : 0.0);
    }
    for (auto& p : load) {
        p->kill();
        p->waitForFinished();
    }
    std::printf("goals: no dropped or lagged frames, file as long as recorded, start <= 300 ms, stop <= 1000 ms\n");
    std::fflush(stdout);
    m->uninit();
    return 0;
}
