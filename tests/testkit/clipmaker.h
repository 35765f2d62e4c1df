#pragma once
// Media fixtures made at test time with the application folder's ffmpeg.

#include <QString>

class QProcess;
#include <QStringList>

namespace testkit {

// Runs ffmpeg with the given arguments (after "-nostdin -y -v error"), waiting
// up to timeoutMs (a bound for a hung ffmpeg: a loaded machine may take
// minutes). Returns true when it exited with 0 and the output exists.
bool runFfmpeg(const QStringList& args, const QString& output, int timeoutMs = 300000);

struct ClipSpec {
    double seconds = 2.0;
    int width = 320;
    int height = 240;
    int fps = 25;
    bool video = true;
    bool audio = true;
    int sampleRate = 44100;
    int channels = 2;
    QString color;       // a solid colour ("red", "0x00ff00") instead of the test pattern
    QStringList extra;   // more output arguments (codecs, maps)
};

// Writes a clip of testsrc2 (or a solid colour) and/or a sine tone to path; the
// container follows the suffix. Returns false when ffmpeg failed.
bool makeClip(const QString& path, const ClipSpec& clip_spec = ClipSpec());

// A video with two video streams of the given sizes (and no audio).
bool makeTwoVideoStreamClip(const QString& path, int w1, int h1, int w2, int h2, double seconds = 1.0);

// A still picture (png, jpg, bmp…: from the suffix) of the given size.
bool makePicture(const QString& path, int width, int height, const QString& color = "blue");

// Plays a 440 Hz tone into the test desktop's null sink "virt" until the
// player is killed, so the system sound has something to record however long
// the test takes.
bool playTone(QProcess& player);

}  // namespace testkit
