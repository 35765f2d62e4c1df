/*
 * Does two separate jobs on a video. cut_frame_to_picture runs an ffmpeg process in a background
 * task that writes thumbnails into a folder, and reports progress through signals.
 * open_video_filters works in the calling thread: it decodes a stretch of the video, passes it
 * through a crop or scale graph, and encodes it as H.264 without sound. The second job keeps its
 * FFmpeg state in members, which close_avio frees after success and failure alike, so its runs
 * must not overlap.
 */
#include "media_filter.h"

#include "ff_util.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrent>

#include <glog/logging.h>

#include "cfile.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace {

std::once_flag g_register_once;

// A caller's filter text only ever contributes a filter kind from this list
// and whole numbers; the graph text itself is written here.
QString safe_filter_text(const QString& filter, int width, int height) {
    const QStringList parts = filter.split('=');
    // Exactly one "=" is accepted. "crop=640:360:10:20" comes through as it is, and a lone third
    // number is dropped. Other filter kinds, or a value that is no whole number as in
    // "crop=iw:360", end in a scale to the given width and height.
    if (parts.size() == 2) {
        const QString name = parts[0].trimmed();
        const QStringList values = parts[1].split(':');
        QList<int> numbers;
        for (const QString& v : values) {
            bool ok = false;
            const int n = v.trimmed().toInt(&ok);
            if (!ok)
                return QString("scale=%1:%2").arg(width).arg(height);
            numbers.append(n);
        }
        if (name == "crop" && numbers.size() >= 2) {
            QString text = QString("crop=%1:%2").arg(numbers[0]).arg(numbers[1]);
            if (numbers.size() >= 4)
                text += QString(":%1:%2").arg(numbers[2]).arg(numbers[3]);
            return text;
        }
    }
    return QString("scale=%1:%2").arg(width).arg(height);
}

}  // namespace

namespace ff {
std::string to_string(int value) {
    return std::to_string(value);
}
}  // namespace ff

media_filter::media_filter(QObject* parent) : QObject(parent) {
    // Registration is process-wide, so it happens once however many objects are made.
    std::call_once(g_register_once, [] { avdevice_register_all(); });
}

media_filter::~media_filter() {
    // The runs emit this object's signals until they end.
    for (QFuture<void>& task : m_tasks)
        task.waitForFinished();
    close_avio();
}

media_filter* media_filter::instance() {
    static media_filter filter;
    return &filter;
}

QString media_filter::picture_cache_dir() {
    return QCoreApplication::applicationDirPath() + "/picture_cache";
}

QStringList media_filter::thumbnail_arguments(const QString& path, int interval) {
    const QString n = QString::number(interval);
    // Selects the first picture at or after the interval, then each one at least an interval after
    // the last selected: with 5, those at about 5, 10 and 15 s. prev_selected_t is NaN until
    // something is selected, hence the isnan term. The escaped commas would otherwise separate
    // filters, and -1 derives the height from the aspect ratio.
    const QString vf =
        QString("select=(gte(t\\,%1))*(isnan(prev_selected_t)+gte(t-prev_selected_t\\,%2)),scale=120:-1").arg(n, n);
    // "file:" keeps a video path from being read as a protocol or an option;
    // "%%" keeps a "%" in the folder from becoming part of the picture pattern.
    const QString pattern = QString(picture_cache_dir()).replace("%", "%%") + "/%d.jpg";
    return {"-nostdin", "-y", "-i", "file:" + QFileInfo(path).absoluteFilePath(), "-vf", vf, "-vsync", "0", pattern};
}

// Returns the picture count from the chunk's last line, -1 if that line is no progress report, or
// 0 if its count cannot be read. "frame=  120 fps= 30" is cut before "fps" and stripped to "120",
// giving 120.
int media_filter::parse_progress(const QByteArray& chunk) {
    const int nul = chunk.indexOf('\0');
    const QString text = QString::fromUtf8(nul >= 0 ? chunk.left(nul) : chunk);
    // ffmpeg ends its running progress lines with a carriage return, the last one with a line feed.
    const QStringList lines = text.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return -1;
    const QString& last = lines.last();
    if (!last.contains("frame="))
        return -1;
    QString count = last.split("fps", Qt::KeepEmptyParts).first();
    count.remove(' ');
    count.remove("frame=");
    bool ok = false;
    const int n = count.toInt(&ok);
    return ok ? n : 0;
}

void media_filter::cut_frame_to_picture(QString path, int interval) {
    m_elapsed.start();
    const QStringList args = thumbnail_arguments(path, interval);

    // The folder is prepared before the new watcher is made: QFileSystemWatcher only takes paths
    // that exist, and the new watcher then does not report the clean-up as new pictures.
    const QString dir = picture_cache_dir();
    if (cfile::is_exist_floder(dir))
        cfile::remove_file_dir(dir);
    cfile::create_floder(dir);

    if (m_watcher)
        m_watcher->deleteLater();
    m_watcher = new QFileSystemWatcher(QStringList{dir}, this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        LOG(INFO) << "dir picture change";
        emit sig_dir_picture_change();
    });

    const QString program = QCoreApplication::applicationDirPath() + "/ffmpeg";
    const QElapsedTimer elapsed = m_elapsed;  // a later run restarts the member
    // Only finished runs are forgotten; the destructor has to wait for the others.
    m_tasks.erase(std::remove_if(m_tasks.begin(), m_tasks.end(), [](const QFuture<void>& f) { return f.isFinished(); }),
                  m_tasks.end());
    m_tasks.append(QtConcurrent::run([this, program, args, elapsed] {
        // The process belongs to the worker thread, which has no event loop. Its read signals are
        // raised inside waitForFinished, and the lambdas run right there. Both outputs are read so
        // that they do not pile up in memory.
        QProcess proc;
        connect(&proc, &QProcess::readyReadStandardOutput, [&proc] { proc.readAllStandardOutput(); });
        connect(&proc, &QProcess::readyReadStandardError, [&proc, this] {
            const int n = parse_progress(proc.readAllStandardError());
            if (n >= 0)
                emit sig_thumbnail_index(n);
        });
        proc.start(program, args, QIODevice::ReadWrite);
        emit sig_cut_picture_state(0);
        bool ok = proc.waitForFinished(thumbnail_wait_ms);
        // A false result means either a timeout or a process that is not running, for instance
        // because it never started. Only the first needs the kill, and the second wait lets the
        // process end before proc is destroyed.
        if (!ok && proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
        if (ok && (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0))
            ok = false;
        // State 1 marks the end of every run, so listeners get 0, 1 after success and 0, 2, 1
        // after a failure.
        if (!ok)
            emit sig_cut_picture_state(2);
        emit sig_cut_picture_state(1);
        qDebug() << "Elapsed time:" << elapsed.elapsed() << "milliseconds";
    }));
}

int media_filter::seek_flag(QString path) {
    return QFileInfo(path).suffix().toLower() == "flv" ? AVSEEK_FLAG_FRAME : AVSEEK_FLAG_BACKWARD;
}

// Needs m_start to be set beforehand. On failure it returns with members partly filled and leaves
// the freeing to open_video_filters.
int media_filter::open_input_file(const char* path) {
    if (avformat_open_input(&m_input, path, nullptr, nullptr) < 0) {
        LOG(INFO) << "Cannot open input file";
        return -1;
    }
    if (avformat_find_stream_info(m_input, nullptr) < 0) {
        LOG(INFO) << "Cannot find stream information";
        return -1;
    }
    const AVCodec* codec = nullptr;
    m_video_index = av_find_best_stream(m_input, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_video_index < 0 || !codec) {
        LOG(INFO) << "Cannot find a video stream in the input file";
        return -1;
    }
    // A silent video is still a video: the audio stream is looked up, not required.
    m_audio_index = av_find_best_stream(m_input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    m_decoder = avcodec_alloc_context3(codec);
    if (!m_decoder)
        return AVERROR(ENOMEM);
    avcodec_parameters_to_context(m_decoder, m_input->streams[m_video_index]->codecpar);
    if (avcodec_open2(m_decoder, codec, nullptr) < 0) {
        LOG(INFO) << "Cannot open video decoder";
        return -1;
    }
    // The seek follows right after opening, before any packet is decoded, so the decoder holds
    // nothing that would need flushing. It may land before m_start, and pictures from there on are
    // kept.
    const int64_t target = static_cast<int64_t>(m_start * AV_TIME_BASE);
    if (av_seek_frame(m_input, -1, target, seek_flag(QString::fromUtf8(path))) < 0) {
        LOG(INFO) << "Error seek";
        return -1;
    }
    return 0;
}

int media_filter::init_filters(const char* filter) {
    const QByteArray text = safe_filter_text(QString::fromUtf8(filter), m_out_width, m_out_height).toUtf8();
    const AVFilter* buffersrc = avfilter_get_by_name("buffer");
    const AVFilter* buffersink = avfilter_get_by_name("buffersink");
    m_outputs = avfilter_inout_alloc();
    m_inputs = avfilter_inout_alloc();
    m_graph = avfilter_graph_alloc();
    if (!m_outputs || !m_inputs || !m_graph)
        return AVERROR(ENOMEM);

    const AVRational tb = m_input->streams[m_video_index]->time_base;
    char args[512];
    snprintf(args, sizeof(args), "video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d", m_decoder->width,
             m_decoder->height, m_decoder->pix_fmt, tb.num, tb.den, m_decoder->sample_aspect_ratio.num,
             m_decoder->sample_aspect_ratio.den);
    if (avfilter_graph_create_filter(&m_src, buffersrc, "in", args, nullptr, m_graph) < 0) {
        LOG(INFO) << "Cannot create buffer source";
        return -1;
    }
    if (avfilter_graph_create_filter(&m_sink, buffersink, "out", nullptr, nullptr, m_graph) < 0) {
        LOG(INFO) << "Cannot create buffer sink";
        return -1;
    }
    // The encoder is opened with this one format, so the graph has to convert whatever the decoder
    // delivers. AV_PIX_FMT_NONE ends the list.
    const enum AVPixelFormat pix_fmts[] = {AV_PIX_FMT_YUV420P, AV_PIX_FMT_NONE};
    if (av_opt_set_int_list(m_sink, "pix_fmts", pix_fmts, AV_PIX_FMT_NONE, AV_OPT_SEARCH_CHILDREN) < 0) {
        LOG(INFO) << "Cannot set output pixel format";
        return -1;
    }
    // The names are seen from the parsed text's surroundings: m_outputs is the open end of the
    // source that feeds it, m_inputs that of the sink it feeds. The labels are duplicated because
    // avfilter_inout_free frees them.
    m_outputs->name = av_strdup("in");
    m_outputs->filter_ctx = m_src;
    m_outputs->pad_idx = 0;
    m_outputs->next = nullptr;
    m_inputs->name = av_strdup("out");
    m_inputs->filter_ctx = m_sink;
    m_inputs->pad_idx = 0;
    m_inputs->next = nullptr;
    int rc = avfilter_graph_parse_ptr(m_graph, text.constData(), &m_inputs, &m_outputs, nullptr);
    if (rc < 0)
        return rc;
    rc = avfilter_graph_config(m_graph, nullptr);
    return rc < 0 ? rc : 0;
}

int media_filter::open_out_stream(QString path) {
    const QByteArray name = path.toUtf8();
    if (avformat_alloc_output_context2(&m_output, nullptr, nullptr, name.constData()) < 0 || !m_output)
        return -1;
    AVStream* stream = avformat_new_stream(m_output, nullptr);
    if (!stream)
        return AVERROR(ENOMEM);
    if (!(m_output->oformat->flags & AVFMT_NOFILE) && avio_open(&m_output->pb, name.constData(), AVIO_FLAG_WRITE) < 0) {
        LOG(INFO) << "avio open fail";
        return -1;
    }
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) {
        LOG(INFO) << "avcodec open2 fail";
        return -1;
    }
    m_encoder = avcodec_alloc_context3(codec);
    if (!m_encoder)
        return AVERROR(ENOMEM);
    // Has to equal the size of the pictures leaving the graph. Both derive from the same filter
    // text, so they change together.
    m_encoder->width = m_out_width;
    m_encoder->height = m_out_height;
    m_encoder->time_base = AVRational{1, 25};
    m_encoder->framerate = AVRational{25, 1};
    m_encoder->bit_rate = 100000;
    m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(m_encoder->priv_data, "preset", "veryfast", 0);
    if (avcodec_open2(m_encoder, codec, nullptr) < 0) {
        LOG(INFO) << "avcodec open2 fail";
        return -1;
    }
    avcodec_parameters_from_context(stream->codecpar, m_encoder);
    stream->time_base = m_encoder->time_base;
    av_dump_format(m_output, 0, name.constData(), 1);
    if (avformat_write_header(m_output, nullptr) < 0) {
        LOG(INFO) << "avformat write header fail";
        return -1;
    }
    return 0;
}

int media_filter::open_video_filters(QString input, QString output, QString filter, double start, double end) {
    m_start = start;
    const QStringList parts = filter.split('=');
    // Takes the output size from the filter's first two numbers: "crop=640:360:10:20" gives
    // 640x360. If they cannot be read, the size held before stays, and the graph scales to it.
    if (parts.size() == 2) {
        const QStringList values = parts[1].split(':');
        bool w_ok = false;
        bool h_ok = false;
        const int w = values.size() >= 2 ? values[0].trimmed().toInt(&w_ok) : 0;
        const int h = values.size() >= 2 ? values[1].trimmed().toInt(&h_ok) : 0;
        if (w_ok && h_ok) {
            m_out_width = w;
            m_out_height = h;
        }
    }
    const QByteArray in = input.toUtf8();
    const QByteArray text = filter.toUtf8();
    // The order is fixed: the graph is described by the opened decoder and the input stream's time
    // base. The output comes last, so a bad input or filter creates no file.
    if (open_input_file(in.constData()) < 0 || init_filters(text.constData()) < 0 || open_out_stream(output) < 0) {
        close_avio();
        return -1;
    }
    m_frame = av_frame_alloc();
    m_filt_frame = av_frame_alloc();
    m_have_pts = false;
    AVPacket* packet = av_packet_alloc();
    const AVRational tb = m_input->streams[m_video_index]->time_base;
    while (av_read_frame(m_input, packet) >= 0) {
        if (packet->stream_index != m_video_index) {
            av_packet_unref(packet);
            continue;
        }
        // Compared in seconds: with end 5 and a 1/12800 time base, pts 64000 (5.0 s) is still
        // decoded, while 64512 (5.04 s) ends the loop.
        if (packet->pts != AV_NOPTS_VALUE && packet->pts * av_q2d(tb) > end) {
            av_packet_unref(packet);
            break;
        }
        decode_video_frame(*packet);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    // The decoder and the graph give up the pictures they still hold.
    avcodec_send_packet(m_decoder, nullptr);
    // An empty packet makes decode_video_frame skip the sending and only collect the pictures
    // left. The graph is drained after the decoder and the encoder after the graph, since each
    // stage still feeds the next.
    AVPacket empty{};
    decode_video_frame(empty);
    if (av_buffersrc_add_frame_flags(m_src, nullptr, 0) >= 0)
        get_buffersink_frame();
    flush_encoder();
    av_write_trailer(m_output);
    close_avio();
    return 0;
}

int media_filter::decode_video_frame(AVPacket& packet) {
    if (packet.data || packet.size) {
        const int rc = avcodec_send_packet(m_decoder, &packet);
        if (rc < 0)
            return rc;
    }
    for (;;) {
        const int rc = avcodec_receive_frame(m_decoder, m_frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return 0;
        if (rc < 0)
            return rc;
        // Fills in a time where the picture has no pts of its own, if FFmpeg can work one out.
        m_frame->pts = m_frame->best_effort_timestamp;
        // The graph takes its own reference, so m_frame stays ours and is released below.
        if (av_buffersrc_add_frame_flags(m_src, m_frame, AV_BUFFERSRC_FLAG_KEEP_REF) >= 0)
            get_buffersink_frame();
        av_frame_unref(m_frame);
    }
}

int media_filter::get_buffersink_frame() {
    // One picture in need not mean one out, so the sink is emptied until it asks for more input or
    // reports the end.
    for (;;) {
        const int rc = av_buffersink_get_frame(m_sink, m_filt_frame);
        if (rc < 0)
            return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF ? 0 : rc;
        encoder_video_frame(m_filt_frame);
        av_frame_unref(m_filt_frame);
    }
}

int media_filter::encoder_video_frame(AVFrame* frame) {
    // Input times become 1/25 s steps from the first picture; a picture that
    // lands on an earlier step is dropped, as the encoder needs rising times.
    if (frame->pts != AV_NOPTS_VALUE) {
        const AVRational tb = m_input->streams[m_video_index]->time_base;
        if (!m_have_pts) {
            m_first_pts = frame->pts;
            m_last_pts = -1;
            m_have_pts = true;
        }
        // Crop and scale leave the time base alone, so the input stream's still applies. For 50
        // pictures a second in 1/12800 s, offsets 0, 256, 512 and 768 give steps 0, 1, 1 and 2, as
        // halves round up; the second 1 is dropped. m_last_pts starts at -1 so that step 0 passes.
        const int64_t pts = av_rescale_q(frame->pts - m_first_pts, tb, m_encoder->time_base);
        if (pts <= m_last_pts)
            return 0;
        frame->pts = pts;
        m_last_pts = pts;
    } else {
        frame->pts = ++m_last_pts;
    }
    // A decoded picture still carries its old I, P or B type, which the encoder could take as a
    // demand.
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    const int rc = avcodec_send_frame(m_encoder, frame);
    if (rc < 0)
        return rc;
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(m_encoder, packet) >= 0)
        write_packet(packet);
    av_packet_free(&packet);
    return 0;
}

void media_filter::write_packet(AVPacket* packet) {
    packet->stream_index = 0;
    // The muxer may have chosen another time base when writing the header: step 3 of 1/25 s
    // becomes 1536 in 1/12800 s.
    av_packet_rescale_ts(packet, m_encoder->time_base, m_output->streams[0]->time_base);
    av_interleaved_write_frame(m_output, packet);
    av_packet_unref(packet);
}

int media_filter::flush_encoder() {
    if (!m_encoder)
        return -1;
    // The null frame starts the draining; after it this encoder takes no more pictures.
    if (avcodec_send_frame(m_encoder, nullptr) < 0)
        return -1;
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(m_encoder, packet) >= 0)
        write_packet(packet);
    av_packet_free(&packet);
    return 0;
}

// Also serves runs that failed halfway, as the FFmpeg frees accept null and null their pointers.
// m_src and m_sink belong to the graph and are freed with it, so they are only cleared.
void media_filter::close_avio() {
    avfilter_inout_free(&m_inputs);
    avfilter_inout_free(&m_outputs);
    avfilter_graph_free(&m_graph);
    m_src = nullptr;
    m_sink = nullptr;
    avcodec_free_context(&m_decoder);
    avformat_close_input(&m_input);
    av_frame_free(&m_frame);
    av_frame_free(&m_filt_frame);
    avcodec_free_context(&m_encoder);
    ff::close_output(m_output);
    m_video_index = -1;
    m_audio_index = -1;
}

void media_filter::save_frame(AVFrame* frame) {
    if (!frame || frame->format != AV_PIX_FMT_YUV420P)
        return;
    const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/media_filter_dump.yuv";
    FILE* f = fopen(QFile::encodeName(path).constData(), "ab");
    if (!f)
        return;
    // Written row by row because linesize may exceed the width through padding. The two colour
    // planes have half the width and height, so a 640x360 picture adds 230400 + 2 * 57600 = 345600
    // bytes.
    for (int y = 0; y < frame->height; ++y)
        fwrite(frame->data[0] + y * frame->linesize[0], 1, frame->width, f);
    for (int plane = 1; plane <= 2; ++plane) {
        for (int y = 0; y < frame->height / 2; ++y)
            fwrite(frame->data[plane] + y * frame->linesize[plane], 1, frame->width / 2, f);
    }
    fclose(f);
    av_log(nullptr, AV_LOG_ERROR, "save 1 frame\n");
}
