/*
 * Pulls the audio of one file through decoder, resampler, sample queue and MP3 encoder into a new
 * file. converFile hands run_task the whole chain: three open steps, loopReadPacket, then release
 * whatever the outcome. The steps share the FFmpeg contexts held as members, so an object handles
 * one conversion at a time. The queue is needed because decoded blocks and encoder frames differ
 * in length.
 */
#include "mediaConverAudioByEncoder.h"

#include "ff_util.h"

#include <QDebug>

#include <cstdio>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace {
QString err_text(int code) {
    return QString::fromStdString(ff::error_text(code));
}
}  // namespace

mediaConverAudioByEncoder::mediaConverAudioByEncoder(QObject* parent) : MediaConvertAudioBase(parent) {}

mediaConverAudioByEncoder::~mediaConverAudioByEncoder() {
    // The task works on these members through this, so the wait has to come before they are freed.
    wait_task();
    release();
}

void mediaConverAudioByEncoder::converFile(QString input, QString output) {
    // The order matters: openDecoder sizes its frame and queue from the encoder that openOutFile
    // creates. The first failing step skips the rest, and release frees what the earlier ones
    // opened.
    run_task([this, input, output] {
        if (openInputFile(input) && openOutFile(output) && openDecoder())
            loopReadPacket();
        release();
    });
}

bool mediaConverAudioByEncoder::openInputFile(QString path) {
    const QByteArray name = path.toUtf8();
    // A failed open leaves m_input null; if only the stream probe fails, the context stays open
    // until release.
    if (avformat_open_input(&m_input, name.constData(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(m_input, nullptr) < 0) {
        qDebug() << "打开mp3输入流失败";
        return false;
    }
    av_dump_format(m_input, 0, name.constData(), 0);
    // A file without audio gives a negative code here and ends the run before any output is
    // created.
    m_audio_index = av_find_best_stream(m_input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    return m_audio_index >= 0;
}

bool mediaConverAudioByEncoder::openOutFile(QString path) {
    const QByteArray name = path.toUtf8();
    if (avformat_alloc_output_context2(&m_output, nullptr, nullptr, name.constData()) < 0 || !m_output)
        return false;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MP3);
    m_encoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!m_encoder) {
        qDebug() << "编码器打开失败:" << err_text(AVERROR_ENCODER_NOT_FOUND);
        return false;
    }
    m_encoder->codec_type = AVMEDIA_TYPE_AUDIO;
    av_channel_layout_default(&m_encoder->ch_layout, 2);
    m_encoder->sample_rate = 44100;
    // Planar 16-bit, one plane per channel. Resampler and queue take the sample format from this
    // context, but the two channels are also fixed in swrInit and have to change there too.
    m_encoder->sample_fmt = AV_SAMPLE_FMT_S16P;
    m_encoder->profile = 1;
    m_encoder->time_base = AVRational{1, 44100};
    // Has to be set before avcodec_open2: such containers keep the codec headers apart from the
    // packets.
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int rc = avcodec_open2(m_encoder, codec, nullptr);
    if (rc < 0) {
        qDebug() << "编码器打开失败:" << err_text(rc);
        return false;
    }
    AVStream* stream = avformat_new_stream(m_output, nullptr);
    if (!stream)
        return false;
    m_out_index = stream->index;
    avcodec_parameters_from_context(stream->codecpar, m_encoder);
    stream->time_base = m_encoder->time_base;
    if (!(m_output->oformat->flags & AVFMT_NOFILE) && avio_open(&m_output->pb, name.constData(), AVIO_FLAG_WRITE) < 0) {
        qDebug() << "输出流打开失败";
        return false;
    }
    if (avformat_write_header(m_output, nullptr) < 0) {
        qDebug() << "文件头写入失败";
        return false;
    }
    return true;
}

bool mediaConverAudioByEncoder::openDecoder() {
    const AVCodecParameters* par = m_input->streams[m_audio_index]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    m_decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!m_decoder || avcodec_parameters_to_context(m_decoder, par) < 0 ||
        avcodec_open2(m_decoder, codec, nullptr) < 0) {
        qDebug() << "解码器打开失败";
        return false;
    }
    m_frame = av_frame_alloc();
    m_resampled = av_frame_alloc();
    m_packet = av_packet_alloc();
    m_enc_frame = av_frame_alloc();
    if (!m_frame || !m_resampled || !m_packet || !m_enc_frame)
        return false;
    m_enc_frame->nb_samples = m_encoder->frame_size;
    m_enc_frame->sample_rate = m_encoder->sample_rate;
    m_enc_frame->format = m_encoder->sample_fmt;
    if (av_channel_layout_copy(&m_enc_frame->ch_layout, &m_encoder->ch_layout) < 0 ||
        av_frame_get_buffer(m_enc_frame, 0) < 0)
        return false;
    // Only the starting capacity: av_audio_fifo_write enlarges the queue when a block does not
    // fit.
    m_queue = av_audio_fifo_alloc(m_encoder->sample_fmt, m_encoder->ch_layout.nb_channels, m_encoder->frame_size);
    return m_queue != nullptr;
}

void mediaConverAudioByEncoder::loopReadPacket() {
    while (av_read_frame(m_input, m_packet) >= 0) {
        if (m_packet->stream_index == m_audio_index)
            decodeAudioToPcm(m_packet);
        av_packet_unref(m_packet);
    }
    // The end of the sound: what the decoder, the resampler, the queue and the
    // encoder still hold goes into the file before its trailer.
    decodeAudioToPcm(nullptr);
    // There is no resampler if no frame was decoded. Null input makes it give up its remaining
    // samples, which must be queued before encode_queued(true) sends the short last frame. The
    // null frame comes last, as the encoder accepts no samples after it.
    if (m_swr)
        resample_into_queue(nullptr, 0);
    encode_queued(true);
    if (avcodec_send_frame(m_encoder, nullptr) >= 0)
        drain_encoder();

    if (av_write_trailer(m_output) < 0)
        return;
    clear();
    qDebug() << "encoder succes !";
}

// Feeds one packet, or null to drain the decoder. A packet may yield no frame or several, so the
// loop runs until EAGAIN (more input wanted) or EOF (drained). A refused packet is logged, and
// frames that are ready are still collected.
void mediaConverAudioByEncoder::decodeAudioToPcm(const AVPacket* packet) {
    int rc = avcodec_send_packet(m_decoder, packet);
    if (rc < 0)
        qDebug() << "发送解码失败:" << err_text(rc);
    for (;;) {
        rc = avcodec_receive_frame(m_decoder, m_frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            break;
        if (rc < 0) {
            qDebug() << "获取解码数据失败";
            return;
        }
        qDebug() << "获取解码数据成功 nb_samples:" << m_frame->nb_samples;
        // Set up at the first decoded frame, when the decoder's real format and rate are known. If
        // that fails, m_swr stays null, this frame is dropped and the next one tries again.
        if (!m_swr)
            swrInit();
        if (m_swr) {
            m_resampled->pts = m_frame->pts;
            resample_into_queue(const_cast<const uint8_t**>(m_frame->extended_data), m_frame->nb_samples);
        }
        av_frame_unref(m_frame);
        encoder();
    }
    qDebug() << "avcodec_receive_frame end:" << rc;
}

void mediaConverAudioByEncoder::swrInit() {
    AVChannelLayout in_layout;
    if (m_decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in_layout, m_decoder->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&in_layout, &m_decoder->ch_layout);
    AVChannelLayout out_layout;
    av_channel_layout_default(&out_layout, 2);
    m_swr = swr_alloc();
    if (m_swr) {
        av_opt_set_chlayout(m_swr, "in_chlayout", &in_layout, 0);
        av_opt_set_int(m_swr, "in_sample_rate", m_decoder->sample_rate, 0);
        av_opt_set_sample_fmt(m_swr, "in_sample_fmt", m_decoder->sample_fmt, 0);
        av_opt_set_chlayout(m_swr, "out_chlayout", &out_layout, 0);
        av_opt_set_int(m_swr, "out_sample_rate", m_encoder->sample_rate, 0);
        av_opt_set_sample_fmt(m_swr, "out_sample_fmt", m_encoder->sample_fmt, 0);
    }
    av_channel_layout_uninit(&in_layout);
    av_channel_layout_uninit(&out_layout);
    if (!m_swr || swr_init(m_swr) < 0) {
        fprintf(stderr, "Error: Couldn't initialize resampler.\n");
        swr_free(&m_swr);
    }
}

// Converts one block to the encoder's format and queues it. The sample count changes with the
// rate: 1024 samples at 48000 Hz become about 941 at 44100 Hz.
bool mediaConverAudioByEncoder::resample_into_queue(const uint8_t** in, int samples) {
    // An upper bound that includes samples held back from earlier calls; the real count is what
    // swr_convert returns.
    const int capacity = swr_get_out_samples(m_swr, samples);
    if (capacity <= 0)
        return false;
    m_resampled->nb_samples = capacity;
    m_resampled->sample_rate = m_encoder->sample_rate;
    m_resampled->format = m_encoder->sample_fmt;
    if (av_channel_layout_copy(&m_resampled->ch_layout, &m_encoder->ch_layout) < 0 ||
        av_frame_get_buffer(m_resampled, 0) < 0) {
        av_frame_unref(m_resampled);
        return false;
    }
    const int got = swr_convert(m_swr, m_resampled->extended_data, capacity, in, samples);
    if (got > 0) {
        qDebug() << "cache_size:" << av_audio_fifo_size(m_queue);
        av_audio_fifo_write(m_queue, reinterpret_cast<void**>(m_resampled->extended_data), got);
    }
    av_frame_unref(m_resampled);
    return got >= 0;
}

void mediaConverAudioByEncoder::encoder() {
    encode_queued(false);
}

// Cuts the queue into encoder frames; a remainder shorter than a frame waits unless all is true.
// With a frame size of 1152, 3000 queued samples give frames at pts 0 and 1152, and the last 696
// leave at pts 2304 in the final call.
void mediaConverAudioByEncoder::encode_queued(bool all) {
    const int frame_size = m_encoder->frame_size > 0 ? m_encoder->frame_size : 1152;
    while (av_audio_fifo_size(m_queue) >= frame_size || (all && av_audio_fifo_size(m_queue) > 0)) {
        // The encoder may still hold a reference to the previous samples, so they must not be
        // overwritten in place.
        if (av_frame_make_writable(m_enc_frame) < 0)
            return;
        const int n = av_audio_fifo_read(m_queue, reinterpret_cast<void**>(m_enc_frame->data), frame_size);
        if (n <= 0)
            return;
        m_enc_frame->nb_samples = n;
        // Sample-counted times in the encoder's 1/44100 time base.
        m_enc_frame->pts = m_next_pts;
        m_next_pts += n;
        if (avcodec_send_frame(m_encoder, m_enc_frame) < 0)
            return;
        drain_encoder();
    }
}

void mediaConverAudioByEncoder::drain_encoder() {
    AVPacket* packet = av_packet_alloc();
    int rc = 0;
    for (;;) {
        rc = avcodec_receive_packet(m_encoder, packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            break;
        if (rc < 0) {
            qDebug() << "avcodec_receive_packet fail:" << rc;
            break;
        }
        packet->stream_index = m_out_index;
        // avformat_write_header may have replaced the stream's time base, so the encoder's times
        // are converted.
        av_packet_rescale_ts(packet, m_encoder->time_base, m_output->streams[m_out_index]->time_base);
        const int written = av_write_frame(m_output, packet);
        if (written >= 0)
            qDebug() << "av_write_frame success:" << written;
        av_packet_unref(packet);
    }
    qDebug() << "avcodec_receive_packet end:" << rc;
    av_packet_free(&packet);
}

void mediaConverAudioByEncoder::clear() {
    avformat_close_input(&m_input);
    ff::close_output(m_output);
}

void mediaConverAudioByEncoder::release() {
    clear();
    avcodec_free_context(&m_encoder);
    avcodec_free_context(&m_decoder);
    av_frame_free(&m_frame);
    av_frame_free(&m_resampled);
    av_frame_free(&m_enc_frame);
    av_packet_free(&m_packet);
    swr_free(&m_swr);
    // av_audio_fifo_free takes the pointer by value, so unlike the FFmpeg frees above it cannot
    // null the member itself.
    if (m_queue)
        av_audio_fifo_free(m_queue);
    m_queue = nullptr;
    m_audio_index = -1;
    m_out_index = -1;
    m_next_pts = 0;
}
