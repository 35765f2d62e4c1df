/*
 * Makes test media with the ffmpeg that sits beside the test binary, so a QCoreApplication must
 * exist first. The clip and picture makers build lavfi arguments and block in runFfmpeg until it
 * ends or times out; playTone leaves ffmpeg running in the caller's QProcess.
 */
#include "clipmaker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace testkit {

// The output path must also be in args; here it is just checked for existence after a clean exit.
bool runFfmpeg(const QStringList& args, const QString& output, int timeoutMs) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationDirPath() + "/ffmpeg",
            QStringList{"-nostdin", "-y", "-v", "error"} + args);
    if (!p.waitForStarted(5000))
        return false;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Reaps the killed child before p is destroyed.
        p.waitForFinished(5000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && QFileInfo::exists(output);
}

bool makeClip(const QString& path, const ClipSpec& s) {
    QStringList args;
    const QString dur = QString::number(s.seconds);
    if (s.video) {
        const QString size = QString("%1x%2").arg(s.width).arg(s.height);
        // For example 320, 240, 25 fps and 2 seconds give
        // testsrc2=size=320x240:rate=25:duration=2.
        const QString src = s.color.isEmpty()
                                ? QString("testsrc2=size=%1:rate=%2:duration=%3").arg(size).arg(s.fps).arg(dur)
                                : QString("color=c=%1:size=%2:rate=%3:duration=%4")
                                      .arg(s.color, size).arg(s.fps).arg(dur);
        args << "-f" << "lavfi" << "-i" << src;
    }
    if (s.audio) {
        args << "-f" << "lavfi" << "-i"
             << QString("sine=frequency=440:sample_rate=%1:duration=%2").arg(s.sampleRate).arg(dur);
        args << "-ac" << QString::number(s.channels);
    }
    // Must follow the audio input: before its -i, ffmpeg would take this as an input option.
    if (s.video)
        args << "-pix_fmt" << "yuv420p";
    args << s.extra << "-t" << dur << path;
    return runFfmpeg(args, path);
}

bool makeTwoVideoStreamClip(const QString& path, int w1, int h1, int w2, int h2, double seconds) {
    const QString dur = QString::number(seconds);
    // Without the two -map options ffmpeg would keep one video stream.
    return runFfmpeg({"-f", "lavfi", "-i", QString("testsrc2=size=%1x%2:rate=25:duration=%3").arg(w1).arg(h1).arg(dur),
                      "-f", "lavfi", "-i", QString("testsrc2=size=%1x%2:rate=25:duration=%3").arg(w2).arg(h2).arg(dur),
                      "-map", "0:v", "-map", "1:v", "-pix_fmt", "yuv420p", path},
                     path);
}

bool makePicture(const QString& path, int width, int height, const QString& color) {
    // The colour source is endless, so -frames:v 1 ends the run; -update 1 allows a file name
    // without a number pattern.
    return runFfmpeg({"-f", "lavfi", "-i", QString("color=c=%1:size=%2x%3").arg(color).arg(width).arg(height),
                      "-frames:v", "1", "-update", "1", path},
                     path);
}

// True means the process started, not that sound is flowing. The tone has no duration, so the
// caller must stop the player.
bool playTone(QProcess& player) {
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.start(QCoreApplication::applicationDirPath() + "/ffmpeg",
                 {"-nostdin", "-v", "error", "-re", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000",
                  "-ac", "2", "-f", "pulse", "-device", "virt", "test tone"});
    return player.waitForStarted(5000);
}

}  // namespace testkit
