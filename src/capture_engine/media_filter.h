#pragma once
// Pictures from a video: thumbnails at a regular interval through the
// application folder's ffmpeg, and a time range pushed through a scale or crop
// filter and re-encoded as H.264.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

class QFileSystemWatcher;
struct AVCodecContext;
struct AVFilterContext;
struct AVFilterGraph;
struct AVFilterInOut;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace ff {
std::string to_string(int value);
}

class media_filter : public QObject {
    Q_OBJECT
public:
    explicit media_filter(QObject* parent = nullptr);
    ~media_filter() override;

    static media_filter* instance();

    void cut_frame_to_picture(QString path, int interval);
    int open_video_filters(QString input, QString output, QString filter, double start, double end);
    static int seek_flag(QString path);

    int open_input_file(const char* path);
    int init_filters(const char* filter);
    int open_out_stream(QString path);
    int decode_video_frame(AVPacket& packet);
    int get_buffersink_frame();
    int encoder_video_frame(AVFrame* frame);
    int flush_encoder();
    void close_avio();
    void save_frame(AVFrame* frame);

    // The thumbnail cache folder and the arguments of its ffmpeg run.
    static QString picture_cache_dir();
    static QStringList thumbnail_arguments(const QString& path, int interval);
    // The picture count of the last progress line in a chunk of ffmpeg's
    // error output; -1 when that line reports none.
    static int parse_progress(const QByteArray& chunk);

    // How long a thumbnail run may take before it is ended.
    static constexpr int thumbnail_wait_ms = 30 * 60 * 1000;

signals:
    void sig_thumbnail_index(int index);
    void sig_cut_picture_state(int state);
    void sig_dir_picture_change();

private:
    void write_packet(AVPacket* packet);

    AVFormatContext* m_input = nullptr;
    AVCodecContext* m_decoder = nullptr;
    int m_video_index = -1;
    int m_audio_index = -1;
    AVFilterGraph* m_graph = nullptr;
    AVFilterContext* m_src = nullptr;
    AVFilterContext* m_sink = nullptr;
    AVFilterInOut* m_outputs = nullptr;
    AVFilterInOut* m_inputs = nullptr;
    AVFormatContext* m_output = nullptr;
    AVCodecContext* m_encoder = nullptr;
    AVFrame* m_frame = nullptr;
    AVFrame* m_filt_frame = nullptr;
    int m_out_width = 0;
    int m_out_height = 0;
    double m_start = 0;
    int64_t m_first_pts = 0;
    int64_t m_last_pts = 0;
    bool m_have_pts = false;
    QPointer<QFileSystemWatcher> m_watcher;
    QElapsedTimer m_elapsed;
    QList<QFuture<void>> m_tasks;
};
