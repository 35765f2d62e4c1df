#pragma once
// One recording through the engine's file output: container, encoders and
// their options chosen from the settings and the quality level. Created at the
// start of a recording and deleted when it has stopped.

#include <QFuture>
#include <QObject>
#include <QSemaphore>
#include <QString>

#include <atomic>

#include <obs.h>

#include "device_config.h"
#include "fragmented_recording.h"
#include "record_failure.h"

// The settings a recording reads, taken from the settings store.
struct record_options {
    QString video_format;
    QString audio_format;
    QString video_fps;
    QString audi_sample_rate;
    bool hardware = false;

    static record_options from_config();
};

class obs_record_handle : public QObject {
    Q_OBJECT
public:
    struct quality_row {
        QString settings;  // software encoder options
        int bitrate;       // kbit/s
    };
    struct video_format_row {
        QString format_name;
        QString mime_type;
        QString encoder_soft;
        QString encoder_hard;
        int encoder_id;
    };
    struct audio_format_row {
        QString format_name;
        QString mime_type;
        QString encoder;
        int encoder_id;
    };

    explicit obs_record_handle(const record_options& options);
    ~obs_record_handle() override;

    // `video` is the picture to record, the engine's own when null. Each
    // returns once the output has begun writing (true) or given up (false,
    // with failure() saying why); the wait is bounded.
    bool start_record(video_quality quality, int audio_bitrate, QString path, video_t* video = nullptr);
    bool start_audio_record(int audio_bitrate, QString path);
    // Asks the engine to stop, waits (bounded) until it says the file is done,
    // then turns a file recorded in fragments into the finished one.
    void stop_record();
    void pause_record(bool pause);
    bool is_recording();
    // Why the output gave up on its own; empty while it writes and after a stop asked for.
    record_failure failure() const;

    void start_post_video_size();
    static int get_crf(int base, int width, int height);

    QString format_mime_type(bool video) const;
    QString video_encoder() const;
    int video_encoder_id() const;
    QString audio_format_name() const;
    QString audio_encoder() const;
    int audio_encoder_id() const;

    static quality_row quality(int level);
    static video_format_row video_format(const QString& format);
    static audio_format_row audio_format(const QString& format);
    // The sample rates ("44100", "48000") a sound-only file of that format is
    // written at as chosen: an encoder that takes only some rates (Opus: 48000)
    // would write another.
    static QStringList sample_rates(const QString& audio_format);
    // Frame rate of a "24fps"-style text; 24 when it does not read as a positive number.
    static int frame_rate(const QString& video_fps);
    // The output settings as the tables give them (new reference).
    static obs_data_t* video_settings(const record_options& options, video_quality level, int audio_bitrate,
                                      const QString& path, int width, int height);
    static obs_data_t* audio_settings(const record_options& options, int audio_bitrate, const QString& path);

    // Longest waits for the engine to begin and to finish a file.
    static constexpr int start_wait_ms = 10000;
    static constexpr int stop_wait_ms = 10000;
    // How long the last stop spent turning the recorded file into the finished one.
    qint64 finish_ms() const { return m_finish_ms; }

signals:
    void sig_record_file_size(QString file, qint64 size);
    // The output gave up on its own (a full disk, a folder gone read-only…); see failure().
    void sig_output_failed();

private:
    bool start_output(obs_data_t* settings, const char* banner, const QString& path, bool video);
    static void on_output_start(void* param, calldata_t* cd);
    static void on_output_stop(void* param, calldata_t* cd);
    // Any thread: keeps the first failure and tells the main thread.
    void output_failed(long long code);
    void finish_file();

    record_options m_options;
    QString m_path;
    obs_output_t* m_output = nullptr;
    video_t* m_video = nullptr;
    bool m_holds_picture = false;  // records the engine's own picture
    fragmented_recording::finish_job m_finish;
    qint64 m_finish_ms = 0;
    QFuture<void> m_size_task;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_starting{false};
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_began{false};        // the output said "start"
    std::atomic<int> m_failure{0};           // write_failure, with this bit when the output had begun
    static constexpr int failed_while_writing = 0x100;
    QSemaphore m_started_sem;
    QSemaphore m_stopped_sem;
};
