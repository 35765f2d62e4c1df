#include "video_file_output.h"

#include <obs-module.h>
#include <util/platform.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include "ff_audio_track.h"
#include "ff_util.h"

namespace {

struct video_file_writer {
    obs_output_t* output = nullptr;
    // The engine's video thread encodes under one, its audio thread under the
    // other; both write the file under the third; stop() closes under all.
    std::mutex video_mutex, audio_mutex, mux_mutex;
    std::atomic<bool> open{false};
    AVFormatContext* fmt = nullptr;
    AVCodecContext* venc = nullptr;
    AVStream* vstream = nullptr;
    AVStream* astream = nullptr;
    std::unique_ptr<ff_audio_track> audio;
    // Added to the sound's times (in its time base): see open_file().
    int64_t audio_shift = 0;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    // The picture's planes, reused frame after frame (see copy_planes()).
    AVBufferPool* pools[4] = {};
    size_t pool_sizes[4] = {};
    int64_t frames = 0;
    // The recording's start: a picture or sound that lags (a starved renderer
    // is seconds behind) still brings what was taken before it. Each track
    // begins with its first frame taken after it.
    uint64_t started_ns = 0;
    bool video_begun = false, audio_begun = false;
    std::atomic<uint64_t> bytes{0};
    std::atomic<int64_t> frames_taken{0};
    std::atomic<int> write_error{0};
};

bool fail(video_file_writer* w, const std::string& text) {
    blog(LOG_WARNING, "[video file output] %s", text.c_str());
    obs_output_set_last_error(w->output, text.c_str());
    return false;
}

void release(video_file_writer* w) {
    ff::close_output(w->fmt);
    w->vstream = w->astream = nullptr;
    avcodec_free_context(&w->venc);
    w->audio.reset();
    av_frame_free(&w->frame);
    av_packet_free(&w->packet);
    // Buffers the encoder still holds go when it lets them go.
    for (int i = 0; i < 4; ++i) {
        av_buffer_pool_uninit(&w->pools[i]);
        w->pool_sizes[i] = 0;
    }
}

// The engine's frame into buffers of the writer's own, taken from pools and
// back in them once the encoder lets go: handed the engine's memory, the
// encoder copied each frame into megabytes it allocated and freed again, and
// the kernel's page faults for them cost more than the copy.
bool copy_planes(video_file_writer* w, const video_data* frame, AVFrame* f) {
    ptrdiff_t linesizes[4] = {};
    for (int i = 0; i < 4; ++i) linesizes[i] = ptrdiff_t(frame->linesize[i]);
    size_t sizes[4] = {};
    if (av_image_fill_plane_sizes(sizes, AVPixelFormat(f->format), f->height, linesizes) < 0) return false;
    for (int i = 0; i < 4 && sizes[i]; ++i) {
        if (!w->pools[i] || w->pool_sizes[i] != sizes[i]) {
            av_buffer_pool_uninit(&w->pools[i]);
            w->pools[i] = av_buffer_pool_init(sizes[i], nullptr);
            w->pool_sizes[i] = sizes[i];
        }
        f->buf[i] = w->pools[i] ? av_buffer_pool_get(w->pools[i]) : nullptr;
        if (!f->buf[i]) return false;
        f->data[i] = f->buf[i]->data;
        f->linesize[i] = int(linesizes[i]);
        std::memcpy(f->data[i], frame->data[i], sizes[i]);
    }
    return true;
}

// One packet of either track into the file.
bool write_packet(video_file_writer* w, AVPacket* packet, AVRational time_base, AVStream* stream) {
    std::lock_guard<std::mutex> lock(w->mux_mutex);
    av_packet_rescale_ts(packet, time_base, stream->time_base);
    packet->stream_index = stream->index;
    const int ret = av_interleaved_write_frame(w->fmt, packet);
    if (ret < 0) {
        w->write_error = ret;
        return false;
    }
    if (w->fmt->pb) w->bytes = uint64_t(avio_tell(w->fmt->pb));
    return true;
}

bool write_audio(video_file_writer* w, AVPacket* packet, AVRational time_base) {
    if (w->audio_shift) {
        if (packet->pts != AV_NOPTS_VALUE) packet->pts += w->audio_shift;
        if (packet->dts != AV_NOPTS_VALUE) packet->dts += w->audio_shift;
    }
    return write_packet(w, packet, time_base, w->astream);
}

bool drain_video(video_file_writer* w) {
    for (;;) {
        const int ret = avcodec_receive_packet(w->venc, w->packet);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return true;
        if (ret < 0 || !write_packet(w, w->packet, w->venc->time_base, w->vstream)) return false;
    }
}

// Options "key=value key=value" onto the encoder and its private options.
void apply_options(AVCodecContext* enc, const char* text) {
    AVDictionary* options = nullptr;
    av_dict_parse_string(&options, text ? text : "", "=", " ", 0);
    const AVDictionaryEntry* e = nullptr;
    while ((e = av_dict_get(options, "", e, AV_DICT_IGNORE_SUFFIX)))
        if (av_opt_set(enc, e->key, e->value, AV_OPT_SEARCH_CHILDREN) < 0)
            blog(LOG_WARNING, "[video file output] encoder option %s=%s not taken", e->key, e->value);
    av_dict_free(&options);
}

// x264's thread count for a picture of this size. One thread per core wakes
// a dozen threads a frame for little work: four cost measurably less CPU at
// 1080p with no frame lagging. A larger picture takes longer a frame, so more
// frames are kept in flight (eight at 4K).
int x264_threads(int width, int height) {
    const double area = double(width) * height / (1920.0 * 1080.0);
    return std::clamp(int(std::lround(4.0 * std::sqrt(area))), 4, 8);
}

AVPixelFormat pixel_format(video_format f) {
    switch (f) {
        case VIDEO_FORMAT_NV12: return AV_PIX_FMT_NV12;
        case VIDEO_FORMAT_I420: return AV_PIX_FMT_YUV420P;
        case VIDEO_FORMAT_I444: return AV_PIX_FMT_YUV444P;
        default: return AV_PIX_FMT_NONE;
    }
}

bool takes(const AVCodec* codec, AVPixelFormat format) {
    if (!codec->pix_fmts) return true;
    for (const AVPixelFormat* p = codec->pix_fmts; *p != AV_PIX_FMT_NONE; ++p)
        if (*p == format) return true;
    return false;
}

bool open_video(video_file_writer* w, obs_data_t* settings, const video_output_info* info) {
    const char* name = obs_data_get_string(settings, "video_encoder");
    const int id = int(obs_data_get_int(settings, "video_encoder_id"));
    const AVCodec* codec = *name ? avcodec_find_encoder_by_name(name) : nullptr;
    if (!codec && id) codec = avcodec_find_encoder(AVCodecID(id));
    if (!codec) codec = avcodec_find_encoder(w->fmt->oformat->video_codec);
    if (!codec) return fail(w, "no video encoder found");
    // The engine converts for an encoder that does not take its NV12.
    video_format format = info->format;
    if (!takes(codec, pixel_format(format))) {
        format = VIDEO_FORMAT_I420;
        video_scale_info conversion = {};
        conversion.format = format;
        conversion.width = info->width;
        conversion.height = info->height;
        conversion.colorspace = info->colorspace;
        conversion.range = info->range;
        obs_output_set_video_conversion(w->output, &conversion);
    }
    w->venc = avcodec_alloc_context3(codec);
    if (!w->venc) return fail(w, "out of memory");
    AVCodecContext* enc = w->venc;
    enc->width = int(info->width);
    enc->height = int(info->height);
    enc->pix_fmt = pixel_format(format);
    enc->time_base = AVRational{int(info->fps_den), int(info->fps_num)};
    enc->framerate = AVRational{int(info->fps_num), int(info->fps_den)};
    enc->gop_size = int(obs_data_get_int(settings, "gop_size"));
    if (enc->gop_size <= 0) enc->gop_size = int(info->fps_num / std::max<uint32_t>(info->fps_den, 1));
    const int bitrate = int(obs_data_get_int(settings, "video_bitrate"));
    if (bitrate > 0) enc->bit_rate = int64_t(bitrate) * 1000;
    const bool bt709 = info->colorspace == VIDEO_CS_709;
    enc->colorspace = bt709 ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
    enc->color_primaries = bt709 ? AVCOL_PRI_BT709 : AVCOL_PRI_SMPTE170M;
    enc->color_trc = bt709 ? AVCOL_TRC_BT709 : AVCOL_TRC_SMPTE170M;
    enc->color_range = info->range == VIDEO_RANGE_FULL ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    if (w->fmt->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // What the engine's file output chose for x264 before the recording's own options.
    if (std::string(codec->name) == "libx264") {
        av_opt_set(enc->priv_data, "preset", "veryfast", 0);
        enc->thread_count = x264_threads(enc->width, enc->height);
    }
    apply_options(enc, obs_data_get_string(settings, "video_settings"));
    const int ret = avcodec_open2(enc, codec, nullptr);
    if (ret < 0) return fail(w, std::string("cannot open encoder ") + codec->name + ": " + ff::error_text(ret));
    w->vstream = avformat_new_stream(w->fmt, nullptr);
    if (!w->vstream) return fail(w, "out of memory");
    avcodec_parameters_from_context(w->vstream->codecpar, enc);
    w->vstream->time_base = enc->time_base;
    w->vstream->avg_frame_rate = enc->framerate;
    w->frame = av_frame_alloc();
    w->packet = av_packet_alloc();
    return w->frame && w->packet ? true : fail(w, "out of memory");
}

bool open_file(video_file_writer* w, obs_data_t* settings) {
    const char* url = obs_data_get_string(settings, "url");
    const char* format_name = obs_data_get_string(settings, "format_name");
    const char* mime = obs_data_get_string(settings, "format_mime_type");
    w->write_error = 0;
    if (!url || !*url) return fail(w, "no file to write");
    const AVOutputFormat* format = av_guess_format(*format_name ? format_name : nullptr, url, *mime ? mime : nullptr);
    int ret = avformat_alloc_output_context2(&w->fmt, format, nullptr, url);
    if (ret < 0 || !w->fmt) return fail(w, std::string("no muxer for ") + url + ": " + ff::error_text(ret));
    video_t* video = obs_output_video(w->output);
    const video_output_info* info = video ? video_output_get_info(video) : nullptr;
    if (!info) return fail(w, "no picture to record");
    if (!open_video(w, settings, info)) return false;

    std::string error;
    w->audio = std::make_unique<ff_audio_track>();
    if (!w->audio->open(obs_data_get_string(settings, "audio_encoder"),
                        int(obs_data_get_int(settings, "audio_encoder_id")), w->fmt->oformat->audio_codec,
                        int(audio_output_get_sample_rate(obs_get_audio())),
                        int(obs_data_get_int(settings, "audio_bitrate")),
                        (w->fmt->oformat->flags & AVFMT_GLOBALHEADER) != 0, &error))
        return fail(w, error);
    w->astream = avformat_new_stream(w->fmt, nullptr);
    if (!w->astream) return fail(w, "out of memory");
    avcodec_parameters_from_context(w->astream->codecpar, w->audio->encoder());
    w->astream->time_base = w->audio->encoder()->time_base;
    // The encoder's priming samples come before the picture's start. FLV
    // cannot say so: its writer would move the picture by the priming (21 ms
    // for AAC), half a frame off the grid its millisecond times are read back
    // on at 24 fps, so that frames fell together when decoded. There, as FLV
    // players expect, the priming begins with the picture.
    w->audio_shift = std::string(w->fmt->oformat->name) == "flv" ? w->audio->encoder()->initial_padding : 0;

    if (!(w->fmt->oformat->flags & AVFMT_NOFILE)) {
        ret = avio_open(&w->fmt->pb, url, AVIO_FLAG_WRITE);
        if (ret < 0) {
            w->write_error = ret;
            return fail(w, std::string("cannot open ") + url + ": " + ff::error_text(ret));
        }
    }
    AVDictionary* options = nullptr;
    av_dict_parse_string(&options, obs_data_get_string(settings, "muxer_settings"), "=", " ", 0);
    ret = avformat_write_header(w->fmt, &options);
    av_dict_free(&options);
    if (ret < 0) {
        w->write_error = ret;
        return fail(w, std::string("cannot write the header: ") + ff::error_text(ret));
    }
    w->frames = 0;
    w->frames_taken = 0;
    w->bytes = 0;
    w->write_error = 0;
    return true;
}

// A write that failed ends the recording as the engine's own output would.
void signal_failure(video_file_writer* w) {
    const int code = ff::output_code(w->write_error);
    fail(w, w->write_error ? "writing the recording failed: " + ff::error_text(w->write_error)
                           : std::string("encoding the recording failed"));
    obs_output_signal_stop(w->output, code);
}

const char* output_name(void*) { return "Video file output"; }

// "void failure_code(out int code)": why the file could not be written, as a stop code.
void failure_code_proc(void* data, calldata_t* cd) {
    calldata_set_int(cd, "code", ff::output_code(static_cast<video_file_writer*>(data)->write_error));
}

// "void frames_taken(out int count)": frames handed to the encoder; any thread.
void frames_taken_proc(void* data, calldata_t* cd) {
    calldata_set_int(cd, "count", static_cast<video_file_writer*>(data)->frames_taken);
}

void* output_create(obs_data_t*, obs_output_t* output) {
    auto* w = new video_file_writer;
    w->output = output;
    proc_handler_add(obs_output_get_proc_handler(output), "void failure_code(out int code)", failure_code_proc, w);
    proc_handler_add(obs_output_get_proc_handler(output), "void frames_taken(out int count)", frames_taken_proc, w);
    return w;
}

void output_destroy(void* data) {
    auto* w = static_cast<video_file_writer*>(data);
    {
        std::scoped_lock lock(w->video_mutex, w->audio_mutex);
        release(w);
    }
    delete w;
}

bool output_start(void* data) {
    auto* w = static_cast<video_file_writer*>(data);
    if (!obs_output_can_begin_data_capture(w->output, 0)) return false;
    obs_data_t* settings = obs_output_get_settings(w->output);
    bool ok = false;
    {
        std::scoped_lock lock(w->video_mutex, w->audio_mutex);
        release(w);
        ok = open_file(w, settings);
        if (ok) {
            audio_convert_info conv{};
            conv.samples_per_sec = uint32_t(w->audio->sample_rate());
            conv.format = AUDIO_FORMAT_FLOAT_PLANAR;
            conv.speakers = SPEAKERS_STEREO;
            obs_output_set_audio_conversion(w->output, &conv);
            w->started_ns = os_gettime_ns();
            w->video_begun = w->audio_begun = false;
            w->open = true;
        } else {
            release(w);
        }
    }
    obs_data_release(settings);
    return ok && obs_output_begin_data_capture(w->output, 0);
}

void output_stop(void* data, uint64_t) {
    auto* w = static_cast<video_file_writer*>(data);
    {
        // The file is complete, with every frame the encoders held back, before the engine says "stop".
        std::scoped_lock lock(w->video_mutex, w->audio_mutex);
        if (w->open) {
            w->open = false;
            bool ok = avcodec_send_frame(w->venc, nullptr) >= 0 && drain_video(w);
            ok = w->audio->finish([w](AVPacket* p, AVRational tb) { return write_audio(w, p, tb); }) && ok;
            std::lock_guard<std::mutex> mux(w->mux_mutex);
            const int ret = av_write_trailer(w->fmt);
            if (!ok || ret < 0) blog(LOG_WARNING, "[video file output] the end of the file may be missing");
            if (w->fmt->pb) w->bytes = uint64_t(avio_tell(w->fmt->pb));
            blog(LOG_INFO, "[video file output] %lld frames written", static_cast<long long>(w->frames));
        }
        if (!w->open) release(w);
    }
    obs_output_end_data_capture(w->output);
}

void output_video(void* data, video_data* frame) {
    auto* w = static_cast<video_file_writer*>(data);
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(w->video_mutex);
        if (!w->open || (!w->video_begun && frame->timestamp < w->started_ns)) return;
        w->video_begun = true;
        AVFrame* f = w->frame;
        av_frame_unref(f);
        f->format = w->venc->pix_fmt;
        f->width = w->venc->width;
        f->height = w->venc->height;
        f->color_range = w->venc->color_range;
        f->colorspace = w->venc->colorspace;
        f->pts = w->frames++;
        failed = !copy_planes(w, frame, f) || avcodec_send_frame(w->venc, f) < 0 || !drain_video(w);
        if (failed)
            w->open = false;
        else
            ++w->frames_taken;
    }
    if (failed) signal_failure(w);
}

void output_audio(void* data, audio_data* frames) {
    auto* w = static_cast<video_file_writer*>(data);
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(w->audio_mutex);
        if (!w->open || (!w->audio_begun && frames->timestamp < w->started_ns)) return;
        w->audio_begun = true;
        failed = !w->audio->push(frames, [w](AVPacket* p, AVRational tb) { return write_audio(w, p, tb); });
        if (failed) w->open = false;
    }
    if (failed) signal_failure(w);
}

uint64_t output_total_bytes(void* data) { return static_cast<video_file_writer*>(data)->bytes; }

}  // namespace

void register_video_file_output() {
    static bool done = false;
    if (done) return;
    done = true;
    obs_output_info info = {};
    info.id = video_file_output_id;
    info.flags = OBS_OUTPUT_AV | OBS_OUTPUT_CAN_PAUSE;
    info.get_name = output_name;
    info.create = output_create;
    info.destroy = output_destroy;
    info.start = output_start;
    info.stop = output_stop;
    info.raw_video = output_video;
    info.raw_audio = output_audio;
    info.get_total_bytes = output_total_bytes;
    obs_register_output(&info);
}
