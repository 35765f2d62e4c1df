/*
 * Records stereo float sound from the engine into an audio file whose type follows the path's
 * suffix. input_audio_data queues the sound under a lock, and a thread of the recorder's own takes
 * it out in fixed frames, so encoding does not hold up the caller. Each frame passes through the
 * resampler, a sample FIFO, the encoder and the muxer. stop_record lets the thread empty the queue
 * and flush these stages before finish writes the trailer and frees everything.
 */
#include "audio_record.h"

#include "ff_util.h"

#include <QDebug>
#include <QtConcurrent>

#include <glog/logging.h>
#include <obs.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/time.h>
#include <libswresample/swresample.h>
}

namespace {

// Bytes of one channel in one input frame: 1024 float samples take 4096 bytes.
constexpr int plane_bytes = audio_record::frame_samples * static_cast<int>(sizeof(float));
// Room reserved per channel, not a limit: 262144 floats, about 5.5 seconds at 48000 Hz. A longer
// backlog makes the queue grow.
constexpr int queue_bytes = 1024 * 1024;

// Shared by all recorders in the process and used only for the log.
std::atomic<qint64> g_frame_counter{0};

// A dot in a folder name does not count: "/rec.1/take" has no suffix. Case is kept, so "take.MP3"
// gives "MP3".
std::string suffix_of(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return path.substr(dot + 1);
}

bool supports_format(const AVCodec* codec, AVSampleFormat fmt) {
    // Without a list the encoder states no limits, so the format is accepted and avcodec_open2 has
    // the last word.
    if (!codec->sample_fmts)
        return true;
    for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f) {
        if (*f == fmt)
            return true;
    }
    return false;
}

// The wanted rate if the encoder lists it, else the nearest: 96000 against 44100, 48000 and 32000
// gives 48000. On a tie the earlier entry stays.
int supported_rate(const AVCodec* codec, int rate) {
    if (!codec->supported_samplerates)
        return rate;
    int best = 0;
    for (const int* r = codec->supported_samplerates; *r; ++r) {
        if (*r == rate)
            return rate;
        if (!best || std::abs(*r - rate) < std::abs(best - rate))
            best = *r;
    }
    return best ? best : rate;
}


}  // namespace

audio_record::audio_record(QObject* parent) : QObject(parent) {
    avdevice_register_all();
    m_left.reserve(queue_bytes);
    m_right.reserve(queue_bytes);
}

audio_record::~audio_record() {
    // The thread uses this object's members, and destroying a std::thread that is not joined ends
    // the program.
    if (m_thread || m_size_task.isRunning())
        stop_record();
}

// Gives the preferred format and a first guess of the frame size. open_output replaces the size if
// the encoder demands its own, so 960 lasts only for encoders that take frames of varying size,
// such as PCM.
AVSampleFormat audio_record::sample_format_for(const std::string& path, int* frame_size) {
    const std::string suffix = suffix_of(path);
    AVSampleFormat fmt = AV_SAMPLE_FMT_S16;
    int size = 960;
    if (suffix == "mp3") {
        fmt = AV_SAMPLE_FMT_S16P;
        size = 1152;
    } else if (suffix == "aac") {
        fmt = AV_SAMPLE_FMT_FLTP;
        size = 1024;
    }
    if (frame_size)
        *frame_size = size;
    return fmt;
}

// Prepares the input side and returns; the file is opened on the new thread, so a failure there
// shows only in the log. A call while a thread exists is ignored. The last argument is not used.
void audio_record::start_record(std::string path, int sample_rate, int bit_rate, int) {
    if (m_thread)
        return;
    m_sample_rate = sample_rate;
    m_bit_rate = bit_rate;
    m_path = std::move(path);

    m_frame = av_frame_alloc();
    if (!m_frame)
        return;
    m_packet = av_packet_alloc();
    // This frame describes the input: open_output reads its channel layout to set up the
    // resampler.
    m_frame->nb_samples = frame_samples;
    av_channel_layout_default(&m_frame->ch_layout, m_channels);
    m_frame->sample_rate = m_sample_rate;
    m_frame->format = AV_SAMPLE_FMT_FLTP;
    // The planar format gives each channel its own plane, matching the separate left and right
    // queues.
    if (av_samples_alloc_array_and_samples(&m_samples, nullptr, m_channels, frame_samples, AV_SAMPLE_FMT_FLTP, 0) < 0)
        m_samples = nullptr;

    m_sample_fmt = sample_format_for(m_path, &m_frame_size);
    m_thread = std::make_unique<std::thread>([this] { record_thread(); });
}

// Returning early leaves partly built objects behind on purpose of order: finish frees them once
// stop_record has joined the thread.
void audio_record::record_thread() {
    if (!m_samples || !m_packet)
        return;
    if (!open_output())
        return;
    read_loop();
    flush();
}

// Builds the chain from muxer to FIFO and writes the header last. The order matters: the encoder's
// settings must be complete before avcodec_open2, its frame size and codec parameters are known
// only after it, and the header needs those parameters.
bool audio_record::open_output() {
    const char* path = m_path.c_str();
    const AVOutputFormat* format = av_guess_format(nullptr, path, nullptr);
    if (!format) {
        LOG(INFO) << "av_guess_format failed:" << m_path;
        return false;
    }
    if (avformat_alloc_output_context2(&m_out, format, nullptr, path) < 0 || !m_out) {
        LOG(INFO) << "avformat_alloc_output_context2 failed:" << m_path;
        return false;
    }
    m_stream = avformat_new_stream(m_out, nullptr);
    if (!m_stream) {
        LOG(INFO) << "fail to create new stream" << m_path;
        return false;
    }
    const AVCodec* codec = avcodec_find_encoder(format->audio_codec);
    if (!codec) {
        LOG(INFO) << "not find avcodec encoder" << m_path;
        return false;
    }
    m_encoder = avcodec_alloc_context3(codec);
    if (!m_encoder) {
        LOG(INFO) << "not find avcodec encoder" << m_path;
        return false;
    }
    m_encoder->codec_type = AVMEDIA_TYPE_AUDIO;
    m_encoder->codec_id = format->audio_codec;
    // The setting is in kbit/s and FFmpeg wants bit/s: 128 becomes 128000.
    m_encoder->bit_rate = static_cast<int64_t>(m_bit_rate) * 1000;
    av_channel_layout_default(&m_encoder->ch_layout, m_channels);
    m_encoder->sample_rate = supported_rate(codec, m_sample_rate);
    // Each suffix has its preferred format; an encoder that takes another one
    // (vorbis, wma, upper-case "AAC") gets the first it supports instead of failing.
    m_encoder->sample_fmt = supports_format(codec, m_sample_fmt) ? m_sample_fmt : codec->sample_fmts[0];
    m_encoder->time_base = AVRational{1, m_encoder->sample_rate};
    // Such containers keep the codec's setup data in their header, so the encoder must supply it
    // up front; the flag has no effect once the encoder is open.
    if (m_out->oformat->flags & AVFMT_GLOBALHEADER)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int rc = avcodec_open2(m_encoder, codec, nullptr);
    if (rc < 0) {
        LOG(INFO) << "Failed to open codec:" << ff::error_text(rc);
        return false;
    }
    if (avcodec_parameters_from_context(m_stream->codecpar, m_encoder) < 0)
        return false;
    m_stream->time_base = m_encoder->time_base;
    if (m_encoder->frame_size > 0 && !(codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE))
        m_frame_size = m_encoder->frame_size;

    // The queues hold 1024-sample float planar frames; the encoder gets its own
    // format, rate and frame size through the resampler and a sample FIFO.
    if (swr_alloc_set_opts2(&m_swr, &m_encoder->ch_layout, m_encoder->sample_fmt, m_encoder->sample_rate,
                            &m_frame->ch_layout, AV_SAMPLE_FMT_FLTP, m_sample_rate, 0, nullptr) < 0 ||
        swr_init(m_swr) < 0)
        return false;
    // The size is only a start: the FIFO grows when more is written.
    m_fifo = av_audio_fifo_alloc(m_encoder->sample_fmt, m_channels, m_frame_size);
    m_enc_frame = av_frame_alloc();
    if (!m_fifo || !m_enc_frame)
        return false;
    m_enc_frame->nb_samples = m_frame_size;
    m_enc_frame->format = m_encoder->sample_fmt;
    m_enc_frame->sample_rate = m_encoder->sample_rate;
    if (av_channel_layout_copy(&m_enc_frame->ch_layout, &m_encoder->ch_layout) < 0 ||
        av_frame_get_buffer(m_enc_frame, 0) < 0)
        return false;

    if (!(m_out->oformat->flags & AVFMT_NOFILE)) {
        if (avio_open(&m_out->pb, path, AVIO_FLAG_WRITE) < 0) {
            LOG(INFO) << "avio_open failed";
            return false;
        }
        // finish closes the file only when this flag is set, so a failure before this point closes
        // nothing.
        m_file_open = true;
    }
    if (avformat_write_header(m_out, nullptr) < 0) {
        LOG(INFO) << "fail to write header";
        return false;
    }
    m_header_written = true;
    return true;
}

void audio_record::read_loop() {
    {
        std::lock_guard<std::mutex> lk(m_lock);
        // A stop that came while the file was being opened must hold. Testing and clearing under
        // one lock keeps m_stop = false from undoing it.
        if (m_stop_requested)
            return;
        m_stop = false;
    }
    m_start_time = av_gettime();
    for (;;) {
        std::unique_lock<std::mutex> lk(m_lock);
        if (m_stop_requested)
            break;
        // Checking the left queue is enough, because input_audio_data adds the same number of
        // bytes to both under this lock.
        if (m_left.size() < plane_bytes) {
            // Input and stop wake the wait; the timeout only bounds it.
            m_data_cv.wait_for(lk, std::chrono::milliseconds(100),
                               [this] { return m_stop_requested || m_left.size() >= plane_bytes; });
            continue;
        }
        std::memcpy(m_samples[0], m_left.constData(), plane_bytes);
        std::memcpy(m_samples[1], m_right.constData(), plane_bytes);
        m_left.remove(0, plane_bytes);
        m_right.remove(0, plane_bytes);
        // Encoding and disk writes run without the lock, so the thread that delivers sound does
        // not wait for them.
        lk.unlock();
        qDebug() << "count:" << ++g_frame_counter;
        encode_frame();
    }

    // Sound queued before the stop belongs to the recording: encode it too,
    // the last partial frame included. Input is refused from here on.
    QByteArray left;
    QByteArray right;
    {
        std::lock_guard<std::mutex> lk(m_lock);
        // Swapping takes the whole backlog in one short lock and leaves the queues empty.
        left.swap(m_left);
        right.swap(m_right);
    }
    int offset = 0;
    const int queued = std::min(left.size(), right.size());
    // With 10000 bytes left per channel, two planes of 4096 are encoded here, and the remaining
    // 1808 bytes make a tail of 452 samples.
    for (; queued - offset >= plane_bytes; offset += plane_bytes) {
        std::memcpy(m_samples[0], left.constData() + offset, plane_bytes);
        std::memcpy(m_samples[1], right.constData() + offset, plane_bytes);
        encode_frame();
    }
    const int tail = (queued - offset) / static_cast<int>(sizeof(float));
    if (tail > 0) {
        const uint8_t* planes[2] = {reinterpret_cast<const uint8_t*>(left.constData() + offset),
                                    reinterpret_cast<const uint8_t*>(right.constData() + offset)};
        // encode_frame assumes a full frame, so the shorter tail goes to the resampler directly.
        encode_samples(planes, tail);
    }
}

void audio_record::encode_frame() {
    m_frame->data[0] = m_samples[0];
    m_frame->data[1] = m_samples[1];
    // This total is for the log; the timestamps in the file come from m_next_pts.
    m_sample_count += m_frame->nb_samples;
    qDebug() << "pts:" << m_sample_count;
    encode_samples(const_cast<const uint8_t* const*>(m_samples), m_frame->nb_samples);
}

// Converts the samples to the encoder's format and rate, stores them in the FIFO and encodes the
// whole frames that have gathered. With 1152-sample frames and no rate change, a first input of
// 1024 yields nothing; the second makes 2048, which gives one frame and leaves 896.
void audio_record::encode_samples(const uint8_t* const* planes, int samples) {
    // An upper bound that includes samples the resampler still holds; swr_convert returns the true
    // number.
    const int capacity = swr_get_out_samples(m_swr, samples);
    if (capacity <= 0)
        return;
    uint8_t** out = nullptr;
    if (av_samples_alloc_array_and_samples(&out, nullptr, m_channels, capacity, m_encoder->sample_fmt, 0) < 0)
        return;
    const int got = swr_convert(m_swr, out, capacity, const_cast<const uint8_t**>(planes), samples);
    if (got > 0)
        av_audio_fifo_write(m_fifo, reinterpret_cast<void**>(out), got);
    // The planes share one block that starts at out[0]; the array of pointers is a second
    // allocation and goes after it.
    av_freep(&out[0]);
    av_freep(&out);
    write_encoder_frames(false);
}

// With all set, the remainder goes out as a short frame. That is for the end of the recording
// only, as encoders with a fixed frame size accept a short frame just as the last one.
void audio_record::write_encoder_frames(bool all) {
    while (av_audio_fifo_size(m_fifo) >= m_frame_size || (all && av_audio_fifo_size(m_fifo) > 0)) {
        // The encoder may still refer to the buffer of the previous frame; this gives the frame a
        // new one in that case instead of overwriting it.
        if (av_frame_make_writable(m_enc_frame) < 0)
            return;
        const int n = std::min(av_audio_fifo_size(m_fifo), m_frame_size);
        av_audio_fifo_read(m_fifo, reinterpret_cast<void**>(m_enc_frame->data), n);
        m_enc_frame->nb_samples = n;
        // Timestamps count samples: sound that reaches the recorder in bursts
        // still plays back without gaps or overlaps.
        m_enc_frame->pts = m_next_pts;
        // The time base is one sample, so 1024-sample frames are 1024 apart, about 21.3 ms at
        // 48000 Hz.
        m_next_pts += n;
        if (avcodec_send_frame(m_encoder, m_enc_frame) < 0)
            continue;
        receive_packets();
    }
}

void audio_record::receive_packets() {
    // One frame may yield no packet or several, so this takes packets until the encoder has none
    // ready.
    while (avcodec_receive_packet(m_encoder, m_packet) >= 0) {
        // Counted before the write, which takes over the packet's data and leaves it blank. Only
        // encoded sound counts, not the container's own bytes.
        m_bytes += m_packet->size;
        m_packet->stream_index = m_stream->index;
        // The muxer may choose another time base when the header is written. With 1/1000, a pts of
        // 48000 at 48000 Hz becomes 1000.
        av_packet_rescale_ts(m_packet, m_encoder->time_base, m_stream->time_base);
        av_interleaved_write_frame(m_out, m_packet);
        av_packet_unref(m_packet);
    }
}

// Empties the stages in the order the sound passes them: resampler, FIFO, encoder. Another order
// would leave samples behind in an earlier stage.
void audio_record::flush() {
    LOG(INFO) << "flush encoder start";
    // What the resampler still holds, then the short last frame.
    const int capacity = swr_get_out_samples(m_swr, 0);
    if (capacity > 0) {
        uint8_t** out = nullptr;
        if (av_samples_alloc_array_and_samples(&out, nullptr, m_channels, capacity, m_encoder->sample_fmt, 0) >= 0) {
            // Null input makes the resampler hand out its remaining samples.
            const int got = swr_convert(m_swr, out, capacity, nullptr, 0);
            if (got > 0)
                av_audio_fifo_write(m_fifo, reinterpret_cast<void**>(out), got);
            av_freep(&out[0]);
            av_freep(&out);
        }
    }
    write_encoder_frames(true);
    // A null frame marks the end, and the encoder then releases the packets it was holding back.
    if (avcodec_send_frame(m_encoder, nullptr) >= 0)
        receive_packets();
    LOG(INFO) << "flush encoder finish";
}

// Copies float planar sound into the queues, so the caller may reuse its buffer on return. Sound
// that arrives while m_stop is set is dropped.
void audio_record::input_audio_data(audio_data* data) {
    if (!data)
        return;
    const int bytes = static_cast<int>(data->frames) * static_cast<int>(sizeof(float));
    std::lock_guard<std::mutex> lk(m_lock);
    if (m_stop)
        return;
    m_left.append(reinterpret_cast<const char*>(data->data[0]), bytes);
    // Mono input has no second plane, so the left one fills both channels and the queues stay
    // equally long.
    m_right.append(reinterpret_cast<const char*>(data->data[1] ? data->data[1] : data->data[0]), bytes);
    m_data_cv.notify_one();
}

// Blocks until the queued sound is encoded and the size reports have ended. It must not run on the
// recording thread, which cannot join itself.
void audio_record::stop_record() {
    {
        std::lock_guard<std::mutex> lk(m_lock);
        // Both flags change under one lock: the thread learns of the stop at the moment input is
        // refused, so nothing arrives after its last look at the queues.
        m_stop_requested = true;
        m_stop = true;
    }
    m_data_cv.notify_all();
    m_size_cv.notify_all();
    if (m_thread) {
        m_thread->join();
        m_thread.reset();
    }
    // Both the thread and the size task must be over before finish frees what they might use.
    m_size_task.waitForFinished();
    finish();
}

// Runs after the thread has ended, also when open_output failed halfway. Each pointer is null
// afterwards, so a second call frees nothing twice.
void audio_record::finish() {
    LOG(INFO) << "write_audio_tailr";
    // FFmpeg allows a trailer only after a successful header, and it must be written while the
    // file is still open.
    if (m_header_written)
        av_write_trailer(m_out);
    m_header_written = false;
    avcodec_free_context(&m_encoder);
    if (m_file_open)
        avio_closep(&m_out->pb);
    m_file_open = false;
    // This frees the stream too, so m_stream is only cleared.
    avformat_free_context(m_out);
    m_out = nullptr;
    m_stream = nullptr;
    swr_free(&m_swr);
    if (m_fifo)
        av_audio_fifo_free(m_fifo);
    m_fifo = nullptr;
    av_frame_free(&m_enc_frame);
    if (m_samples) {
        av_freep(&m_samples[0]);
        av_freep(&m_samples);
    }
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    LOG(INFO) << "write_audio_tailr clear finish";
}

// Reports the encoded size in whole KiB about once a second until m_stop is set; 1500 bytes are
// reported as 1. The signal is emitted from a pool thread, so directly connected receivers run
// there.
void audio_record::post_audio_file_size() {
    m_size_task = QtConcurrent::run([this] {
        std::unique_lock<std::mutex> lk(m_size_lock);
        while (!m_stop.load()) {
            emit sig_record_file_size(QString(), m_bytes.load() / 1024);
            m_size_cv.wait_for(lk, std::chrono::milliseconds(1000), [this] { return m_stop.load(); });
        }
    });
}
