#pragma once
// Word of the recordings being written: one small file per recording in the
// application-data folder's "recordings-in-progress", written when the
// engine's output starts and removed once the recording has its library row.
// A run cut short (killed, crashed, the X server gone) leaves its entries
// behind; the next start finishes those recordings and files them.
// Main thread, except begin (any thread).

#include <QList>
#include <QString>

class recording_journal {
public:
    recording_journal() = delete;

    struct entry {
        QString path;
        bool video = true;
        // FFmpeg's muxer and its settings for the finished file; empty when
        // the recording needs no finishing step (written through, not fragmented).
        QString muxer;
        QString muxer_settings;
        // The run that wrote it (process id and start time).
        QString run;
    };

    static void begin(const entry& recording);
    // The recording is filed (or given up): its entry goes.
    static void end(const QString& path);
    static QList<entry> entries();
    // The folder the entries live in.
    static QString folder();
    // This process's run, as entries name it.
    static QString this_run();
};
