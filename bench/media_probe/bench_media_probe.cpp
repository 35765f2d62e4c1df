// Times MediaProbe::run against the bare ffprobe command on the same clip.
// The wrapper (nice, process set-up, JSON parsing) should add only a few ms.
//
//   bench_media_probe [runs]   (default 40)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "media_probe.h"

namespace {
// Makes one short clip, then probes it in pairs, first with a plain ffprobe process and then
// through MediaProbe, and compares the medians of the two sides. Both timing functions return
// milliseconds, or -1 on failure, and one failure ends the whole run. The exit code is 1 when
// something could not run and 2 when the added time is over the budget, so a script can tell the
// two apart.
constexpr double kBudgetMs = 5.0;

QString tool(const char* name) {
    return QCoreApplication::applicationDirPath() + "/" + name;
}

bool makeClip(const QString& path) {
    QProcess p;
    p.start(tool("ffmpeg"), {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i",
                             "testsrc2=size=640x360:rate=25:duration=3", "-f", "lavfi", "-i",
                             "sine=frequency=440:duration=3", "-pix_fmt", "yuv420p", "-shortest", path});
    // waitForFinished is also false on a timeout or a failed start, and an exit code means
    // something only after a normal exit.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double bareRun(const QString& clip) {
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(tool("ffprobe"), {"-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", "-i", clip});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return -1;
    // Fetching the output stays inside the timed span; parsing it does not, so parsing counts
    // towards the wrapper's overhead.
    p.readAllStandardOutput();
    return t.nsecsElapsed() / 1e6;
}

double wrappedRun(const QString& clip) {
    QElapsedTimer t;
    t.start();
    MediaProbe probe;
    // 640 is the width makeClip asks for, so changing the clip's size means changing this check
    // too.
    if (!probe.run(clip, 10000) || probe.videoWidth() != 640)
        return -1;
    return t.nsecsElapsed() / 1e6;
}

// Sorts its own copy and needs at least one value. An even count takes the upper middle one: of 40
// values, index 20, the 21st smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 3.
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 40;
    QLoggingCategory::setFilterRules("default.debug=false");

    QTemporaryDir dir;
    const QString clip = dir.filePath("bench.mp4");
    if (!dir.isValid() || !makeClip(clip)) {
        std::fprintf(stderr, "could not make the clip with %s\n", qPrintable(tool("ffmpeg")));
        return 1;
    }

    std::vector<double> bare, wrapped;
    // Interleaved, so drift in machine load hits both sides alike; one warm-up each.
    for (int i = 0; i <= runs; ++i) {
        const double b = bareRun(clip);
        const double w = wrappedRun(clip);
        if (b < 0 || w < 0) {
            std::fprintf(stderr, "a probe run failed\n");
            return 1;
        }
        // Pass 0 is the warm-up: 40 runs make 41 passes, of which 40 are kept.
        if (i > 0) {
            bare.push_back(b);
            wrapped.push_back(w);
        }
    }
    const double mb = median(bare);
    const double mw = median(wrapped);
    std::printf("runs            %d\n", runs);
    std::printf("bare ffprobe    %.2f ms (median)\n", mb);
    std::printf("MediaProbe::run %.2f ms (median)\n", mw);
    std::printf("ratio           %.3f\n", mw / mb);
    std::printf("overhead        %.2f ms (budget %.1f ms): %s\n", mw - mb, kBudgetMs,
                mw - mb <= kBudgetMs ? "ok" : "OVER");
    return mw - mb <= kBudgetMs ? 0 : 2;
}
