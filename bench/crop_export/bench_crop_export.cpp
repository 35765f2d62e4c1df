// A trim-and-crop export of a 60-s 1080p clip through the export, against the
// bare ffmpeg run with the same arguments. Goal: at most 1.1 times its time.
//
//   bench_crop_export [seconds]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "crop_export.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 60;
    QTemporaryDir tmp(QDir::tempPath() + "/bench-crop-XXXXXX");
    const QString ffmpeg = crop_export::ffmpeg_program();
    const QString source = tmp.path() + "/source.mp4";
    QProcess make;
    make.start(ffmpeg, {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i",
                        QString("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds), "-f", "lavfi", "-i",
                        QString("sine=frequency=440:duration=%1").arg(seconds), "-c:v", "libx264", "-preset",
                        "ultrafast", "-c:a", "aac", "-shortest", source});
    if (!make.waitForFinished(-1) || make.exitCode() != 0) {
        std::fprintf(stderr, "cannot make the clip\n");
        return 1;
    }
    crop_export_request request{source, tmp.path() + "/ours.mp4", 5, seconds - 5, true,
                                QRect(240, 0, 1440, 1080)};
    const QStringList bare_args = [&]() {
        crop_export_request bare = request;
        bare.destination = tmp.path() + "/bare.mp4";
        return crop_export::arguments(bare);
    }();

    // Alternating runs, best of each: the machine is shared.
    qint64 bare_ms = -1, ours_ms = -1;
    for (int round = 0; round < 2; ++round) {
        QFile::remove(tmp.path() + "/bare.mp4");
        QFile::remove(request.destination);
        QElapsedTimer timer;
        timer.start();
        QProcess bare;
        bare.setStandardInputFile(QProcess::nullDevice());
        bare.start(ffmpeg, bare_args);
        bare.waitForFinished(-1);
        const qint64 b = timer.elapsed();
        crop_export job;
        timer.restart();
        crop_export_request req = request;
        const crop_export::result r = job.run(req);
        const qint64 o = timer.elapsed();
        if (r != crop_export::done || bare.exitCode() != 0) {
            std::fprintf(stderr, "an export failed\n");
            return 1;
        }
        bare_ms = bare_ms < 0 ? b : qMin(bare_ms, b);
        ours_ms = ours_ms < 0 ? o : qMin(ours_ms, o);
    }
    std::printf("%d-s 1080p clip, range %d..%d s, crop 1440x1080\n", seconds, request.start_s, request.end_s);
    std::printf("bare ffmpeg: %lld ms\n", bare_ms);
    std::printf("export:      %lld ms (%.2fx; goal <= 1.10x)\n", ours_ms, double(ours_ms) / qMax<qint64>(1, bare_ms));
    return 0;
}
