#pragma once
// The engine output that writes the engine's sound mix alone into a file
// (FFmpeg's muxers and encoders). It honours the recording keys
// "only_record_audio" and "audio_out_sample_rate" the video file output
// ignores: that one always writes a picture track.
//
// Settings: "url", "format_name", "audio_encoder", "audio_encoder_id",
// "audio_bitrate" (kbit/s), "audio_out_sample_rate" (0: the engine's rate).
// Procedure "void set_paused(bool paused)": a paused output drops sound, so
// the file has no gap. Procedure "void failure_code(out int code)": as the
// video file output's.

#include <string>
#include <vector>

extern "C" {
#include <libavutil/samplefmt.h>
}

inline constexpr const char* audio_file_output_id = "audio_file_output";

// Registers the output type with the engine (once).
void register_audio_file_output();

// Puts the sizes a WAV file really has into its header, in place, cutting a
// torn last frame: for a file whose end was never written (a failed write, a
// run cut short), which says "unknown" there. Any thread.
void seal_wav(const std::string& url);

namespace audio_file_output_detail {
// Of the rates an encoder offers (0-terminated list, null: any), the one
// closest to the rate asked for.
int pick_sample_rate(const int* supported, int wanted);
}  // namespace audio_file_output_detail
