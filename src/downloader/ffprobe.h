#pragma once
// The stream-download section's media probe: runs the application folder's
// ffprobe on one file and keeps the facts the download library needs.

#include <QObject>
#include <QString>

struct FFProbeInfo {
    double duration = 0;  // seconds
    double start = 0;     // seconds
    qint64 size = 0;      // bytes; 64-bit so files above 2 GiB keep their size
    int bitRate = 0;
    bool hasAudio = false;
    int audioSampleRate = 0;
    int audioBitRate = 0;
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

class FFProbe : public QObject {
    Q_OBJECT
public:
    explicit FFProbe(QObject* parent = nullptr);
    ~FFProbe() override;

    // False unless no run is under way; true when ffprobe started within 3 s.
    bool start(const QString& file);
    bool start(const char* file);
    // Whether the ffprobe program can be started at all.
    static bool available();
    // start + wait: true only when it finished in time with exit code 0.
    bool run(const QString& file, int msecs);
    bool wait(int msecs);
    void stop();
    bool error() const;

    FFProbeInfo getMediaInfo() const;
    double mediaDuration() const;
    qint64 mediaSize() const;
    int mediaBitRate() const;
    bool hasAudio() const;
    int audioSampleRate() const;
    int audioBitRate() const;
    int audioChannels() const;
    QString audioCodec() const;
    bool hasVideo() const;
    int videoStreamIndex() const;
    int videoWidth() const;
    int videoHeight() const;
    int videoBitRate() const;
    double videoFrameRate() const;
    QString videoCodec() const;
    bool isValidMedia() const;

signals:
    // At the end of every finished run, whatever its exit code.
    void process_finished();

private slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    class Private;
    Private* d;
};
