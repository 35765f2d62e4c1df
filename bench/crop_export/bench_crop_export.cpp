// A 5-s trim starting at 170 s of a 180-s 1080p clip, three sides run in turn
// for several rounds, each round starting with the next side: the export as
// the program runs it, the fastest bare ffmpeg run (the seek before the
// input), and the same trim seeking after the input (which decodes the 170 s before the start). Goal: the export within
// 1.3 times the bare run, taken as each round's ratio (median and spread).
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

// "median (min..max)" of per-round ratios.
QString ratio_spread(QVector<double> v) {
    std::sort(v.begin(), v.end());
    const double mid = v.size() % 2 ? v.at(v.size() / 2) : (v.at(v.size() / 2 - 1) + v.at(v.size() / 2)) / 2;
    return QString::asprintf("%.2fx (%.2f..%.2f)", mid, v.first(), v.last());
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
    QVector<double> ratios, after_ratios;
    for (int round = 0; round < rounds; ++round) {
        // The sides take turns and each round starts with the next one, so
        // neither a busy moment of the shared machine nor a warm cache from the
        // side before always falls on the same side.
        const QString target = tmp.path() + QString("/ours_%1.mp4").arg(round);
        auto run_export = [&]() -> qint64 {
            crop_export job;
            crop_export_request request{source, target, start, start + length, false, QRect()};
            QElapsedTimer timer;
            timer.start();
            return job.run(request) == crop_export::done ? timer.elapsed() : -1;
        };
        qint64 took[3] = {-1, -1, -1};
        for (int i = 0; i < 3; ++i) {
            switch ((i + round) % 3) {
                case 0: took[0] = run_export(); break;
                case 1: took[1] = run_bare(ffmpeg, bare); break;
                default: took[2] = run_bare(ffmpeg, after); break;
            }
        }
        if (took[0] < 0) {
            std::fprintf(stderr, "the export failed\n");
            return 1;
        }
        if (took[1] < 0 || took[2] < 0) {
            std::fprintf(stderr, "a bare run failed\n");
            return 1;
        }
        ours.ms << took[0];
        fastest.ms << took[1];
        seek_after.ms << took[2];
        ratios << double(took[0]) / qMax<qint64>(1, took[1]);
        after_ratios << double(took[2]) / qMax<qint64>(1, took[1]);
        static const char* const names[] = {"export", "seek before", "seek after"};
        std::printf("round %d (%s first): export %lld ms, seek before %lld ms, seek after %lld ms; export / seek "
                    "before %.2fx\n",
                    round + 1, names[round % 3], took[0], took[1], took[2], ratios.last());
        std::fflush(stdout);
    }
    std::printf("%d-s 1080p clip, trim %d..%d s, %d rounds (median, min..max):\n", seconds, start, start + length,
                rounds);
    for (const side* s : {&ours, &fastest, &seek_after})
        std::printf("  %-36s %6lld ms  (%lld..%lld)\n", s->name, median(s->ms),
                    *std::min_element(s->ms.begin(), s->ms.end()), *std::max_element(s->ms.begin(), s->ms.end()));
    std::printf("export / fastest bare run, each round's pair: %s (goal <= 1.30x); seek after the input: %s\n",
                qPrintable(ratio_spread(ratios)), qPrintable(ratio_spread(after_ratios)));
    return 0;
}
