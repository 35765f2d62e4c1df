// Records through the engine and with ffmpeg's x11grab at the engine's own
// x264 settings, side by side: the screen (the screen feed the program records
// with, and the engine's renderer), the webcam alone (its own frames, and the
// renderer; a lavfi camera at 1280x720), a window of another program half
// under one of ours (its own picture), on a still screen and on a moving
// full-screen test picture. Rounds interleave the sides (each round starts
// with the next side) and every side records the system sound, so no side
// pays for what another does not; each side runs alone with only its own
// sources alive (the camera, the window and its cover, the moving screen
// picture are there only while the side that records them runs). Printed per side: median and spread (min to
// max) over the rounds of CPU seconds per recorded second, dropped and lagged
// frames, the file's length against the time recorded, start and stop latency
// and bit rate, and the PSNR of the file against the side's own moving source
// (the screen's picture, the camera's, the window's) and how many of its
// frames the file shows; x11grab records
// twice, as bare ffmpeg does (BT.601, untagged) and with the engine's BT.709;
// then the ratios of each round's pairs; and, with --idle, the
// engine's cost and memory while nothing records. With --busy N, N busy
// processes load the machine meanwhile. Needs a display and PulseAudio
// (scripts/testenv); a large screen (REKORA_SCREEN=3840x2160x24
// scripts/with-desktop jwm ...) with --region 1920x1080 measures a region of
// it at its top left, the moving picture drawn over the region alone.
//   bench_capture_engine [--seconds N] [--rounds N] [--content still|moving|both] [--busy N]
//                        [--road screen|webcam|window|all] [--region WxH] [--idle S] [--engine-only]
//                        [--only side,side...]
//   bench_capture_engine --psnr-of FILE   (a recording of the full-screen moving picture)
// BENCH_KEEP=1 keeps the recordings; BENCH_PSNR_LOG=1 prints each frame's match and PSNR.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <set>
#include <memory>
#include <vector>

#include <obs.h>

#include "camera_capture.h"
#include "obs_manage.h"
#include "obs_record_handle.h"
#include "picture_feed.h"
#include "record_config.h"
#include "testkit/tied_process.h"

namespace {

double cpu_seconds(int who) {
    rusage u = {};
    getrusage(who, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Page faults so far (memory the kernel had to hand out: buffers allocated and freed per frame show here).
double page_faults(int who) {
    rusage u = {};
    getrusage(who, &u);
    return double(u.ru_minflt + u.ru_majflt);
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

// The file's length; its video's frames and bit rate (kbit/s).
double probe_duration(const QString& file, int* frames, double* kbps) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/ffprobe",
            {"-v", "quiet", "-count_packets", "-select_streams", "v:0", "-show_entries",
             "stream=nb_read_packets,bit_rate:format=duration", "-of", "json", file});
    p.waitForFinished(60000);
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QJsonObject video = o.value("streams").toArray().at(0).toObject();
    *frames = video.value("nb_read_packets").toString().toInt();
    *kbps = video.value("bit_rate").toString().toDouble() / 1000;
    return o.value("format").toObject().value("duration").toString().toDouble();
}

// The size of the file's picture.
QSize video_size(const QString& file) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/ffprobe",
            {"-v", "quiet", "-select_streams", "v:0", "-show_entries", "stream=width,height", "-of", "csv=p=0", file});
    p.waitForFinished(30000);
    const QStringList wh = QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(',');
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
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

QString shell_quoted(const QString& program, const QStringList& args) {
    QStringList words{program};
    for (QString a : args) words << "'" + a.replace("'", "'\\''") + "'";
    return words.join(' ');
}

// Raw frames that an ffmpeg run writes to its output, one at a time.
class raw_video {
public:
    raw_video(const QStringList& args, size_t frame_bytes) : m_bytes(frame_bytes) {
        QStringList all = {"-v", "error", "-nostdin"};
        all << args << "-f" << "rawvideo" << "-";
        m_pipe = popen(qPrintable(shell_quoted(QCoreApplication::applicationDirPath() + "/ffmpeg", all)), "r");
    }
    ~raw_video() {
        if (m_pipe) pclose(m_pipe);
    }
    bool next(std::vector<uint8_t>& frame) {
        frame.resize(m_bytes);
        return m_pipe && std::fread(frame.data(), 1, m_bytes, m_pipe) == m_bytes;
    }

private:
    FILE* m_pipe = nullptr;
    size_t m_bytes;
};

// The colour matrix a file's video says it was written with, as swscale names it;
// a file that says none was written with swscale's own default, BT.601.
QString colour_matrix(const QString& file) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/ffprobe",
            {"-v", "quiet", "-select_streams", "v:0", "-show_entries", "stream=color_space", "-of", "csv=p=0", file});
    p.waitForFinished(30000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed() == "bt709" ? "bt709" : "bt601";
}

// PSNR (dB; of the luma, and of all three planes weighted by size) of a
// recording of a generated picture against that picture: each recorded frame against the source frame it shows, found
// by content on small grey copies (the first among the source's first `lead`
// frames, each next one at or shortly after the one before), so neither side's
// timing is taken for its quality. The recording's frames are read as they
// are in the file, none repeated or left out for their times. Zeros when
// nothing matched.
struct likeness {
    double y = 0, yuv = 0;
    int distinct = 0;  // source frames the recording shows
};

likeness psnr_against_source(const QString& file, const QString& source, QSize size, int lead) {
    const int sw = 240, sh = 136;
    const QString small = QString("scale=%1:%2:flags=area,format=gray").arg(sw).arg(sh);
    std::vector<std::vector<uint8_t>> wanted;
    {
        raw_video rec({"-i", file, "-vf", small, "-fps_mode", "passthrough"}, size_t(sw) * sh);
        std::vector<uint8_t> f;
        while (rec.next(f)) wanted.push_back(f);
    }
    if (wanted.empty()) return {};
    std::vector<std::vector<uint8_t>> shown;
    {
        raw_video src({"-f", "lavfi", "-i", source + "," + small, "-frames:v", QString::number(lead + wanted.size() + 90)},
                      size_t(sw) * sh);
        std::vector<uint8_t> f;
        while (src.next(f)) shown.push_back(f);
    }
    auto distance = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        uint64_t d = 0;
        for (size_t i = 0; i < a.size(); ++i) d += uint64_t(std::abs(int(a[i]) - int(b[i])));
        return d;
    };
    std::vector<size_t> match;
    size_t from = 0, to = std::min<size_t>(size_t(lead), shown.size());
    for (const auto& w : wanted) {
        size_t best = from;
        uint64_t best_d = UINT64_MAX;
        for (size_t i = from; i < to; ++i)
            if (const uint64_t d = distance(w, shown[i]); d < best_d) best_d = d, best = i;
        match.push_back(best);
        from = best;
        // A busy machine may show or record no new picture for seconds.
        to = std::min(shown.size(), best + 150);
    }
    // The same frames at full size as 4:2:0 planes, the source converted by
    // swscale with the file's own matrix: what neither side's colour
    // subsampling can reach is left out, what its encoder and conversion lose stays in.
    const size_t luma = size_t(size.width()) * size_t(size.height()), bytes = luma * 3 / 2;
    raw_video rec({"-i", file, "-pix_fmt", "yuv420p", "-fps_mode", "passthrough"}, bytes);
    raw_video src({"-f", "lavfi", "-i",
                   source + QString(",scale=out_color_matrix=%1:out_range=tv,format=yuv420p").arg(colour_matrix(file)),
                   "-frames:v", QString::number(match.back() + 1)},
                  bytes);
    std::vector<uint8_t> a, b;
    size_t at = 0;
    if (!src.next(b)) return {};
    double sse_y = 0, sse = 0;
    size_t compared = 0;
    for (size_t m : match) {
        if (!rec.next(a)) break;
        while (at < m && src.next(b)) ++at;
        uint64_t e_y = 0, e_c = 0;
        for (size_t i = 0; i < luma; ++i) e_y += uint64_t((int(a[i]) - int(b[i])) * (int(a[i]) - int(b[i])));
        for (size_t i = luma; i < bytes; ++i) e_c += uint64_t((int(a[i]) - int(b[i])) * (int(a[i]) - int(b[i])));
        sse_y += double(e_y);
        sse += double(e_y + e_c);
        ++compared;
        if (qEnvironmentVariableIsSet("BENCH_PSNR_LOG"))
            std::fprintf(stderr, "frame %zu source %zu psnr y %.2f\n", compared - 1, m,
                         10 * std::log10(255.0 * 255.0 * double(luma) / std::max<double>(double(e_y), 1)));
    }
    if (!compared || sse_y <= 0) return {};
    return {10 * std::log10(255.0 * 255.0 * double(luma) * double(compared) / sse_y),
            10 * std::log10(255.0 * 255.0 * double(bytes) * double(compared) / sse),
            int(std::set<size_t>(match.begin(), match.end()).size())};
}

struct result {
    double faults = 0;  // page faults of the recording
    double start_ms = 0, stop_ms = 0, finish_ms = 0, cpu_per_s = 0, file_s = 0, wall_s = 0, kbps = 0, psnr_y = 0, psnr = 0;
    int distinct = 0;
    int frames = 0, dropped = 0, lagged = 0;
    picture_feed::timing feed;  // a feed's ticks, on the feed sides
    QString encoder;
};

// "median (min-max)" of one figure over the rounds.
QString spread(std::vector<double> v, const char* format = "%.3f") {
    if (v.empty()) return "-";
    std::sort(v.begin(), v.end());
    const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    auto text = [format](double x) { return QString::asprintf(format, x); };
    return QString("%1 (%2-%3)").arg(text(median), text(v.front()), text(v.back()));
}

template <typename F>
QString over(const std::vector<result>& rounds, F figure, const char* format = "%.3f") {
    std::vector<double> v;
    for (const result& r : rounds) v.push_back(double(figure(r)));
    return spread(v, format);
}

void print(const QString& name, const std::vector<result>& r) {
    std::printf("  %-15s cpu %s s/s (%s ms, %s page faults a frame)  dropped %s  lagged %s  frames %s  file-recorded %s s  start %s ms  "
                "stop %s ms  video %s kbit/s  psnr y %s yuv %s dB  distinct %s\n",
                qPrintable(name), qPrintable(over(r, [](const result& x) { return x.cpu_per_s; })),
                // The recording's CPU over the frames its file has.
                qPrintable(over(r, [](const result& x) {
                    return x.frames ? x.cpu_per_s * x.wall_s * 1000 / x.frames : 0.0;
                }, "%.1f")),
                qPrintable(over(r, [](const result& x) { return x.frames ? x.faults / x.frames : 0.0; }, "%.0f")),
                qPrintable(over(r, [](const result& x) { return x.dropped; }, "%.0f")),
                qPrintable(over(r, [](const result& x) { return x.lagged; }, "%.0f")),
                qPrintable(over(r, [](const result& x) { return x.frames; }, "%.0f")),
                qPrintable(over(r, [](const result& x) { return x.file_s - x.wall_s; }, "%+.2f")),
                qPrintable(over(r, [](const result& x) { return x.start_ms; }, "%.0f")),
                qPrintable(over(r, [](const result& x) { return x.stop_ms; }, "%.0f")),
                qPrintable(over(r, [](const result& x) { return x.kbps; }, "%.0f")),
                qPrintable(over(r, [](const result& x) { return x.psnr_y; }, "%.2f")),
                qPrintable(over(r, [](const result& x) { return x.psnr; }, "%.2f")),
                qPrintable(over(r, [](const result& x) { return x.distinct; }, "%.0f")));
    if (!r.empty() && r.front().feed.ticks)
        std::printf("  %-15s feed ticks: woke a frame late %s (worst %s ms), picture took a frame time %s (worst %s "
                    "ms), encoder behind %s\n",
                    "", qPrintable(over(r, [](const result& x) { return x.feed.late_wakes; }, "%.0f")),
                    qPrintable(over(r, [](const result& x) { return x.feed.worst_wake_ms; }, "%.0f")),
                    qPrintable(over(r, [](const result& x) { return x.feed.slow_pictures; }, "%.0f")),
                    qPrintable(over(r, [](const result& x) { return x.feed.worst_picture_ms; }, "%.0f")),
                    qPrintable(over(r, [](const result& x) { return x.feed.skipped; }, "%.0f")));
    if (!r.empty()) std::printf("  %-15s x264: %s\n", "", qPrintable(r.front().encoder));
}

// Each round's ratio a/b of one figure, as median and spread.
template <typename F>
QString ratio(const std::vector<result>& a, const std::vector<result>& b, F figure) {
    std::vector<double> v;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (figure(b[i]) > 0) v.push_back(figure(a[i]) / figure(b[i]));
    return spread(v, "%.2f");
}

// Each round's difference a-b of one figure, as median and spread.
template <typename F>
QString difference(const std::vector<result>& a, const std::vector<result>& b, F figure) {
    std::vector<double> v;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) v.push_back(figure(a[i]) - figure(b[i]));
    return spread(v, "%+.2f");
}

// `feed`: the screen straight from the X server as the program records it;
// otherwise through the engine's renderer.
result record_engine(const QString& file, double seconds, bool feed) {
    result r;
    obs_manage* m = obs_manage::instance();
    obs_record_handle handle(record_options::from_config());
    const uint32_t lagged_before = obs_get_lagged_frames();
    const double cpu0 = cpu_seconds(RUSAGE_SELF), faults0 = page_faults(RUSAGE_SELF);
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
    if (picture_feed* f = m->current_feed()) {
        r.lagged += int(f->lagged_frames());
        r.feed = f->tick_timing();
        // Frames the encoder was too far behind to take: the feed's video repeated its last one.
        r.dropped += int(r.feed.skipped);
    }
    m->end_picture_feed();
    r.cpu_per_s = (cpu_seconds(RUSAGE_SELF) - cpu0) / seconds;
    r.faults = page_faults(RUSAGE_SELF) - faults0;
    obs_output_release(out);
    r.file_s = probe_duration(file, &r.frames, &r.kbps);
    r.encoder = x264_settings(file);
    return r;
}

// The engine's settings for 1080p (quality table, what the wrapper adds on
// this OS, and what the file output sets itself: preset veryfast, NV12 input,
// a key frame a second).
// `bt709`: converted with the matrix and range the engine's files carry
// (and saying so); otherwise with swscale's default, BT.601, and untagged.
QStringList reference_encoder_args(bool bt709) {
    QStringList args = {"-c:v", "libx264", "-preset", "veryfast", "-profile:v", "high", "-bf", "0", "-crf", "20",
                        "-threads", "4", "-g", "30"};
    if (!bt709) return args << "-pix_fmt" << "nv12";
    return args << "-vf" << "scale=out_color_matrix=bt709:out_range=tv,format=nv12" << "-colorspace" << "bt709"
                << "-color_primaries" << "bt709" << "-color_trc" << "bt709" << "-color_range" << "tv";
}

result record_reference(const QString& file, double seconds, QRect area, bool bt709) {
    result r;
    testkit::tied_process ff;  // never recording on after the benchmark
    const double cpu0 = cpu_seconds(RUSAGE_CHILDREN), faults0 = page_faults(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    QStringList args = {"-nostdin", "-y", "-v", "error", "-progress", "pipe:1", "-f", "x11grab", "-framerate", "30",
                        "-video_size", QString("%1x%2").arg(area.width()).arg(area.height()), "-draw_mouse", "1",
                        "-i", QString("%1+%2,%3").arg(qEnvironmentVariable("DISPLAY")).arg(area.x()).arg(area.y()),
                        // The system sound, as the engine's side records it.
                        "-f", "pulse", "-i", "default"};
    args << reference_encoder_args(bt709) << "-c:a" << "aac" << "-b:a" << "128k" << "-movflags" << "faststart" << file;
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
    r.faults = page_faults(RUSAGE_CHILDREN) - faults0;
    static const QRegularExpression drop_re("drop_frames=(\\d+)");
    auto it = drop_re.globalMatch(QString::fromLatin1(progress));
    while (it.hasNext()) r.dropped = it.next().captured(1).toInt();
    static const QRegularExpression dup_re("dup_frames=(\\d+)");
    it = dup_re.globalMatch(QString::fromLatin1(progress));
    while (it.hasNext()) r.lagged = it.next().captured(1).toInt();
    r.file_s = probe_duration(file, &r.frames, &r.kbps);
    r.encoder = x264_settings(file);
    return r;
}

// CPU seconds per second and resident memory (MB) of this process over `seconds` of waiting.
std::pair<double, double> idle_cost(double seconds) {
    const double cpu0 = cpu_seconds(RUSAGE_SELF);
    QElapsedTimer clock;
    clock.start();
    wait_ms(int(seconds * 1000));
    const double cpu = (cpu_seconds(RUSAGE_SELF) - cpu0) / (clock.nsecsElapsed() / 1e9);
    QFile status("/proc/self/status");
    double rss = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) rss = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return {cpu, rss};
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
    const double seconds = option("--seconds", "10").toDouble();
    const int rounds = std::max(1, option("--rounds", "3").toInt());
    const QString content = option("--content", "both");
    const int busy = option("--busy", "0").toInt();
    const QString road = option("--road", "all");
    const double idle_seconds = option("--idle", "0").toDouble();
    const bool engine_only = args.contains("--engine-only");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_capture_engine needs an X display\n");
        return 2;
    }
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("BENCH_KEEP"));
    if (!dir.autoRemove()) std::printf("recordings kept in %s\n", qPrintable(dir.path()));
    if (const QString file = option("--psnr-of", ""); !file.isEmpty()) {
        const QRect root = QApplication::primaryScreen()->geometry();
        const likeness l = psnr_against_source(
            file, QString("testsrc2=size=%1x%2:rate=30,format=bgra").arg(root.width()).arg(root.height()),
            root.size(), 600);
        std::printf("psnr y %.2f yuv %.2f dB, %d source frames shown\n", l.y, l.yuv, l.distinct);
        return 0;
    }
    record_config::instance()->video_fps = "30fps";
    record_config::instance()->video_format = "MP4";

    obs_manage* m = obs_manage::instance();
    m->init();
    const QRect root = QApplication::primaryScreen()->geometry();
    QRect area = root;
    const QStringList region = option("--region", "").split('x');
    if (region.size() == 2) area = QRect(QPoint(0, 0), QSize(region[0].toInt(), region[1].toInt()));
    // The engine's cost while nothing records: alone, with the system sound
    // open (as the screen page's card has it), and with the screen source too.
    auto idle = [&](const char* what) {
        std::vector<double> cpu, rss;
        for (int i = 0; i < rounds; ++i) {
            const auto [c, r] = idle_cost(idle_seconds);
            cpu.push_back(c);
            rss.push_back(r);
        }
        std::printf("  %-28s cpu %s s/s (goal <= 0.01)  resident %s MB  engine renders: %s\n", what,
                    qPrintable(spread(cpu, "%.4f")), qPrintable(spread(rss, "%.0f")),
                    m->engine_renders() ? "yes" : "no");
    };
    if (idle_seconds > 0) {
        std::printf("idle, nothing recording, %d rounds of %.0f s:\n", rounds, idle_seconds);
        wait_ms(1000);
        idle("the engine alone");
    }
    // The system sound on every side.
    m->change_speaker("default");
    m->set_speaker_volume(4096);
    wait_ms(2200);  // PulseAudio's first delivery
    if (idle_seconds > 0) {
        idle("with the system sound");
        m->open_monitor(0, 0, area);
        idle("with the screen source too");
        m->close_monitor();
    }

    std::vector<std::unique_ptr<testkit::tied_process>> load;
    for (int i = 0; i < busy; ++i) {
        load.push_back(std::make_unique<testkit::tied_process>());
        load.back()->start("sh", {"-c", "while :; do :; done"});
    }

    // The webcam: a lavfi camera at a camera's pace, read by the program's own
    // capture, its frames into the engine. It runs only while a webcam side
    // records: its decoding is that side's cost and no other's.
    const QString camera_picture = "testsrc2=size=1280x720:rate=30";
    const bool with_webcam = road == "all" || road == "webcam";
    const bool with_screen = road == "all" || road == "screen";
    std::unique_ptr<camera_capture> camera;
    QElapsedTimer camera_since;
    auto open_bench_camera = [&] {
        camera = std::make_unique<camera_capture>();
        // RGBA as the engine takes it: the file is measured against the picture itself.
        camera->set_input_device("lavfi", camera_picture + ",format=rgba,realtime");
        camera->register_video_cb([m](unsigned char* data, int w, int h) { m->camera_data_callback(data, w, h); });
        camera->open("bench camera", "1280x720", 30);
        camera_since.start();
    };
    auto close_bench_camera = [&] {
        if (camera) camera->close();
        camera.reset();
    };
    if (with_webcam) {
        open_bench_camera();
        std::vector<double> decode;
        for (int i = 0; i < rounds; ++i) decode.push_back(idle_cost(3).first);
        close_bench_camera();
        std::printf("the camera's own decode (1280x720, 30 fps, nothing recording): %s CPU-s/s\n",
                    qPrintable(spread(decode)));
    }

    struct side {
        QString name;
        std::function<result(const QString&)> run;
        std::vector<result> results;
        bool screen = false;  // records the screen: the moving picture is its source
    };
    auto screen_side = [&](bool feed) {
        return [&, feed](const QString& file) {
            m->close_camera();
            m->open_monitor(0, 0, area);
            wait_ms(300);
            return record_engine(file, seconds, feed);
        };
    };
    // A side's own moving source, started `since` ago: the file's PSNR against it.
    auto against = [](result& r, const QString& file, const QString& source, const QElapsedTimer& since) {
        const likeness l = psnr_against_source(file, source + ",format=bgra", video_size(file),
                                               int(since.elapsed() * 30 / 1000) + 30);
        r.psnr_y = l.y;
        r.psnr = l.yuv;
        r.distinct = l.distinct;
    };
    auto webcam_side = [&](bool feed) {
        return [&, feed](const QString& file) {
            m->close_monitor();
            open_bench_camera();
            // The engine's own capture of the named camera finds none; the bench's feeds the frames.
            m->open_camera("bench camera", "1280x720", 30);
            wait_ms(300);
            result r = record_engine(file, seconds, feed);
            m->close_camera();
            close_bench_camera();
            // The canvas is the camera's size: its frames as they are.
            against(r, file, camera_picture, camera_since);
            return r;
        };
    };
    // A window of another program, recorded from its own picture while ours
    // covers half of it; both are on the screen only while this side records.
    const QString ffplay = QStandardPaths::findExecutable("ffplay");
    const bool with_window = (road == "all" || road == "window") && !ffplay.isEmpty();
    const QString window_picture = "testsrc2=size=1280x720:rate=30";
    auto window_side = [&](const QString& file) {
        m->close_monitor();
        m->close_camera();
        testkit::tied_process window_player;
        // In 32-bit pixels, so the player shows the picture as it is (no YUV of its own on the way).
        window_player.start(ffplay, {"-v", "quiet", "-an", "-noborder", "-left", "0", "-top", "0", "-window_title",
                                     "bench_window", "-f", "lavfi", "-i", window_picture + ",format=bgra"});
        window_player.waitForStarted(5000);
        QElapsedTimer since;
        since.start();
        QString window_id;
        for (int i = 0; i < 50 && window_id.isEmpty(); ++i) {
            wait_ms(100);
            QProcess search;
            search.start("xdotool", {"search", "--name", "^bench_window$"});
            search.waitForFinished(5000);
            window_id = QString::fromUtf8(search.readAllStandardOutput()).trimmed().section('\n', 0, 0);
        }
        result r;
        if (!window_id.isEmpty()) {
            QWidget cover;
            cover.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
            cover.setGeometry(0, 0, 640, 720);
            cover.show();
            m->reset_window_source();
            m->open_window("bench_window", window_id.toInt(), true);
            const QSize size = m->window_picture_size();
            m->reset_video(size.width(), size.height());
            wait_ms(300);
            r = record_engine(file, seconds, true);
            m->close_window();
            against(r, file, window_picture, since);
        } else {
            std::printf("  the window to record did not show\n");
        }
        window_player.kill();
        window_player.waitForFinished(5000);
        return r;
    };
    std::vector<side> sides;
    if (with_window) sides.push_back({"window feed", window_side, {}});
    if (with_screen) {
        sides.push_back({"screen feed", screen_side(true), {}, true});
        sides.push_back({"screen renderer", screen_side(false), {}, true});
    }
    if (with_webcam) {
        sides.push_back({"webcam feed", webcam_side(true), {}});
        sides.push_back({"webcam renderer", webcam_side(false), {}});
    }
    if (!engine_only && with_screen) {
        sides.push_back(
            {"x11grab", [&](const QString& file) { return record_reference(file, seconds, area, false); }, {}, true});
        sides.push_back(
            {"x11grab bt709", [&](const QString& file) { return record_reference(file, seconds, area, true); }, {}, true});
    }

    if (const QStringList only = option("--only", "").split(',', Qt::SkipEmptyParts); !only.isEmpty())
        sides.erase(std::remove_if(sides.begin(), sides.end(), [&](const side& s) { return !only.contains(s.name); }),
                    sides.end());
    std::printf("%dx%d of a %dx%d screen at 30 fps, %.0f s a recording, %d rounds, sides interleaved, system sound on "
                "every side (lagged: engine frames late; x11grab duplicated)%s\n",
                area.width(), area.height(), root.width(), root.height(), seconds, rounds,
                busy ? qPrintable(QString(", %1 busy processes").arg(busy)) : "");
    QStringList contents;
    if (content != "moving") contents << "still";
    if (content != "still") contents << "moving";
    // The moving picture, drawn by a process of its own (its CPU counts on no
    // side) over exactly the recorded area (the whole screen, or the region:
    // a region carries the whole moving picture at its size, as a screen of
    // that size would), started again for each recording, so the recording
    // shows its first seconds.
    const QString recorded_source =
        QString("testsrc2=size=%1x%2:rate=30,format=bgra").arg(area.width()).arg(area.height());
    QStringList picture_args = {"-v", "quiet", "-nostats", "-an"};
    if (area == root)
        picture_args << "-fs";
    else
        picture_args << "-noborder" << "-alwaysontop" << "-left" << QString::number(area.x()) << "-top"
                     << QString::number(area.y());
    picture_args << "-f" << "lavfi" << "-i" << recorded_source;
    for (const QString& kind : contents) {
        if (kind == "moving" && ffplay.isEmpty()) {
            std::printf("%s: no ffplay to draw a moving picture\n", qPrintable(kind));
            continue;
        }
        for (side& s : sides) s.results.clear();
        for (int round = 0; round < rounds; ++round)
            for (size_t i = 0; i < sides.size(); ++i) {
                side& s = sides[(i + size_t(round)) % sides.size()];
                testkit::tied_process picture;
                QElapsedTimer shown;
                // Only the screen's sides record the screen: the others have sources of their own.
                if (kind == "moving" && s.screen) {
                    picture.start(ffplay, picture_args);
                    picture.waitForStarted();
                    shown.start();
                    wait_ms(1500);
                }
                const QString file =
                    dir.filePath(QString("%1-%2-%3.mp4").arg(kind, s.name).arg(round).replace(' ', '-'));
                result r = s.run(file);
                if (picture.state() != QProcess::NotRunning) {
                    // The recording began before the picture had shown this many frames.
                    const int lead = int(shown.elapsed() * 30 / 1000) + 30;
                    picture.kill();
                    picture.waitForFinished(5000);
                    const likeness l = psnr_against_source(file, recorded_source, area.size(), lead);
                    r.psnr_y = l.y;
                    r.psnr = l.yuv;
                    r.distinct = l.distinct;
                }
                s.results.push_back(r);
            }
        std::printf("%s screen:\n", qPrintable(kind));
        for (const side& s : sides) print(s.name, s.results);
        auto find = [&](const char* name) -> const std::vector<result>* {
            for (const side& s : sides)
                if (s.name == name) return &s.results;
            return nullptr;
        };
        auto cpu = [](const result& r) { return r.cpu_per_s; };
        auto kbps = [](const result& r) { return r.kbps; };
        auto psnr = [](const result& r) { return r.psnr; };
        auto psnr_y = [](const result& r) { return r.psnr_y; };
        for (const char* peer : {"x11grab", "x11grab bt709"})
            for (const char* name : {"screen feed", "screen renderer"})
                if (const auto* r = find(name), *grab = find(peer); r && grab)
                    std::printf("  %s/%s: cpu %s, bit rate %s%s\n", name, peer, qPrintable(ratio(*r, *grab, cpu)),
                                qPrintable(ratio(*r, *grab, kbps)),
                                kind == "moving" ? qPrintable(", psnr minus the peer's: y " + difference(*r, *grab, psnr_y) +
                                                              " yuv " + difference(*r, *grab, psnr) + " dB")
                                                 : "");
        if (const auto* w = find("webcam feed"))
            if (const auto* r = find("webcam renderer"))
                std::printf("  webcam feed/webcam renderer: cpu %s\n", qPrintable(ratio(*w, *r, cpu)));
        if (const auto* w = find("webcam feed"))
            if (const auto* f = find("screen feed"))
                std::printf("  webcam feed/screen feed: cpu %s (goal <= 1.2 plus the camera's decode)\n",
                            qPrintable(ratio(*w, *f, cpu)));
        if (const auto* w = find("window feed"))
            if (const auto* f = find("screen feed"))
                std::printf("  window feed (1280x720)/screen feed: cpu %s\n", qPrintable(ratio(*w, *f, cpu)));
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
