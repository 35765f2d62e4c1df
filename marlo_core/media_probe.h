/*
 * MediaProbe extracts stream details, while MediaCheck judges whether ffmpeg accepts the data;
 * both are driven in the same two ways. Either call start() and wait for process_finished(), or
 * call run() and block for up to the given milliseconds. Look at error() before the results, since
 * they keep earlier values after a failed run.
 */
#pragma once
// Runs the application folder's ffprobe / ffmpeg on one media file at lowered
// priority and reports what it found.

#include <QObject>
#include <QString>

#include "marlo_core_global.h"

struct MARLO_CORE_EXPORT MediaProbeInfo {
    double duration = 0;
    double start = 0;
    int size = 0;
    int bitRate = 0;
    bool hasAudio = false;
    int audioSampleRate = 0;
    int audioBitRate = 0;
    // Stays 2 when the file has no audio stream; an audio stream without a channel count gives 0.
    int audioChannels = 2;
    QString audioCodec;
    bool hasVideo = false;
    int videoStreamIndex = 0;
    int videoWidth = 0;
    int videoHeight = 0;
    int videoBitRate = 0;
    double videoFrameRate = 0;
    QString videoCodec;
};

class MARLO_CORE_EXPORT MediaProbe : public QObject {
    Q_OBJECT
public:
    explicit MediaProbe(QObject* parent = nullptr);
    ~MediaProbe() override;

    bool start(const QString& file);
    bool start(const char* file);
    bool run(const QString& file, int msecs);
    bool wait(int msecs);
    void stop();
    bool error() const;
    static bool available();

    // A copy, unlike the codec getters, whose references point into this object and change with
    // the next successful probe.
    MediaProbeInfo getMediaInfo() const;
    double mediaDuration() const;
    int mediaBitRate() const;
    bool hasAudio() const;
    int audioSampleRate() const;
    int audioBitRate() const;
    int audioChannels() const;
    const QString& audioCodec() const;
    bool hasVideo() const;
    int videoStreamIndex() const;
    int videoWidth() const;
    int videoHeight() const;
    int videoBitRate() const;
    double videoFrameRate() const;
    const QString& videoCodec() const;

signals:
    void process_finished();

public slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    struct Private;
    Private* d;
};

class MARLO_CORE_EXPORT MediaCheck : public QObject {
    Q_OBJECT
public:
    explicit MediaCheck(QObject* parent = nullptr);
    ~MediaCheck() override;

    bool start(const QString& file);
    bool run(const QString& file, int msecs);
    bool wait(int msecs);
    void stop();
    bool error() const;
    // Meaningful once a run has ended with error() false; it is also true before the first run.
    bool isValidMedia() const;
    static bool available();

signals:
    void process_finished();

public slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    struct Private;
    Private* d;
};
