/*
 * Holds the state of one conversion at a time: converFile runs the public steps in sequence, and
 * later steps rely on members that earlier ones filled.
 */
#pragma once
// Decodes the audio stream of a file and re-encodes it as MP3.

#include "MediaConvertAudioBase.h"

#include <cstdint>

struct AVAudioFifo;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

class mediaConverAudioByEncoder : public MediaConvertAudioBase {
    Q_OBJECT
public:
    explicit mediaConverAudioByEncoder(QObject* parent = nullptr);
    ~mediaConverAudioByEncoder() override;

    void converFile(QString input, QString output) override;

    bool openInputFile(QString path);
    bool openOutFile(QString path);
    bool openDecoder();
    void loopReadPacket();
    void decodeAudioToPcm(const AVPacket* packet);
    void swrInit();
    void encoder();
    void clear();

private:
    bool resample_into_queue(const uint8_t** in, int samples);
    void encode_queued(bool all);
    void drain_encoder();
    void release();

    AVFormatContext* m_input = nullptr;
    AVFormatContext* m_output = nullptr;
    AVCodecContext* m_encoder = nullptr;
    AVCodecContext* m_decoder = nullptr;
    AVFrame* m_frame = nullptr;
    AVFrame* m_resampled = nullptr;
    AVFrame* m_enc_frame = nullptr;
    AVPacket* m_packet = nullptr;
    // Null until the first frame is decoded.
    SwrContext* m_swr = nullptr;
    // Evens out lengths: resampled blocks of varying size go in, encoder frames come out.
    AVAudioFifo* m_queue = nullptr;
    int m_audio_index = -1;
    int m_out_index = -1;
    // Samples taken for the encoder so far, which is the next frame's time.
    int64_t m_next_pts = 0;
};
