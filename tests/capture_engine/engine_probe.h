#pragma once
// ffprobe/ffmpeg questions about a recording the test made.

#include <QImage>
#include <QJsonObject>
#include <QString>

namespace engine_probe {

// ffprobe's -show_format -show_streams answer; empty when the file does not parse.
QJsonObject probe(const QString& path);
// The first stream of that kind ("video", "audio"), empty when none.
QJsonObject stream(const QJsonObject& probe, const QString& type);
double duration(const QJsonObject& probe);
// Mean loudness in dB of the file's sound (-91 for digital silence).
double mean_volume(const QString& path);
// The frame at `seconds` as a picture.
QImage frame_at(const QString& path, double seconds);
// Largest step between consecutive video packet times, in seconds.
double largest_video_gap(const QString& path);

}  // namespace engine_probe
