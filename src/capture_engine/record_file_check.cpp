/*
 * Judges a recording by opening it with FFmpeg, picking one track, seeking close to the end and
 * reading packets until the file runs out. On the way it notes the latest time reached by any
 * track and tries to decode one frame of the picked track. Failures leave through refuse(), which
 * logs the reason and passes it to the caller, while the reading struct frees the FFmpeg objects
 * on every return.
 */
#include "record_file_check.h"

#include <algorithm>

#include <glog/logging.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "ff_util.h"

namespace {

// The free calls accept null members, so a return before the decoder or the input exists needs no
// special case.
struct reading {
    AVFormatContext* input = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    ~reading() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avformat_close_input(&input);
    }
};

bool refuse(const QString& path, QString* reason, const QString& why) {
    LOG(INFO) << "recording does not read (" << path.toStdString() << "): " << why.toStdString();
    if (reason) *reason = why;
    return false;
}

QString ff_text(int code) { return QString::fromStdString(ff::error_text(code)); }

// A context that fails to open stays in r.decoder, where the destructor of reading frees it.
bool open_decoder(reading& r, int index) {
    const AVCodecParameters* par = r.input->streams[index]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    r.decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    // One picture is decoded: frame threads would want a packet each before the first.
    if (r.decoder) r.decoder->thread_count = 1;
    return r.decoder && avcodec_parameters_to_context(r.decoder, par) >= 0 &&
           avcodec_open2(r.decoder, codec, nullptr) >= 0;
}

// False means either that the decoder needs more packets or that decoding failed; reads() treats
// both as no frame yet.
bool frame_out(reading& r) { return avcodec_receive_frame(r.decoder, r.frame) >= 0; }

}  // namespace

bool record_file_check::reads(const QString& path, QString* reason) {
    reading r;
    if (!r.packet || !r.frame) return refuse(path, reason, "out of memory");
    int ret = avformat_open_input(&r.input, path.toUtf8().constData(), nullptr, nullptr);
    if (ret < 0) return refuse(path, reason, "does not open: " + ff_text(ret));
    ret = avformat_find_stream_info(r.input, nullptr);
    if (ret < 0) return refuse(path, reason, "no track information: " + ff_text(ret));
    int index = av_find_best_stream(r.input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // Sound is judged only when there is no picture track.
    if (index < 0) index = av_find_best_stream(r.input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return refuse(path, reason, "no picture or sound track");
    if (!open_decoder(r, index)) return refuse(path, reason, "no decoder for its track");

    // Container times are in microseconds and need not begin at zero, so the start is added to the
    // seek target and subtracted from packet times. An unknown duration gives length 0: the file
    // is then read from its beginning and the length test is skipped.
    const int64_t start = r.input->start_time != AV_NOPTS_VALUE ? r.input->start_time : 0;
    const double length = r.input->duration > 0 ? double(r.input->duration) / AV_TIME_BASE : 0;
    // A length guessed from the bit rate says nothing about where the file ends.
    const bool length_known = length > 0 && r.input->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
    // A 60 s file starting at 0 seeks to 57,000,000, and the backward flag lands at or before that
    // point. Files of 3 s or less are read whole.
    if (length > tail_seconds) {
        const int64_t target = start + int64_t((length - tail_seconds) * AV_TIME_BASE);
        // A file that cannot seek is read from where it is.
        av_seek_frame(r.input, -1, target, AVSEEK_FLAG_BACKWARD);
    }

    double end = 0;
    bool decoded = false;
    while ((ret = av_read_frame(r.input, r.packet)) >= 0) {
        if (r.packet->flags & AV_PKT_FLAG_CORRUPT) {
            av_packet_unref(r.packet);
            return refuse(path, reason, "damaged data near the end");
        }
        const AVStream* st = r.input->streams[r.packet->stream_index];
        const int64_t ts = r.packet->pts != AV_NOPTS_VALUE ? r.packet->pts : r.packet->dts;
        if (ts != AV_NOPTS_VALUE) {
            // The end of the packet counts, not its start: pts 5,397,000 plus duration 3,000 in a
            // 1/90000 time base is 60.0 s. The maximum is kept because packets come in decoding
            // order and tracks interleave.
            const double at = (ts + std::max<int64_t>(r.packet->duration, 0)) * av_q2d(st->time_base) -
                              double(start) / AV_TIME_BASE;
            end = std::max(end, at);
        }
        if (r.packet->stream_index == index && !decoded) {
            // A packet that does not decode is no verdict yet: the next key frame may.
            avcodec_send_packet(r.decoder, r.packet);
            decoded = frame_out(r);
        }
        av_packet_unref(r.packet);
    }
    if (ret != AVERROR_EOF) return refuse(path, reason, "read error: " + ff_text(ret));
    if (!decoded) {
        // A null packet flushes the decoder, which may hold back its first frame while it waits
        // for more input.
        avcodec_send_packet(r.decoder, nullptr);
        decoded = frame_out(r);
    }
    if (!decoded) return refuse(path, reason, "nothing near the end decodes");
    // With a claimed 60 s, the packets must reach at least 59.5 s.
    if (length_known && end < length - end_tolerance_seconds)
        return refuse(path, reason,
                      QString("ends at %1 s of the %2 s it claims").arg(end, 0, 'f', 2).arg(length, 0, 'f', 2));
    return true;
}
