// A process that records the screen and the system sound through the engine
// wrapper until it is killed, for the tests of what a crash leaves on disk.
//   engine_record_child <video format> <file>
//   engine_record_child sound:<sound format> <file>
// Prints "recording" once the engine's output is active. With a third argument
// N it stops by itself after N seconds and prints "stopped <ms> after <ms> of <ms>"
// (the stop's own time, then the time from the started output to the stop, and
// from the start's call to the stop: the output begins within the call); a fourth and
// fifth give the canvas size (640 x 360 otherwise); a sixth, "renderer", records the
// screen through the engine's renderer instead of the screen feed.
#include <QApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QTimer>

#include <cstdio>

#include "obs_manage.h"
#include "record_config.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: engine_record_child [sound:]<format> <file> [seconds [width height [renderer]]]\n");
        return 2;
    }
    record_config* config = record_config::instance();
    config->video_fps = "24fps";
    const QString format = QString::fromUtf8(argv[1]);
    const bool sound_only = format.startsWith("sound:");
    config->video_format = sound_only ? QString("MP4") : format;
    config->audio_format = sound_only ? format.mid(6) : QString("MP3");
    config->audi_sample_rate = "48000";
    const QString file = QString::fromUtf8(argv[2]);
    const int seconds = argc > 3 ? QString(argv[3]).toInt() : 0;
    const int width = argc > 5 ? QString(argv[4]).toInt() : 640;
    const int height = argc > 5 ? QString(argv[5]).toInt() : 360;
    const bool renderer = argc > 6 && QString(argv[6]) == "renderer";

    obs_manage* m = obs_manage::instance();
    m->init();
    m->allow_picture_feeds(!renderer);
    m->change_speaker("default");
    m->set_speaker_volume(4096);
    m->open_monitor(0, 0, QRect(0, 0, width, height));

    // PulseAudio sources deliver sound about two seconds after they open.
    QElapsedTimer since_start, since_call;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!m->is_recording()) {
            if (since_start.elapsed() < 5000) return;
            std::printf("not recording\n");
            std::fflush(stdout);
            QCoreApplication::exit(1);
            return;
        }
        poll.stop();
        std::printf("recording\n");
        std::fflush(stdout);
        if (seconds <= 0) return;
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, [m, &since_start, &since_call] {
            const qint64 recorded = since_start.elapsed(), called = since_call.elapsed();
            QElapsedTimer clock;
            clock.start();
            m->stop_record();
            std::printf("stopped %lld after %lld of %lld\n", static_cast<long long>(clock.elapsed()),
                        static_cast<long long>(recorded), static_cast<long long>(called));
            std::fflush(stdout);
            m->uninit();
            QCoreApplication::exit(0);
        });
    });
    QTimer::singleShot(2200, [&] {
        since_call.start();
        if (sound_only)
            m->start_audio_record(file, 48000, 128);
        else
            m->start_record(quality_720p, 128, file);
        since_start.start();
        poll.start();
    });
    return app.exec();
}
