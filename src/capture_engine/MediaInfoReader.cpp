/*
 * Opens one media file with FFmpeg, scans its streams once and keeps the findings, so questions
 * about size, tracks and codecs are answered from stored fields. openFileStream clears the old
 * answers and hands over to openMediaFile, which fills them. The container stays open afterwards,
 * because the format name, bit rate, duration and first picture are read from it on demand.
 * getFirstFrame creates the decoder when it first needs one, and closeMediaFile frees both decoder
 * and container.
 */
#include "MediaInfoReader.h"

#include <QDebug>

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

MediaInfoReader::MediaInfoReader() = default;

MediaInfoReader::~MediaInfoReader() {
    closeFileStream();
}

// The shared reader is built on the first call and lives until the program exits. It has no lock,
// so callers on several threads must take turns.
MediaInfoReader* MediaInfoReader::instance() {
    static MediaInfoReader reader;
    return &reader;
}

bool MediaInfoReader::openFileStream(const char* path) {
    m_frame_count = 0;
    m_video_index = -1;
    m_audio_index = -1;
    m_video_codec_name.clear();
    m_audio_codec_name.clear();
    m_width = m_height = 0;
    m_sample_rate = m_channels = 0;
    // A std::string cannot be built from a null pointer, so a null path becomes an empty one.
    m_path = path ? path : "";
    return openMediaFile();
}

bool MediaInfoReader::openMediaFile() {
    // While a container is open this fails, so close it before opening the next. Through
    // openFileStream the stored answers are already cleared by then.
    if (m_input)
        return false;
    // On failure avformat_open_input leaves m_input null, so another open can follow at once. The
    // failures further down leave the container open, and closeMediaFile must come before the next
    // try.
    const int rc = avformat_open_input(&m_input, m_path.c_str(), nullptr, nullptr);
    if (rc < 0) {
        av_strerror(rc, m_error, sizeof(m_error));
        const std::string text =
            "can not open file:" + m_path + ",errcode:" + std::to_string(rc) + ",err msg:" + m_error;
        qDebug("--------------%s \n", text.c_str());
        return false;
    }
    if (avformat_find_stream_info(m_input, nullptr) < 0) {
        qDebug("can not find stream info \n");
        return false;
    }
    qDebug("filepath: %s, format: %s, Bitrate: %d Kbps \n", m_path.c_str(), m_input->iformat->name,
           static_cast<int>(m_input->bit_rate / 1000));
    av_dump_format(m_input, 0, m_path.c_str(), 0);

    // The last track of each kind wins: with audio in streams 1 and 2, m_audio_index ends as 2.
    for (unsigned i = 0; i < m_input->nb_streams; ++i) {
        const AVStream* st = m_input->streams[i];
        const AVCodecParameters* par = st->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
            m_audio_index = static_cast<int>(i);
            m_sample_rate = par->sample_rate;
            m_channels = par->ch_layout.nb_channels;
            qDebug("Audio Track---stream index: %d, codec id: %d,  sample_rate: %d, channels: %d \n", i,
                   par->codec_id, m_sample_rate, m_channels);
        } else if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
            m_video_index = static_cast<int>(i);
            m_width = par->width;
            m_height = par->height;
            // This is the number the container states, not a count of pictures; 0 means it states
            // none.
            m_frame_count = static_cast<int>(st->nb_frames);
            // The check keeps an unknown rate from dividing by zero. The division drops the
            // fraction, so 30000/1001 is kept as 29.
            if (st->avg_frame_rate.num != 0 && st->avg_frame_rate.den != 0)
                m_frame_rate = st->avg_frame_rate.num / st->avg_frame_rate.den;
            qDebug("Video Track---stream index: %d, codec id: %d,  width: %d, height: %d, FrameRate: %d, Number of "
                   "Frames: %d\n",
                   i, par->codec_id, m_width, m_height, m_frame_rate, m_frame_count);
        }
    }
    // The audio codec is named like the video one, so callers get an answer.
    if (m_audio_index >= 0) {
        if (const AVCodec* codec = avcodec_find_decoder(m_input->streams[m_audio_index]->codecpar->codec_id))
            m_audio_codec_name = codec->long_name ? codec->long_name : codec->name;
    }
    if (m_video_index >= 0) {
        // A video track without a decoder fails the open, while an audio track without one only
        // leaves its name empty.
        const AVCodec* codec = avcodec_find_decoder(m_input->streams[m_video_index]->codecpar->codec_id);
        if (!codec)
            return false;
        m_video_codec_name = codec->long_name ? codec->long_name : codec->name;
        qDebug("video_codec name: %s \n", m_video_codec_name.c_str());
    }
    return true;
}

void MediaInfoReader::closeMediaFile() {
    // Both calls accept null and reset their pointer, so closing twice does no harm. A picture
    // already handed out by getFirstFrame survives this call.
    avcodec_free_context(&m_decoder);
    avformat_close_input(&m_input);
}

void MediaInfoReader::closeFileStream() {
    closeMediaFile();
    // From here on, a pointer returned by getFirstFrame is no longer valid.
    m_first_frame.clear();
    m_first_frame.shrink_to_fit();
}

void MediaInfoReader::getVideoSize(int& width, int& height) {
    width = m_width;
    height = m_height;
}

std::string MediaInfoReader::getMediaFormatName() {
    if (!m_input || !m_input->iformat)
        return std::string();
    return m_input->iformat->long_name ? m_input->iformat->long_name : m_input->iformat->name;
}

int MediaInfoReader::getTrackNum() {
    // Counts kinds of track, not streams: one video and three audio streams give 2.
    return (hasAudioTrack() ? 1 : 0) + (hasVideoTrack() ? 1 : 0);
}

bool MediaInfoReader::hasVideoTrack() {
    // A video stream whose size is unknown counts as no video track.
    return m_video_index >= 0 && m_width > 0 && m_height > 0;
}

bool MediaInfoReader::hasAudioTrack() {
    return m_audio_index >= 0;
}

int MediaInfoReader::getVideoFrameNumber() {
    return m_frame_count;
}

int MediaInfoReader::getFormatBitrate() {
    // In bits per second, while the log line in openMediaFile shows thousands of them; -1 means
    // that no file is open.
    return m_input ? static_cast<int>(m_input->bit_rate) : -1;
}

int MediaInfoReader::getFileDuration() {
    // A container that states no duration (a raw stream, a cut-off file) has none.
    if (!m_input || m_input->duration == AV_NOPTS_VALUE || m_input->duration < 0)
        return -1;
    // FFmpeg gives the duration in microseconds and the division drops the fraction: 2900000
    // becomes 2 seconds.
    return static_cast<int>(m_input->duration / AV_TIME_BASE);
}

std::string MediaInfoReader::getVideoCodecName() {
    return m_video_codec_name;
}

std::string MediaInfoReader::getAudioCodecName() {
    return m_audio_codec_name;
}

// Reads packets until the decoder yields a picture, then converts it to RGBA. Reading goes on from
// where the container stands, so the picture is the file's first only on the first call after an
// open. On failure the result is null and width and height stay untouched. The memory belongs to
// the reader: the next successful call or closeFileStream invalidates it.
unsigned char* MediaInfoReader::getFirstFrame(int& width, int& height) {
    if (!m_input || m_video_index < 0)
        return nullptr;
    const AVCodecParameters* par = m_input->streams[m_video_index]->codecpar;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool got = false;
    while (!got) {
        if (av_read_frame(m_input, packet) < 0) {
            // At the end, what the decoder still holds may be the only picture.
            if (!m_decoder)
                break;
            // A null packet tells the decoder that no more input follows, so it gives out the
            // pictures it was holding back.
            avcodec_send_packet(m_decoder, nullptr);
            got = avcodec_receive_frame(m_decoder, frame) >= 0;
            break;
        }
        if (packet->stream_index != m_video_index) {
            av_packet_unref(packet);
            continue;
        }
        if (!m_decoder) {
            const AVCodec* codec = avcodec_find_decoder(par->codec_id);
            m_decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
            // One picture is wanted: a decoder with frame threads gives its first
            // only after a packet for each thread (and starts them all first).
            if (m_decoder)
                m_decoder->thread_count = 1;
            if (!m_decoder || avcodec_parameters_to_context(m_decoder, par) < 0 ||
                avcodec_open2(m_decoder, codec, nullptr) < 0) {
                // Resetting m_decoder to null keeps a half-opened decoder from being taken for a
                // ready one by the next call.
                avcodec_free_context(&m_decoder);
                av_packet_unref(packet);
                break;
            }
        }
        avcodec_send_packet(m_decoder, packet);
        av_packet_unref(packet);
        // A decoder may need several packets before its first picture; until then this is negative
        // and the loop reads on.
        got = avcodec_receive_frame(m_decoder, frame) >= 0;
    }
    unsigned char* result = nullptr;
    if (got) {
        // The size comes from the decoded picture, which may differ from the one the container
        // states.
        const int w = frame->width;
        const int h = frame->height;
        SwsContext* sws = sws_getContext(w, h, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_RGBA,
                                         SWS_BICUBIC, nullptr, nullptr, nullptr);
        // The scaler writes whole vectors: it needs aligned, padded rows, so it
        // converts into its own buffer and the rows are copied out tightly packed.
        uint8_t* dst[4] = {nullptr, nullptr, nullptr, nullptr};
        int dst_stride[4] = {0, 0, 0, 0};
        // The buffer has one spare row below the picture, which the copy does not read.
        if (sws && av_image_alloc(dst, dst_stride, w, h + 1, AV_PIX_FMT_RGBA, 64) >= 0) {
            sws_scale(sws, frame->data, frame->linesize, 0, h, dst, dst_stride);
            // Four bytes per pixel: a picture 50 wide has rows of 200 bytes, while the 64-byte
            // alignment makes the scaler's rows 256 bytes apart. Copying by row drops those 56
            // bytes of padding.
            const size_t row = static_cast<size_t>(w) * 4;
            m_first_frame.assign(row * h, 0);
            for (int y = 0; y < h; ++y)
                std::memcpy(m_first_frame.data() + row * y, dst[0] + static_cast<size_t>(dst_stride[0]) * y, row);
            // av_image_alloc puts the picture into one block that starts at dst[0], so one free is
            // enough.
            av_freep(&dst[0]);
            width = w;
            height = h;
            result = m_first_frame.data();
        }
        sws_freeContext(sws);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    return result;
}
