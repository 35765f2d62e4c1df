// A 5-s trim starting at 170 s of a 180-s 1080p clip, three sides run in turn
// for several rounds: the export as the program runs it, the fastest bare
// ffmpeg run (the seek before the input), and the same trim seeking after the
// input (which decodes the 170 s before the start). Goal: the export within
// 1.3 times the bare run.
//
//   bench_crop_export [rounds] [clip seconds] [start] [length]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "crop_export.h"

namespace {
struct side {
    const char* name;
    QVector<qint64> ms;
};

qint64 median(QVector<qint64> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

qint64 run_bare(const QString& ffmpeg, const QStringList& args) {
    QElapsedTimer timer;
    timer.start();
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(ffmpeg, args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return -1;
    return timer.elapsed();
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    const int seconds = argc > 2 ? QByteArray(argv[2]).toInt() : 180;
    const int start = argc > 3 ? QByteArray(argv[3]).toInt() : 170;
    const int length = argc > 4 ? QByteArray(argv[4]).toInt() : 5;
    QTemporaryDir tmp(QDir::tempPath() + "/bench-crop-XXXXXX");
    const QString ffmpeg = crop_export::ffmpeg_program();
    const QString source = tmp.path() + "/source.mp4";
    std::printf("making a %d-s 1080p30 clip with sound...\n", seconds);
    std::fflush(stdout);
    QProcess make;
    make.start(ffmpeg, {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i",
                        QString("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds), "-f", "lavfi", "-i",
                        QString("sine=frequency=440:duration=%1").arg(seconds), "-c:v", "libx264", "-preset",
                        "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", source});
    if (!make.waitForFinished(-1) || make.exitCode() != 0) {
        std::fprintf(stderr, "cannot make the clip\n");
        return 1;
    }
    const QString S = QString::number(start), D = QString::number(length);
    const QString bare_out = tmp.path() + "/bare.mp4", after_out = tmp.path() + "/after.mp4";
    const QStringList bare{"-nostdin", "-y", "-v", "error", "-ss", S, "-i", source, "-t", D, "-c:a", "copy", bare_out};
    const QStringList after{"-nostdin", "-y", "-v", "error", "-i", source, "-ss", S, "-t", D, "-c:a", "copy",
                            after_out};

    side ours{"export", {}}, fastest{"bare ffmpeg, seek before the input", {}},
        seek_after{"bare ffmpeg, seek after the input", {}};
    for (int round = 0; round < rounds; ++round) {
        // The sides take turns, so a busy moment of the shared machine falls on all of them.
        const QString target = tmp.path() + QString("/ours_%1.mp4").arg(round);
        crop_export job;
        crop_export_request request{source, target, start, start + length, false, QRect()};
        QElapsedTimer timer;
        timer.start();
        if (job.run(request) != crop_export::done) {
            std::fprintf(stderr, "the export failed\n");
            return 1;
        }
        ours.ms << timer.elapsed();
        fastest.ms << run_bare(ffmpeg, bare);
        seek_after.ms << run_bare(ffmpeg, after);
        if (fastest.ms.last() < 0 || seek_after.ms.last() < 0) {
            std::fprintf(stderr, "a bare run failed\n");
            return 1;
        }
        std::printf("round %d: export %lld ms, seek before %lld ms, seek after %lld ms\n", round + 1,
                    ours.ms.last(), fastest.ms.last(), seek_after.ms.last());
        std::fflush(stdout);
    }
    std::printf("%d-s 1080p clip, trim %d..%d s, %d rounds (median, min..max):\n", seconds, start, start + length,
                rounds);
    for (const side* s : {&ours, &fastest, &seek_after})
        std::printf("  %-36s %6lld ms  (%lld..%lld)\n", s->name, median(s->ms),
                    *std::min_element(s->ms.begin(), s->ms.end()), *std::max_element(s->ms.begin(), s->ms.end()));
    std::printf("export / fastest bare run: %.2fx (goal <= 1.30x); seek after the input: %.2fx\n",
                double(median(ours.ms)) / qMax<qint64>(1, median(fastest.ms)),
                double(median(seek_after.ms)) / qMax<qint64>(1, median(fastest.ms)));
    return 0;
}
