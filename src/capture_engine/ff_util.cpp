/*
 * Turns FFmpeg error codes into text and OBS stop codes, and closes output contexts.
 */
#include "ff_util.h"

#include <obs-defs.h>

#include <cerrno>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace ff {

std::string error_text(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, buf, sizeof(buf));
    return buf;
}

int output_code(int error) {
    return error == AVERROR(ENOSPC) || error == AVERROR(EDQUOT) ? OBS_OUTPUT_NO_SPACE : OBS_OUTPUT_ERROR;
}

void close_output(AVFormatContext*& output) {
    if (!output)
        return;
    // The file is closed first because avformat_free_context() does not do it; muxers flagged
    // NOFILE have no such handle to close.
    if (output->pb && !(output->oformat->flags & AVFMT_NOFILE))
        avio_closep(&output->pb);
    avformat_free_context(output);
    output = nullptr;
}

}  // namespace ff
