#pragma once
// The trim and crop export: one ffmpeg run (or a plain copy for an uncropped
// picture) from a time range and a source-pixel rectangle to a new file,
// with its progress, its cancel and the library row of the result.
// run() blocks and belongs on a pool thread; cancel() may come from any thread.

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <atomic>

class QProcess;

struct crop_export_request {
    QString source;
    QString destination;
    int start_s = 0;  // whole seconds
    int end_s = 0;
    bool crop_applied = false;
    QRect crop;  // inclusive corners in source pixels; null when none was confirmed
};

class crop_export : public QObject {
    Q_OBJECT
public:
    enum export_kind { kind_video, kind_sound, kind_picture };
    enum result { done, failed, cancelled };

    // The program defaults to the application folder's ffmpeg.
    explicit crop_export(QString program = QString(), QObject* parent = nullptr);
    ~crop_export() override;

    static export_kind kind_of(const QString& source);
    static QString ffmpeg_program();
    // The arguments of the main run; empty for a picture that is only copied.
    static QStringList arguments(const crop_export_request& request);
    // The first "time=" of an ffmpeg status text as a percentage of the range; -1 without one.
    static int calculate_crop_progress(const QString& text, int start_s, int end_s);
    // Right and bottom pulled inside a frame of that size; the rectangle never reaches outside it.
    static QRect clamp_crop(const QRect& crop, int width, int height);

    // Runs the export; a failed or cancelled run leaves no output behind. The
    // crop rectangle of request comes back clamped to the source's frame.
    result run(crop_export_request& request);
    void cancel();
    bool is_cancelled() const { return m_cancelled; }
    // An ffmpeg run that reports nothing for this long has stopped answering and is ended.
    static constexpr int default_stall_ms = 120000;
    void set_stall_limit(int ms) { m_stall_ms = ms; }

    // Writes the new file's MEDIA row (and a video's cover) and returns the library row object.
    static QJsonObject crop_file_save_db(const QString& path);

signals:
    void sig_progress(int progress);

private:
    bool run_ffmpeg(const QStringList& args, int start_s, int end_s, bool report);
    bool flac_reset_encoder(const QString& destination);

    QString m_program;
    int m_stall_ms = default_stall_ms;
    std::atomic<bool> m_cancelled{false};
    QMutex m_process_mutex;
    QProcess* m_process = nullptr;
};
