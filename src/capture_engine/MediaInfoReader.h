/*
 * Callers open a file, ask, and close it before opening another. Failed questions are told by
 * value: false, -1, null or an empty name.
 */
#pragma once
// Answers questions about one media file: container, tracks, size, codecs,
// frame count, bit rate, duration and the first picture as RGBA.

#include <string>
#include <vector>

// Declared only by name, so users of this header do not need FFmpeg's own headers.
struct AVCodecContext;
struct AVFormatContext;

class MediaInfoReader {
public:
    MediaInfoReader();
    virtual ~MediaInfoReader();
    // The reader owns raw FFmpeg contexts; a copy would free them a second time.
    MediaInfoReader(const MediaInfoReader&) = delete;
    MediaInfoReader& operator=(const MediaInfoReader&) = delete;

    static MediaInfoReader* instance();

    bool openFileStream(const char* path);
    bool openMediaFile();
    void closeFileStream();
    void closeMediaFile();

    void getVideoSize(int& width, int& height);
    std::string getMediaFormatName();
    int getTrackNum();
    bool hasVideoTrack();
    bool hasAudioTrack();
    int getVideoFrameNumber();
    int getFormatBitrate();
    int getFileDuration();
    std::string getVideoCodecName();
    std::string getAudioCodecName();
    // The reader keeps ownership of the pixels: copy them before the next call or closeFileStream.
    unsigned char* getFirstFrame(int& width, int& height);

private:
    std::string m_path;
    AVFormatContext* m_input = nullptr;
    AVCodecContext* m_decoder = nullptr;
    // The index is FFmpeg's stream number; -1 means no such track.
    int m_video_index = -1;
    int m_audio_index = -1;
    std::string m_video_codec_name;
    std::string m_audio_codec_name;
    char m_error[64] = {0};
    int m_width = 0;
    int m_height = 0;
    int m_frame_count = 0;
    int m_frame_rate = 25;
    int m_sample_rate = 0;
    int m_channels = 0;
    std::vector<unsigned char> m_first_frame;
};
