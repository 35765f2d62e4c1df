#include "audio_file_output.h"

#include "ff_util.h"

#include <obs-module.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace audio_file_output_detail {
int pick_sample_rate(const int* supported, int wanted) {
    if (!supported || !supported[0]) return wanted;
    int best = supported[0];
    for (const int* r = supported; *r; ++r) {
        if (*r == wanted) return wanted;
        if (std::abs(*r - wanted) < std::abs(best - wanted)) best = *r;
    }
    return best;
}
}  // namespace audio_file_output_detail

namespace {

struct audio_file_writer {
    obs_output_t* output = nullptr;
    size_t mix = 0;
    bool hooked = false;
    std::mutex mutex;  // the engine's audio thread writes, stop() closes
    bool open = false;
    std::atomic<bool> paused{false};
    AVFormatContext* fmt = nullptr;
    AVCodecContext* enc = nullptr;
    AVStream* stream = nullptr;
    SwrContext* swr = nullptr;
    AVAudioFifo* fifo = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int64_t next_pts = 0;
    int frame_size = 1024;
    uint64_t bytes = 0;
    int write_error = 0;  // what writing the file last failed with
    std::string url;
};

void fail(audio_file_writer* w, const std::string& text) {
    blog(LOG_WARNING, "[audio file output] %s", text.c_str());
    obs_output_set_last_error(w->output, text.c_str());
}


void release(audio_file_writer* w) {
    ff::close_output(w->fmt);
    w->stream = nullptr;
    avcodec_free_context(&w->enc);
    swr_free(&w->swr);
    if (w->fifo) av_audio_fifo_free(w->fifo);
    w->fifo = nullptr;
    av_frame_free(&w->frame);
    av_packet_free(&w->packet);
}

bool drain_packets(audio_file_writer* w) {
    for (;;) {
        int ret = avcodec_receive_packet(w->enc, w->packet);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return true;
        if (ret < 0) return false;
        av_packet_rescale_ts(w->packet, w->enc->time_base, w->stream->time_base);
        w->packet->stream_index = w->stream->index;
        ret = av_interleaved_write_frame(w->fmt, w->packet);
        if (ret < 0) {
            w->write_error = ret;
            return false;
        }
        if (w->fmt->pb) w->bytes = uint64_t(avio_tell(w->fmt->pb));
    }
}

// Encodes whole frames from the queue; with flush also the short remainder.
bool encode_queued(audio_file_writer* w, bool flush) {
    while (av_audio_fifo_size(w->fifo) >= w->frame_size || (flush && av_audio_fifo_size(w->fifo) > 0)) {
        int n = std::min(av_audio_fifo_size(w->fifo), w->frame_size);
        av_frame_unref(w->frame);
        w->frame->nb_samples = n;
        w->frame->format = w->enc->sample_fmt;
        w->frame->sample_rate = w->enc->sample_rate;
        av_channel_layout_copy(&w->frame->ch_layout, &w->enc->ch_layout);
        if (av_frame_get_buffer(w->frame, 0) < 0) return false;
        av_audio_fifo_read(w->fifo, reinterpret_cast<void**>(w->frame->data), n);
        // Timestamps count samples, so a pause leaves no gap.
        w->frame->pts = w->next_pts;
        w->next_pts += n;
        if (avcodec_send_frame(w->enc, w->frame) < 0) return false;
        if (!drain_packets(w)) return false;
    }
    return true;
}

// Reads or writes a little-endian 32-bit number at offset.
bool file_le32(std::FILE* file, long offset, uint32_t* value, bool write) {
    uint8_t b[4] = {uint8_t(*value), uint8_t(*value >> 8), uint8_t(*value >> 16), uint8_t(*value >> 24)};
    if (std::fseek(file, offset, SEEK_SET) != 0) return false;
    if (write) return std::fwrite(b, 1, 4, file) == 4;
    if (std::fread(b, 1, 4, file) != 4) return false;
    *value = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

// A WAV file whose end was never written: its sizes say "unknown", so
// readers take a short last block for damage. The sizes it really has go in,
// in place (a full disk has no room for more).
void seal_wav(const std::string& url) {
    std::FILE* file = std::fopen(url.c_str(), "r+b");
    if (!file) return;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    long at = 12;  // "RIFF" size "WAVE"
    uint32_t chunk = 0;
    char id[4] = {};
    while (at + 8 <= size && std::fseek(file, at, SEEK_SET) == 0 && std::fread(id, 1, 4, file) == 4 &&
           file_le32(file, at + 4, &chunk, false)) {
        if (std::memcmp(id, "data", 4) == 0) {
            // Whole 16-bit stereo frames only.
            uint32_t data = uint32_t(size - (at + 8)) & ~3u;
            uint32_t riff = uint32_t(at + 8 + data - 8);
            if (file_le32(file, at + 4, &data, true) && file_le32(file, 4, &riff, true)) {
                std::fclose(file);
                if (::truncate(url.c_str(), off_t(at + 8 + data)) != 0)
                    blog(LOG_WARNING, "[audio file output] cannot cut %s", url.c_str());
                return;
            }
            break;
        }
        at += 8 + long(chunk) + (chunk & 1);
    }
    std::fclose(file);
}

// After a failed write: what it left half on disk goes, every whole packet
// before it stays (a short write counts as written, so never past the file's end).
void seal_failed_file(const std::string& url, uint64_t whole, bool wav) {
    struct stat st = {};
    if (::stat(url.c_str(), &st) == 0 && uint64_t(st.st_size) > whole &&
        ::truncate(url.c_str(), off_t(whole)) != 0)
        blog(LOG_WARNING, "[audio file output] cannot cut the unfinished end of %s", url.c_str());
    if (wav) seal_wav(url);
}

void mix_audio(void* data, size_t mix, audio_data* frames);
void unhook(audio_file_writer* w);

const char* output_name(void*) { return "Audio file output"; }

void set_paused_proc(void* data, calldata_t* cd) {
    static_cast<audio_file_writer*>(data)->paused = calldata_bool(cd, "paused");
}

void* output_create(obs_data_t*, obs_output_t* output) {
    auto* w = new audio_file_writer;
    w->output = output;
    proc_handler_add(obs_output_get_proc_handler(output), "void set_paused(bool paused)", set_paused_proc, w);
    return w;
}

void output_destroy(void* data) {
    auto* w = static_cast<audio_file_writer*>(data);
    unhook(w);
    {
        std::lock_guard<std::mutex> lock(w->mutex);
        release(w);
    }
    delete w;
}

bool open_file(audio_file_writer* w, obs_data_t* settings) {
    const char* url = obs_data_get_string(settings, "url");
    const char* format_name = obs_data_get_string(settings, "format_name");
    const char* encoder_name = obs_data_get_string(settings, "audio_encoder");
    const int encoder_id = int(obs_data_get_int(settings, "audio_encoder_id"));
    const int bitrate = int(obs_data_get_int(settings, "audio_bitrate"));
    int rate = int(obs_data_get_int(settings, "audio_out_sample_rate"));
    if (rate <= 0) rate = int(audio_output_get_sample_rate(obs_get_audio()));

    if (!url || !*url) return fail(w, "no file to write"), false;
    int ret = avformat_alloc_output_context2(&w->fmt, nullptr, *format_name ? format_name : nullptr, url);
    if (ret < 0 || !w->fmt) return fail(w, std::string("no muxer for ") + format_name + ": " + ff::error_text(ret)), false;

    const AVCodec* codec = nullptr;
    if (encoder_name && *encoder_name) codec = avcodec_find_encoder_by_name(encoder_name);
    if (!codec && encoder_id) codec = avcodec_find_encoder(AVCodecID(encoder_id));
    if (!codec && w->fmt->oformat->audio_codec != AV_CODEC_ID_NONE)
        codec = avcodec_find_encoder(w->fmt->oformat->audio_codec);
    if (!codec) return fail(w, "no audio encoder found"), false;

    w->enc = avcodec_alloc_context3(codec);
    w->stream = avformat_new_stream(w->fmt, nullptr);
    w->frame = av_frame_alloc();
    w->packet = av_packet_alloc();
    if (!w->enc || !w->stream || !w->frame || !w->packet) return fail(w, "out of memory"), false;

    w->enc->sample_rate = audio_file_output_detail::pick_sample_rate(codec->supported_samplerates, rate);
    w->enc->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&w->enc->ch_layout, 2);
    if (bitrate > 0) w->enc->bit_rate = int64_t(bitrate) * 1000;
    w->enc->time_base = AVRational{1, w->enc->sample_rate};
    if (w->fmt->oformat->flags & AVFMT_GLOBALHEADER) w->enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (w->enc->sample_rate != rate)
        blog(LOG_INFO, "[audio file output] %s takes %d Hz, not %d", codec->name, w->enc->sample_rate, rate);

    ret = avcodec_open2(w->enc, codec, nullptr);
    if (ret < 0) return fail(w, std::string("cannot open encoder ") + codec->name + ": " + ff::error_text(ret)), false;
    avcodec_parameters_from_context(w->stream->codecpar, w->enc);
    w->stream->time_base = w->enc->time_base;
    w->frame_size = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) || w->enc->frame_size <= 0
                        ? 1024
                        : w->enc->frame_size;

    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, 2);
    ret = swr_alloc_set_opts2(&w->swr, &w->enc->ch_layout, w->enc->sample_fmt, w->enc->sample_rate, &stereo,
                              AV_SAMPLE_FMT_FLTP, w->enc->sample_rate, 0, nullptr);
    if (ret < 0 || swr_init(w->swr) < 0) return fail(w, "cannot convert the sound"), false;
    w->fifo = av_audio_fifo_alloc(w->enc->sample_fmt, 2, w->frame_size * 4);
    if (!w->fifo) return fail(w, "out of memory"), false;

    if (!(w->fmt->oformat->flags & AVFMT_NOFILE)) {
        ret = avio_open(&w->fmt->pb, url, AVIO_FLAG_WRITE);
        if (ret < 0) return fail(w, std::string("cannot open ") + url + ": " + ff::error_text(ret)), false;
    }
    // Each packet reaches the file at once, so a killed program leaves all but
    // the last moment of the sound on disk.
    w->fmt->flush_packets = 1;
    ret = avformat_write_header(w->fmt, nullptr);
    // A full disk shows when the header reaches it, not when it is buffered.
    if (ret >= 0 && w->fmt->pb) {
        avio_flush(w->fmt->pb);
        ret = w->fmt->pb->error;
    }
    if (ret < 0) return fail(w, std::string("cannot write the header: ") + ff::error_text(ret)), false;
    w->url = url;
    w->next_pts = 0;
    w->bytes = w->fmt->pb ? uint64_t(avio_tell(w->fmt->pb)) : 0;
    return true;
}

bool output_start(void* data) {
    auto* w = static_cast<audio_file_writer*>(data);
    obs_data_t* settings = obs_output_get_settings(w->output);
    std::lock_guard<std::mutex> lock(w->mutex);
    release(w);
    bool ok = open_file(w, settings);
    if (ok) {
        audio_convert_info conv{};
        conv.samples_per_sec = uint32_t(w->enc->sample_rate);
        conv.format = AUDIO_FORMAT_FLOAT_PLANAR;
        conv.speakers = SPEAKERS_STEREO;
        obs_output_set_audio_conversion(w->output, &conv);
        ok = obs_output_can_begin_data_capture(w->output, 0);
        if (!ok) fail(w, "the engine has no sound to give");
        // The mix comes straight from the engine's audio thread: an output
        // without video gets no raw sound through the output path here.
        w->mix = obs_output_get_mixer(w->output);
        if (ok) {
            obs_add_raw_audio_callback(w->mix, &conv, mix_audio, w);
            w->hooked = true;
        }
    }
    obs_data_release(settings);
    if (!ok) {
        release(w);
        return false;
    }
    w->open = true;
    w->paused = false;
    return obs_output_begin_data_capture(w->output, 0);
}

void unhook(audio_file_writer* w) {
    if (w->hooked) obs_remove_raw_audio_callback(w->mix, mix_audio, w);
    w->hooked = false;
}

void output_stop(void* data, uint64_t) {
    auto* w = static_cast<audio_file_writer*>(data);
    unhook(w);
    {
        // The file is complete before the engine says "stop".
        std::lock_guard<std::mutex> lock(w->mutex);
        if (w->open) {
            w->open = false;
            bool ok = encode_queued(w, true);
            ok = avcodec_send_frame(w->enc, nullptr) >= 0 && drain_packets(w) && ok;
            int ret = av_write_trailer(w->fmt);
            if (!ok || ret < 0) blog(LOG_WARNING, "[audio file output] the end of the file may be missing");
            if (w->fmt->pb) w->bytes = uint64_t(avio_tell(w->fmt->pb));
            release(w);
        }
    }
    obs_output_end_data_capture(w->output);
}

void mix_audio(void* data, size_t, audio_data* frames) {
    auto* w = static_cast<audio_file_writer*>(data);
    if (w->paused) return;
    bool failed = false;
    int error = 0;
    {
        std::lock_guard<std::mutex> lock(w->mutex);
        if (!w->open || !frames->frames) return;
        uint8_t** out = nullptr;
        int out_count = swr_get_out_samples(w->swr, int(frames->frames));
        if (av_samples_alloc_array_and_samples(&out, nullptr, 2, out_count, w->enc->sample_fmt, 0) < 0) return;
        int got = swr_convert(w->swr, out, out_count, const_cast<const uint8_t**>(frames->data),
                              int(frames->frames));
        if (got > 0) av_audio_fifo_write(w->fifo, reinterpret_cast<void**>(out), got);
        av_freep(&out[0]);
        av_freep(&out);
        if (!encode_queued(w, false)) {
            // The engine's stop after a failure does not reach output_stop:
            // the file is closed and sealed here.
            w->open = false;
            failed = true;
            error = w->write_error;
            const bool wav = std::strcmp(w->fmt->oformat->name, "wav") == 0;
            release(w);
            seal_failed_file(w->url, w->bytes, wav);
        }
    }
    if (failed) {
        fail(w, "writing the sound failed: " + ff::error_text(error));
        // As the engine's own file output reports it.
        obs_output_signal_stop(w->output, error == AVERROR(ENOSPC) ? OBS_OUTPUT_NO_SPACE : OBS_OUTPUT_ERROR);
    }
}

uint64_t output_total_bytes(void* data) {
    auto* w = static_cast<audio_file_writer*>(data);
    std::lock_guard<std::mutex> lock(w->mutex);
    return w->bytes;
}

}  // namespace

void register_audio_file_output() {
    static bool done = false;
    if (done) return;
    done = true;
    obs_output_info info = {};
    info.id = audio_file_output_id;
    info.flags = OBS_OUTPUT_AUDIO;
    info.get_name = output_name;
    info.create = output_create;
    info.destroy = output_destroy;
    info.start = output_start;
    info.stop = output_stop;
    info.raw_audio = [](void*, audio_data*) {};
    info.get_total_bytes = output_total_bytes;
    obs_register_output(&info);
}
