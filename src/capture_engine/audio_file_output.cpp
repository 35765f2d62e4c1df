#include "audio_file_output.h"

#include "ff_audio_track.h"
#include "ff_util.h"

#include <obs-module.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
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
    AVStream* stream = nullptr;
    std::unique_ptr<ff_audio_track> track;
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
    w->track.reset();
}

// Where the track's packets go.
ff_audio_track::packet_sink file_sink(audio_file_writer* w) {
    return [w](AVPacket* packet, AVRational time_base) {
        av_packet_rescale_ts(packet, time_base, w->stream->time_base);
        packet->stream_index = w->stream->index;
        const int ret = av_interleaved_write_frame(w->fmt, packet);
        if (ret < 0) {
            w->write_error = ret;
            return false;
        }
        if (w->fmt->pb) w->bytes = uint64_t(avio_tell(w->fmt->pb));
        return true;
    };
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

}  // namespace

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

namespace {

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

// "void failure_code(out int code)": why the file could not be written, as a stop code.
void failure_code_proc(void* data, calldata_t* cd) {
    auto* w = static_cast<audio_file_writer*>(data);
    std::lock_guard<std::mutex> lock(w->mutex);
    calldata_set_int(cd, "code", ff::output_code(w->write_error));
}

void* output_create(obs_data_t*, obs_output_t* output) {
    auto* w = new audio_file_writer;
    w->output = output;
    proc_handler_add(obs_output_get_proc_handler(output), "void set_paused(bool paused)", set_paused_proc, w);
    proc_handler_add(obs_output_get_proc_handler(output), "void failure_code(out int code)", failure_code_proc, w);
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

    w->write_error = 0;
    if (!url || !*url) return fail(w, "no file to write"), false;
    int ret = avformat_alloc_output_context2(&w->fmt, nullptr, *format_name ? format_name : nullptr, url);
    if (ret < 0 || !w->fmt) return fail(w, std::string("no muxer for ") + format_name + ": " + ff::error_text(ret)), false;

    std::string error;
    w->track = std::make_unique<ff_audio_track>();
    if (!w->track->open(encoder_name, encoder_id, w->fmt->oformat->audio_codec, rate, bitrate,
                        (w->fmt->oformat->flags & AVFMT_GLOBALHEADER) != 0, &error))
        return fail(w, error), false;
    w->stream = avformat_new_stream(w->fmt, nullptr);
    if (!w->stream) return fail(w, "out of memory"), false;
    avcodec_parameters_from_context(w->stream->codecpar, w->track->encoder());
    w->stream->time_base = w->track->encoder()->time_base;

    if (!(w->fmt->oformat->flags & AVFMT_NOFILE)) {
        ret = avio_open(&w->fmt->pb, url, AVIO_FLAG_WRITE);
        if (ret < 0) {
            w->write_error = ret;
            return fail(w, std::string("cannot open ") + url + ": " + ff::error_text(ret)), false;
        }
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
    if (ret < 0) {
        w->write_error = ret;
        return fail(w, std::string("cannot write the header: ") + ff::error_text(ret)), false;
    }
    w->url = url;
    w->bytes = w->fmt->pb ? uint64_t(avio_tell(w->fmt->pb)) : 0;
    return true;
}

bool output_start(void* data) {
    auto* w = static_cast<audio_file_writer*>(data);
    obs_data_t* settings = obs_output_get_settings(w->output);
    audio_convert_info conv{};
    bool ok = false;
    {
        std::lock_guard<std::mutex> lock(w->mutex);
        release(w);
        ok = open_file(w, settings);
        if (ok) {
            conv.samples_per_sec = uint32_t(w->track->sample_rate());
            conv.format = AUDIO_FORMAT_FLOAT_PLANAR;
            conv.speakers = SPEAKERS_STEREO;
            obs_output_set_audio_conversion(w->output, &conv);
            ok = obs_output_can_begin_data_capture(w->output, 0);
            if (!ok) fail(w, "the engine has no sound to give");
            w->mix = obs_output_get_mixer(w->output);
        }
        if (ok) {
            w->open = true;
            w->paused = false;
        } else {
            release(w);
        }
    }
    obs_data_release(settings);
    if (!ok) return false;
    // Hooked without our lock held: the engine's audio thread calls mix_audio,
    // which takes it, under the engine's own lock, which hooking takes too.
    // The mix comes straight from the engine's audio thread: an output
    // without video gets no raw sound through the output path here.
    obs_add_raw_audio_callback(w->mix, &conv, mix_audio, w);
    w->hooked = true;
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
            const bool ok = w->track->finish(file_sink(w));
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
        if (!w->track->push(frames, file_sink(w))) {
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
        obs_output_signal_stop(w->output, ff::output_code(error));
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
