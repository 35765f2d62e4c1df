/*
 * Encodes one stereo track: open() sets up the encoder, a sample converter and a queue, push()
 * converts a block into the queue, and encode_queued() cuts encoder-sized frames from it. drain()
 * then hands finished packets to the caller's sink, and finish() empties queue and encoder. open()
 * must have succeeded before push() or finish(), and nothing can be pushed after finish(), because
 * the encoder has then been told that its input is over.
 */
#include "ff_audio_track.h"

#include <obs.h>

#include <algorithm>

#include "audio_file_output.h"
#include "ff_util.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

ff_audio_track::~ff_audio_track() {
    avcodec_free_context(&m_enc);
    swr_free(&m_swr);
    if (m_fifo) av_audio_fifo_free(m_fifo);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
}

const AVCodec* ff_audio_track::find_encoder(const char* name, int id, int default_id) {
    const AVCodec* codec = nullptr;
    if (name && *name) codec = avcodec_find_encoder_by_name(name);
    if (!codec && id) codec = avcodec_find_encoder(AVCodecID(id));
    if (!codec && default_id != AV_CODEC_ID_NONE) codec = avcodec_find_encoder(AVCodecID(default_id));
    return codec;
}

int ff_audio_track::written_rate(const AVCodec* codec, int rate) {
    return codec ? audio_file_output_detail::pick_sample_rate(codec->supported_samplerates, rate) : rate;
}

bool ff_audio_track::open(const char* name, int id, int default_id, int rate, int bitrate_kbps, bool global_header,
                          std::string* error) {
    const AVCodec* codec = find_encoder(name, id, default_id);
    // The comma operator stores the message and then yields false, so `error` must not be null.
    // What was allocated so far stays in the members for the destructor.
    if (!codec) return *error = "no audio encoder found", false;
    m_enc = avcodec_alloc_context3(codec);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_enc || !m_frame || !m_packet) return *error = "out of memory", false;
    m_enc->sample_rate = written_rate(codec, rate);
    m_enc->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&m_enc->ch_layout, 2);
    if (bitrate_kbps > 0) m_enc->bit_rate = int64_t(bitrate_kbps) * 1000;
    // One tick is one sample: at 48000 Hz a pts of 96000 means two seconds.
    m_enc->time_base = AVRational{1, m_enc->sample_rate};
    // Has to be set before avcodec_open2(), where the encoder prepares its headers.
    if (global_header) m_enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (m_enc->sample_rate != rate)
        blog(LOG_INFO, "[file output] %s takes %d Hz, not %d", codec->name, m_enc->sample_rate, rate);
    int ret = avcodec_open2(m_enc, codec, nullptr);
    if (ret < 0) return *error = std::string("cannot open encoder ") + codec->name + ": " + ff::error_text(ret), false;
    m_frame_size = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) || m_enc->frame_size <= 0
                       ? 1024
                       : m_enc->frame_size;
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, 2);
    // Both sides carry the encoder's rate, so this changes the sample format and not the rate:
    // blocks must arrive at sample_rate().
    ret = swr_alloc_set_opts2(&m_swr, &m_enc->ch_layout, m_enc->sample_fmt, m_enc->sample_rate, &stereo,
                              AV_SAMPLE_FMT_FLTP, m_enc->sample_rate, 0, nullptr);
    if (ret < 0 || swr_init(m_swr) < 0) return *error = "cannot convert the sound", false;
    m_fifo = av_audio_fifo_alloc(m_enc->sample_fmt, 2, m_frame_size * 4);
    if (!m_fifo) return *error = "out of memory", false;
    m_next_pts = 0;
    return true;
}

bool ff_audio_track::drain(const packet_sink& sink) {
    for (;;) {
        const int ret = avcodec_receive_packet(m_enc, m_packet);
        // EAGAIN means the encoder wants more input, EOF that it is fully flushed; both end the
        // loop normally.
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return true;
        if (ret < 0 || !sink(m_packet, m_enc->time_base)) return false;
    }
}

bool ff_audio_track::encode_queued(bool flush, const packet_sink& sink) {
    // With a frame size of 1024 and 2500 samples queued on a fresh track, two frames go out at pts
    // 0 and 1024 and 452 samples wait; a flush sends those as a short frame at pts 2048.
    while (av_audio_fifo_size(m_fifo) >= m_frame_size || (flush && av_audio_fifo_size(m_fifo) > 0)) {
        const int n = std::min(av_audio_fifo_size(m_fifo), m_frame_size);
        // The encoder may still hold the previous buffer, so the frame lets go of it and gets a
        // new one. This also resets the fields, which is why they are set again.
        av_frame_unref(m_frame);
        m_frame->nb_samples = n;
        m_frame->format = m_enc->sample_fmt;
        m_frame->sample_rate = m_enc->sample_rate;
        av_channel_layout_copy(&m_frame->ch_layout, &m_enc->ch_layout);
        if (av_frame_get_buffer(m_frame, 0) < 0) return false;
        av_audio_fifo_read(m_fifo, reinterpret_cast<void**>(m_frame->data), n);
        m_frame->pts = m_next_pts;
        m_next_pts += n;
        if (avcodec_send_frame(m_enc, m_frame) < 0 || !drain(sink)) return false;
    }
    return true;
}

bool ff_audio_track::push(const audio_data* data, const packet_sink& sink) {
    if (!data->frames) return true;
    uint8_t** out = nullptr;
    const int out_count = swr_get_out_samples(m_swr, int(data->frames));
    if (av_samples_alloc_array_and_samples(&out, nullptr, 2, out_count, m_enc->sample_fmt, 0) < 0) return false;
    const int got = swr_convert(m_swr, out, out_count, const_cast<const uint8_t**>(data->data), int(data->frames));
    if (got > 0) av_audio_fifo_write(m_fifo, reinterpret_cast<void**>(out), got);
    // Samples and pointer array are separate allocations, and out[0] is out of reach once the
    // array is gone.
    av_freep(&out[0]);
    av_freep(&out);
    return encode_queued(false, sink);
}

bool ff_audio_track::finish(const packet_sink& sink) {
    // The result is kept for the end, so the encoder is still flushed after a failure here.
    const bool ok = encode_queued(true, sink);
    return avcodec_send_frame(m_enc, nullptr) >= 0 && drain(sink) && ok;
}
