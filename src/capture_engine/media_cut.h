#pragma once
// Copies the stretch between two times of a media file into a new file without
// re-encoding; the new file starts at zero.

#include <string>

struct AVFormatContext;
struct AVOutputFormat;

class media_cut {
public:
    media_cut() = default;
    ~media_cut() {}
    media_cut(const media_cut&) = delete;
    media_cut& operator=(const media_cut&) = delete;

    static media_cut* instance();

    void start_cut(std::string input, std::string output, double start, double end);
    int open_input_file(std::string path);
    void stop_cut() {}

private:
    void release();

    AVFormatContext* m_input = nullptr;
    AVFormatContext* m_output = nullptr;
    const AVOutputFormat* m_output_format = nullptr;
};
