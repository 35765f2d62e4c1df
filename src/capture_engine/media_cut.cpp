/*
 * Cuts by remuxing: packets are copied with shifted times and never decoded. start_cut does the
 * whole job in the calling thread: it opens the input, mirrors its streams in the output, seeks to
 * the start, copies packets until one lies past the end and writes the trailer. Both contexts are
 * members, so an object handles one cut at a time.
 */
#include "media_cut.h"

#include "ff_util.h"

#include <cstdio>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

media_cut* media_cut::instance() {
    static media_cut cut;
    return &cut;
}

int media_cut::open_input_file(std::string path) {
    avformat_close_input(&m_input);
    if (avformat_open_input(&m_input, path.c_str(), nullptr, nullptr) < 0)
        return -1;
    if (avformat_find_stream_info(m_input, nullptr) < 0) {
        avformat_close_input(&m_input);
        return -1;
    }
    return 0;
}

void media_cut::release() {
    avformat_close_input(&m_input);
    ff::close_output(m_output);
    m_output_format = nullptr;
}

void media_cut::start_cut(std::string input, std::string output, double start, double end) {
    if (open_input_file(input) < 0) {
        release();
        return;
    }
    if (avformat_alloc_output_context2(&m_output, nullptr, nullptr, output.c_str()) < 0 || !m_output) {
        release();
        return;
    }
    m_output_format = m_output->oformat;
    for (unsigned i = 0; i < m_input->nb_streams; ++i) {
        AVStream* in = m_input->streams[i];
        AVStream* out = avformat_new_stream(m_output, nullptr);
        if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0) {
            release();
            return;
        }
        // A tag from the input's container may not be valid in the output's; 0 lets the muxer
        // choose.
        out->codecpar->codec_tag = 0;
        out->time_base = in->time_base;
    }
    if (!(m_output_format->flags & AVFMT_NOFILE)) {
        if (avio_open(&m_output->pb, output.c_str(), AVIO_FLAG_WRITE) < 0) {
            release();
            return;
        }
    }
    if (avformat_write_header(m_output, nullptr) < 0) {
        release();
        return;
    }

    // With stream -1 the target is in microseconds, so 2.5 s becomes 2500000. The backward flag
    // asks for a keyframe at or before it, since pictures after a missing keyframe cannot be
    // decoded; the copy may therefore begin a little early.
    const int64_t target = static_cast<int64_t>(start * AV_TIME_BASE);
    if (av_seek_frame(m_input, -1, target, AVSEEK_FLAG_BACKWARD) < 0) {
        fprintf(stderr, "Error seek\n");
        av_write_trailer(m_output);
        release();
        return;
    }

    const unsigned n = m_input->nb_streams;
    std::vector<int64_t> dts_base(n, AV_NOPTS_VALUE);
    const auto rounding = static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX);
    AVPacket* pkt = av_packet_alloc();
    while (av_read_frame(m_input, pkt) >= 0) {
        const unsigned si = static_cast<unsigned>(pkt->stream_index);
        // Some demuxers discover streams while reading; those have no counterpart in the output.
        if (si >= n) {
            av_packet_unref(pkt);
            continue;
        }
        AVStream* in = m_input->streams[si];
        AVStream* out = m_output->streams[si];
        const int64_t when = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
        // The first packet past end, from whichever stream, stops the copy for the others too.
        if (when != AV_NOPTS_VALUE && when * av_q2d(in->time_base) > end) {
            av_packet_unref(pkt);
            break;
        }
        if (dts_base[si] == AV_NOPTS_VALUE) {
            dts_base[si] = pkt->dts != AV_NOPTS_VALUE ? pkt->dts : when;
        }
        // Both times move by the stream's decoding-time base, so reordered
        // pictures keep their presentation offset and pts never falls below dts.
        const int64_t base = dts_base[si] != AV_NOPTS_VALUE ? dts_base[si] : 0;
        int64_t dts = pkt->dts != AV_NOPTS_VALUE ? pkt->dts : when;
        int64_t pts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : dts;
        if (dts != AV_NOPTS_VALUE) {
            // With a base of 9000 in 1/90000 s, dts 12000 and pts 18000 become 3000 and 9000,
            // which is 33 and 100 in a 1/1000 s output.
            dts = av_rescale_q_rnd(dts - base, in->time_base, out->time_base, rounding);
            pts = av_rescale_q_rnd(pts - base, in->time_base, out->time_base, rounding);
            // Happens when the base came from a pts and a later dts lies below it.
            if (dts < 0)
                dts = 0;
            if (pts < dts)
                pts = dts;
        }
        pkt->dts = dts;
        pkt->pts = pts;
        pkt->duration = av_rescale_q(pkt->duration, in->time_base, out->time_base);
        pkt->pos = -1;
        if (av_interleaved_write_frame(m_output, pkt) < 0)
            fprintf(stderr, "Error muxing packet\n");
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    av_write_trailer(m_output);
    release();
}
