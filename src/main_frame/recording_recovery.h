#pragma once
// Recordings a run left unfinished (recording_journal): each is finished as a
// stop finishes it (the same remux when it was written in fragments, the WAV
// given its sizes as a failed write gives them), checked to read back, and
// filed once with its cover. Start-up does it for what an earlier run left
// (on a pool thread, then the rows on the main thread); the X server's end
// does it at once for this run's own recording.
// The one rule: only a file the program wrote, in its recording folders, is
// ever touched; an entry naming anything else goes, and its file stays as it is.

#include <QList>
#include <QString>
#include <QStringList>

#include "recording_journal.h"

class recording_recovery {
public:
    recording_recovery() = delete;

    struct result {
        QString path;
        // The library row's text; empty when the file cannot be filed.
        QString extend;
        QString reason;
        // The entry names no file this program wrote in its recording folders:
        // the entry goes, the file stays as it is, nobody is told.
        bool foreign = false;
        recording_journal::entry recording;
    };

    // Main thread: the folders recordings are written into ("video", "audio"
    // of the record folder, of the user's chosen one and of the default one
    // that stands in for it), links and ".." resolved.
    static QStringList recording_folders();

    // Any thread: finishes and checks one recording and makes its cover. Only
    // a file directly in one of `folders` with an identity the entry gave it
    // is touched.
    static result finish(const recording_journal::entry& recording, const QStringList& folders);
    // Main thread: files what finish() made and ends every entry; the paths
    // filed and those that could not be, for the notice.
    static void file(const QList<result>& results, QStringList* filed, QStringList* lost);

    // The entries of other runs of the program (this run's are its own to finish).
    static QList<recording_journal::entry> left_by_earlier_runs();
    // This run's own entries, finished and filed now (the X server's end).
    static QList<recording_journal::entry> of_this_run();

    // Whether an MP4/MOV file is still in fragments (never finished).
    static bool is_fragmented(const QString& path);
    // Whether a WAV file's header says other than the file's length ("unknown"
    // while it was written): its end was never written.
    static bool is_unsealed_wav(const QString& path);
};
