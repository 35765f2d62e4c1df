/*
 * Joins two kinds of data in one copyable object: public columns that are stored, and private
 * run-time counters reached through setters and getters. Small predicates read the type bits, the
 * download state and the HTTP code, so callers needn't know the raw values. The class has no lock
 * of its own, so threads that share a record through the pointer must coordinate their access.
 */
#pragma once
// One entry of the stream-download library: a row of the library table plus
// the run-time state of its download. Running downloads share records through
// LibraryItemPtr; the database always works on a copy.

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

namespace TavloDownloader {
// One value holds at a time: the code compares with ==, though the values are separate bits. The
// record keeps it as an int, and getProgressState casts it back without a range check.
enum ProgressState {
    Idle = 0,
    Downloading = 1,
    Paused = 2,
    Waiting = 8,
    ConvertingMusic = 16,
    MergingVideo = 32,
    Failed = 64,
    EngineRestartable = 128,
    EngineBusy = 1024,
    Reparsing = 4096,
};
}  // namespace TavloDownloader

class LibraryItem {
public:
    // Which columns an update writes.
    enum FieldToUpdate {
        // Each column has its own bit, so a mask can name several: Title | Filesize is 0xC.
        Duration = 0x1,
        DownloadUrl = 0x2,
        Title = 0x4,
        Filesize = 0x8,
        Snapshot = 0x10,
        ShowSnapshot = 0x20,
        Favicon = 0x40,
        Quality = 0x80,
        SpecQuality = 0x100,
        HasCc = 0x200,
        Filetype = 0x400,
        DisplayState = 0x800,
        DownloadState = 0x1000,
        DownloadedPath = 0x2000,
        StoragePath = 0x4000,
    };
    // Kind bits of filetype.
    enum FileType {
        // The tests look at single bits, so one record can match several: 0x22 is both video and
        // M3u8.
        Music = 0x1,
        Video = 0x2,
        Photo = 0x4,
        Subtitles = 0x8,
        M3u8 = 0x20,
        Mpd = 0x40,
    };
    static constexpr int kThreadCount = 64;

    // The figures count towards the downloaded size only while state is 1.
    struct ThreadSlot {
        int state = 0;  // 0 free, 1 active
        qint64 blockSize = 0;
        qint64 downloaded = 0;
    };

    LibraryItem();

    bool isNewFile() const;
    // Marks the record seen and saves the column through the library manager.
    void setNotNewFile();
    bool isMusic() const;
    bool isVideo() const;
    bool isSubtitles() const;
    bool isM3u8() const;
    bool isMPD() const;
    bool isDownloading() const;
    bool isDownloadingMusic() const;
    bool isDownloadingVideo() const;
    bool isDownloadingSubtitles() const;
    TavloDownloader::ProgressState getProgressState() const;
    void setProgressState(int state);
    // True until setAutoRetryParsed is called. No method here clears that flag again, and a copy
    // of the record carries it along.
    bool notAutoRetryParse() const;
    void setAutoRetryParsed();
    void resetParseCallbackId(int id);
    int getParseCallbackId() const;
    bool isParseValid() const;
    void setDownloadCallbackId(int id);
    int getCallbackId() const;
    void setHttpCode(int code);
    int getHttpCode() const;
    bool isOk() const;
    void setLive(bool live);
    bool isLive() const;
    void setDownloadSpeed(int speed);
    int getDownloadSpeed() const;
    void setDownloadedSize(qint64 size);
    void setDownloadedTotalSize(qint64 size);
    qint64 getDownloadedTotalSize() const;
    void setThreadNumber(int bits);
    int getThreadNumber() const;
    void setConvertProgress(int percent);
    int getConvertProgress() const;
    void setThreadBlockAndDownloadSize(int index, qint64 block, qint64 downloaded);
    qint64 getDownloadedSize() const;
    QString getFormatFileSize() const;
    QString getDownloadSpeedString() const;
    QString getDownloadingInfo() const;
    QString getDownloadErrorString() const;
    int getDownloadProgress() const;
    int getIndexThreadDownloadProgress(int index) const;
    bool fileExists() const;
    bool isValidMediaFile() const;
    void fixMediaMetaInfo();

    // Stored columns and the texts the engine hands over.
    int quality = 0;
    int spec_quality = 320;
    int has_cc = 0;
    int show_snapshot = 1;
    int is_batch = 0;
    QString snapshot;
    QString favicon;
    int fileId = -1;
    qint64 filesize = 0;
    int filetype = 0;
    QString duration;
    QString createtm;
    QString title;
    QString download_url;
    QString source_url;
    QString redirect_url;
    QString format;
    QString downloaded_path;
    QString downloading_path;
    // The record folder (storage folder) the record was downloaded into.
    QString storage_path;
    QString alternative_video_url;
    QString meta_text;
    // Zero counts as downloading, so a newly built record starts in that state.
    int download_state = 0;
    // 1 marks a new file; setNotNewFile changes it to 0.
    int display_state = 1;

private:
    qint64 activeThreadSum() const;

    bool m_autoRetryParsed = false;
    bool m_live = false;
    int m_progressState = 0;
    int m_threadBits = 0;
    // Negative means no conversion figure; from 0 up, it replaces the download percentage.
    int m_convertProgress = -1;
    // -1 means there is no parse id, which is what isParseValid tests.
    int m_parseId = -1;
    qint64 m_downloadedSize = 0;
    int m_downloadSpeed = 0;
    qint64 m_downloadedTotalSize = 0;
    // Starts at 200, so isOk holds until another code is stored.
    int m_httpCode = 200;
    // While this is negative, the progress of each thread reads as 0.
    int m_downloadId = -1;
    ThreadSlot m_threads[kThreadCount];
};

using LibraryItemPtr = QSharedPointer<LibraryItem>;
// Lets a QVariant hold the shared pointer.
Q_DECLARE_METATYPE(LibraryItemPtr)
Q_DECLARE_METATYPE(TavloDownloader::ProgressState)
