/*
 * Declares a converter whose converFile runs the step methods in order, each leaving its results
 * in the members for the next.
 */
#pragma once
// Copies the audio stream of a file into another container without re-encoding.

#include "MediaConvertAudioBase.h"

struct AVCodecParameters;
struct AVFormatContext;
struct AVOutputFormat;
struct AVPacket;
struct AVStream;

class MediaConvertAudio : public MediaConvertAudioBase {
    Q_OBJECT
public:
    explicit MediaConvertAudio(QObject* parent = nullptr);
    ~MediaConvertAudio() override;

    void converFile(QString input, QString output) override;

    bool openInputFile(QString path);
    bool openOutFile(QString path);
    void loopReadPackct();
    void dowithoutEncoder(AVPacket& packet);

private:
    void release();

    AVFormatContext* m_input = nullptr;
    AVFormatContext* m_output = nullptr;
    const AVOutputFormat* m_output_format = nullptr;
    // This pointer and the two after it point into the contexts above and must not be used once
    // release has closed those.
    AVStream* m_in_stream = nullptr;
    AVCodecParameters* m_in_par = nullptr;
    AVStream* m_out_stream = nullptr;
    // Stays -1 until an input with an audio stream is opened.
    int m_audio_index = -1;
    int m_error = 0;
};
