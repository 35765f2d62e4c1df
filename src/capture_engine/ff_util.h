#pragma once
// Small pieces every FFmpeg user in this folder needs alike.

#include <string>

struct AVFormatContext;

namespace ff {

// FFmpeg's text for an error code.
std::string error_text(int code);

// The engine's stop code for what writing a file failed with: no room (the
// disk, or the user's quota, is full) or any other error.
int output_code(int error);

// Closes an output context's file (when it has one of its own) and frees it.
void close_output(AVFormatContext*& output);

}  // namespace ff
