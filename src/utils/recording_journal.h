#pragma once
// Word of the recordings being written: one small file per recording in the
// application-data folder's "recordings-in-progress", written when the
// engine's output starts and removed once the recording has its library row.
// A run cut short (killed, crashed, the X server gone) leaves its entries
// behind; the next start finishes those recordings and files them.
// An entry names the file by its path and by the identity (device and inode)
// the file had when this program wrote it, so a path that now names some
// other file is never taken for the recording.
// Main thread, except begin and replacing (any thread).

#include <QList>
#include <QString>
#include <QStringList>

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
        // The identities (identity_of) the recording's file may have: the one
        // it was written with, and the finished file that replaces it.
        QStringList files;
        // The entry's own file in folder().
        QString entry_file;
    };

    // False when the file could not be named by its identity yet (not there).
    static bool begin(const entry& recording);
    // Before `replacement` is renamed over the recording at `path`: the entry
    // takes the replacement's identity too.
    static void replacing(const QString& path, const QString& replacement);
    // The recording is filed (or given up): its entry goes.
    static void end(const QString& path);
    // An entry that is not to be followed goes, whatever path it names.
    static void drop(const entry& recording);
    static QList<entry> entries();
    // The folder the entries live in.
    static QString folder();
    // This process's run, as entries name it.
    static QString this_run();
    // "device:inode" of the file at path; empty when there is none.
    static QString identity_of(const QString& path);
};
