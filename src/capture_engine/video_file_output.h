#pragma once
// The engine output that writes a recording's picture and sound into a file
// through FFmpeg's encoders and muxers, with the file output's settings
// ("url", "format_name", "format_mime_type", "muxer_settings", "video_encoder",
// "video_encoder_id", "video_settings", "video_bitrate", "gop_size",
// "audio_encoder", "audio_encoder_id", "audio_bitrate", "audio_settings").
// Unlike the engine's own file output it drains its encoders at the stop, so
// the encoder may look ahead (x264's macroblock tree and frame threads: files
// a third smaller at the same rate factor) and no frame of the last moments is
// lost. Video timestamps count frames and sound timestamps samples, so a pause
// leaves no gap. Procedure "void failure_code(out int code)": why the file
// could not be written, as a stop code (OBS_OUTPUT_NO_SPACE for no room), also
// for a start that failed. Procedure "void frames_taken(out int count)": the
// recording's frames handed to its encoder so far (the engine's own frame count
// also counts the frames from before the start, which the file does not take).

inline constexpr const char* video_file_output_id = "video_file_output";

// Registers the output type with the engine (once).
void register_video_file_output();
