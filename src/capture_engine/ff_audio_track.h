#pragma once
// One sound track of a file the engine's outputs write: the engine's planar
// float stereo converted and encoded in whole frames, packets handed on as
// they come. Timestamps count samples, so a pause leaves no gap.

#include <functional>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
}

struct audio_data;

class ff_audio_track {
public:
    using packet_sink = std::function<bool(AVPacket*, AVRational time_base)>;

    ff_audio_track() = default;
    ~ff_audio_track();
    ff_audio_track(const ff_audio_track&) = delete;
    ff_audio_track& operator=(const ff_audio_track&) = delete;

    // The encoder by name, else by id, else the muxer's own (null when none).
    static const AVCodec* find_encoder(const char* name, int id, int default_id);
    // The rate that encoder writes when asked for `rate`.
    static int written_rate(const AVCodec* codec, int rate);

    // The encoder as find_encoder() picks it; `rate` is fitted to what the
    // encoder takes (written_rate()). False with the reason in `error`.
    bool open(const char* name, int id, int default_id, int rate, int bitrate_kbps, bool global_header,
              std::string* error);
    AVCodecContext* encoder() const { return m_enc; }
    int sample_rate() const { return m_enc ? m_enc->sample_rate : 0; }

    // One block of the engine's sound; whole frames are encoded and go to `sink`.
    bool push(const audio_data* data, const packet_sink& sink);
    // The remainder and the encoder's delayed packets.
    bool finish(const packet_sink& sink);

private:
    bool encode_queued(bool flush, const packet_sink& sink);
    bool drain(const packet_sink& sink);

    AVCodecContext* m_enc = nullptr;
    SwrContext* m_swr = nullptr;
    AVAudioFifo* m_fifo = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    int64_t m_next_pts = 0;
    int m_frame_size = 1024;
};
