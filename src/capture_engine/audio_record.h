#pragma once
// Sound-only recording with the media libraries' own encoders, fed with the
// engine's mixed sound (32-bit float planar stereo) from the engine's audio thread.

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

extern "C" {
#include <libavutil/samplefmt.h>
}

struct audio_data;
struct AVAudioFifo;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;

class audio_record : public QObject {
    Q_OBJECT
public:
    explicit audio_record(QObject* parent = nullptr);
    ~audio_record() override;

    void start_record(std::string path, int sample_rate, int bit_rate, int);
    void input_audio_data(audio_data* data);
    void stop_record();
    // True while no recording runs (the stop flag).
    bool is_recording() const { return m_stop.load(); }
    void post_audio_file_size();

    // The encoder choice for an output path's suffix (exact, case-sensitive).
    static AVSampleFormat sample_format_for(const std::string& path, int* frame_size = nullptr);

    static constexpr int frame_samples = 1024;

signals:
    void sig_record_file_size(QString file, qint64 size);

private:
    void record_thread();
    bool open_output();
    void read_loop();
    void encode_frame();
    void encode_samples(const uint8_t* const* planes, int samples);
    void write_encoder_frames(bool all);
    void receive_packets();
    void flush();
    void finish();

    int m_channels = 2;
    int m_sample_rate = 48000;
    int m_frame_size = 1024;
    int64_t m_sample_count = -1024;
    int m_bit_rate = 128;
    std::atomic<bool> m_stop{true};
    bool m_stop_requested = false;  // under m_lock; a stop before the loop began holds too
    std::string m_path = "test.aac";
    AVSampleFormat m_sample_fmt = AV_SAMPLE_FMT_FLTP;

    QByteArray m_left;
    QByteArray m_right;
    std::mutex m_lock;
    std::condition_variable m_data_cv;

    uint8_t** m_samples = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    AVFormatContext* m_out = nullptr;
    AVStream* m_stream = nullptr;
    AVCodecContext* m_encoder = nullptr;
    SwrContext* m_swr = nullptr;
    AVAudioFifo* m_fifo = nullptr;
    AVFrame* m_enc_frame = nullptr;
    int64_t m_next_pts = 0;
    bool m_header_written = false;
    bool m_file_open = false;
    int64_t m_start_time = 0;
    std::atomic<qint64> m_bytes{0};
    std::unique_ptr<std::thread> m_thread;

    std::mutex m_size_lock;
    std::condition_variable m_size_cv;
    QFuture<void> m_size_task;
};
