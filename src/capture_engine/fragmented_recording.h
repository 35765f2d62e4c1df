#pragma once
// Recordings that survive the program dying mid-recording. Containers whose
// index is written at the end (MP4, MOV) are written fragmented while
// recording, each fragment reaching the disk as it closes, so a killed program
// leaves a file that plays up to its last fragment; the stop remuxes it into
// the file a finished recording is (index at the front). Every other container
// is written through packet by packet.

#include <QString>

#include <obs.h>

class fragmented_recording {
public:
    // What the stop does to the file once the output has written its end.
    struct finish_job {
        QString path;
        QString muxer;           // FFmpeg's muxer, as the file output picks it
        QString muxer_settings;  // the finished file's, as the recording asked
        bool needed() const { return !path.isEmpty(); }
    };

    // Longest a fragment (or a Matroska cluster) stays in memory.
    static constexpr int fragment_ms = 2000;

    // Rewrites the output settings' "muxer_settings" ("url", "format_name" and
    // "format_mime_type" choose the muxer, as the file output does) for
    // recording, and says what the stop must do.
    static finish_job prepare(obs_data_t* settings);

    // The muxer settings to record with in place of the finished file's.
    static QString live_muxer_settings(const QString& muxer, const QString& finished);

    // Remuxes the recorded file in place (stream copy) into the finished form.
    // False leaves the recorded file as it was, less a torn tail (below).
    static bool finish(const finish_job& job, QString* error = nullptr);

    // Cuts a file recorded in fragments after its last whole fragment: a box
    // that runs past the end, or a fragment's header without its data, is what
    // a full disk or a killed program leaves, and the file does not read to its
    // end with it. True when something was cut.
    static bool cut_torn_tail(const QString& path);

    // FFmpeg's name of the muxer the file output uses for these settings;
    // empty when there is none.
    static QString muxer_for(const QString& format_name, const QString& url, const QString& mime);
};
