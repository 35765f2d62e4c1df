/*
 * Copies one audio stream packet by packet into a new container, with no decoding. converFile
 * passes the whole job to run_task: open the input, open the output with the input's codec
 * parameters, write header, packets and trailer, then release. The steps share their contexts and
 * streams through the members, so openInputFile must succeed before openOutFile, and both before
 * loopReadPackct.
 */
#include "MediaConvertAudio.h"

#include "ff_util.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

MediaConvertAudio::MediaConvertAudio(QObject* parent) : MediaConvertAudioBase(parent) {}

MediaConvertAudio::~MediaConvertAudio() {
    // The wait comes first because the task works on the same contexts that release closes.
    wait_task();
    release();
}

void MediaConvertAudio::converFile(QString input, QString output) {
    // The paths are captured by value, so the task does not depend on the caller's strings.
    run_task([this, input, output] {
        if (openInputFile(input) && openOutFile(output))
            loopReadPackct();
        // Runs after a failed open too, so a half-opened input or output does not stay in the
        // members.
        release();
    });
}

bool MediaConvertAudio::openInputFile(QString path) {
    const QByteArray name = path.toUtf8();
    m_error = avformat_open_input(&m_input, name.constData(), nullptr, nullptr);
    if (m_error < 0) {
        av_log(nullptr, AV_LOG_DEBUG, "打开输入文件失败: %s, %d(%s)\n", name.constData(), m_error,
               ff::error_text(m_error).c_str());
        return false;
    }
    m_error = avformat_find_stream_info(m_input, nullptr);
    if (m_error < 0) {
        av_log(nullptr, AV_LOG_DEBUG, "failed to find stream info: %s, %d(%s)\n", name.constData(), m_error,
               ff::error_text(m_error).c_str());
        return false;
    }
    av_dump_format(m_input, 0, name.constData(), 0);
    m_audio_index = av_find_best_stream(m_input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (m_audio_index < 0)
        return false;
    m_in_stream = m_input->streams[m_audio_index];
    m_in_par = m_in_stream->codecpar;
    return true;
}

bool MediaConvertAudio::openOutFile(QString path) {
    const QByteArray name = path.toUtf8();
    // The container format is guessed from the extension of the output name; an unknown one fails
    // here.
    if (avformat_alloc_output_context2(&m_output, nullptr, nullptr, name.constData()) < 0 || !m_output)
        return false;
    m_output_format = m_output->oformat;
    m_out_stream = avformat_new_stream(m_output, nullptr);
    if (!m_out_stream || avcodec_parameters_copy(m_out_stream->codecpar, m_in_par) < 0)
        return false;
    // The copied tag belongs to the input's container; 0 lets the muxer choose its own for the
    // codec.
    m_out_stream->codecpar->codec_tag = 0;
    if (!(m_output_format->flags & AVFMT_NOFILE) && avio_open(&m_output->pb, name.constData(), AVIO_FLAG_WRITE) < 0)
        return false;
    av_dump_format(m_output, 0, name.constData(), 1);
    return true;
}

void MediaConvertAudio::loopReadPackct() {
    // The muxer may change the output stream's time base while writing the header, so packets can
    // be rescaled only after this call.
    if (avformat_write_header(m_output, nullptr) < 0)
        return;
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(m_input, packet) >= 0) {
        if (packet->stream_index == m_audio_index)
            dowithoutEncoder(*packet);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    av_write_trailer(m_output);
}

void MediaConvertAudio::dowithoutEncoder(AVPacket& packet) {
    // PASS_MINMAX lets a missing timestamp, AV_NOPTS_VALUE, through unchanged instead of scaling
    // it. Otherwise values round to the nearest: 1024 in units of 1/44100 becomes 23 in units of
    // 1/1000.
    const auto rounding = static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX);
    packet.pts = av_rescale_q_rnd(packet.pts, m_in_stream->time_base, m_out_stream->time_base, rounding);
    packet.dts = av_rescale_q_rnd(packet.dts, m_in_stream->time_base, m_out_stream->time_base, rounding);
    packet.duration = av_rescale_q(packet.duration, m_in_stream->time_base, m_out_stream->time_base);
    // The byte position referred to the input file, so it is marked unknown.
    packet.pos = -1;
    // The output has a single stream, whatever index the audio had in the input.
    packet.stream_index = 0;
    // This call takes over the packet's data and leaves the packet blank, so the unref in the
    // reading loop then has nothing left to free.
    av_interleaved_write_frame(m_output, &packet);
}

void MediaConvertAudio::release() {
    avformat_close_input(&m_input);
    ff::close_output(m_output);
    m_output_format = nullptr;
    m_in_stream = nullptr;
    m_in_par = nullptr;
    m_out_stream = nullptr;
    m_audio_index = -1;
}
