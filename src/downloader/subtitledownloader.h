#pragma once
// Fetches the subtitle (or lyrics) file of a download through the engine,
// records it once complete, and moves it beside the finished media. Main thread.

#include <QMap>
#include <QObject>
#include <QString>

class SubtitleDownloader : public QObject {
    Q_OBJECT
public:
    struct SubtiteItem {
        QString path;
        bool convert = false;  // a lyrics file: complete only after the engine's conversion
        int fileId = -1;
    };

    // The engine bridge must exist before the first call.
    static SubtitleDownloader* Instance();

    void download(int fileId, QString url, const QString& path);
    void moveSubtitlesAfterMediaDownloaded(int fileId, const QString& mediaPath);
    void removeSubtitleOrLrc(int fileId);

public slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onConvertSubtitleToLyric(int callbackId, QString resultfile);

private:
    SubtitleDownloader();
    void doInsertDB(int id);

    QMap<int, SubtiteItem> m_items;
};
