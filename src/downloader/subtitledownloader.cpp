/*
 * Hands subtitle downloads to the engine and keeps each one in m_items, under the engine's id,
 * until it is complete. Either the engine's done signal or its conversion signal completes an
 * item, depending on the file's suffix; doInsertDB then records the path and drops the item.
 * Moving and removing work from the recorded paths, so they do not see a download still pending.
 */
#include "subtitledownloader.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "downloaderdatabase.h"
#include "marlo_text_utils.h"
#include "marlomobileutil.h"

SubtitleDownloader* SubtitleDownloader::Instance() {
    static SubtitleDownloader* downloader = new SubtitleDownloader();
    return downloader;
}

SubtitleDownloader::SubtitleDownloader() {
    if (Marlomobileutil* bridge = Marlomobileutil::Instance()) {
        connect(bridge, &Marlomobileutil::sDownloadDone, this, &SubtitleDownloader::onDownloadDone);
        connect(bridge, &Marlomobileutil::sConvertSubtitleToLyric, this, &SubtitleDownloader::onConvertSubtitleToLyric);
    }
}

void SubtitleDownloader::download(int fileId, QString url, const QString& path) {
    qDebug() << "[SubtitleDownloader::download]" << url << path << fileId;
    Marlomobileutil* bridge = Marlomobileutil::Instance();
    if (!bridge)
        return;
    const int id = bridge->DownloadFile(url, path, QString(), false, 0, 0);
    if (id < 0)
        return;
    SubtiteItem item;
    item.path = path;
    // Picks the signal that completes the item: "a.vtt" waits for onDownloadDone, "a.lrc" for
    // onConvertSubtitleToLyric.
    item.convert = QFileInfo(path).suffix() != QLatin1String("vtt");
    item.fileId = fileId;
    m_items.insert(id, item);
}

void SubtitleDownloader::onDownloadDone(int callbackId, int threadIdx) {
    // An item awaiting conversion stays in m_items here, because recording it now would come
    // before its lyrics file is ready.
    if (threadIdx != -1 || !m_items.contains(callbackId) || m_items.value(callbackId).convert)
        return;
    doInsertDB(callbackId);
}

void SubtitleDownloader::onConvertSubtitleToLyric(int callbackId, QString) {
    if (m_items.contains(callbackId))
        doInsertDB(callbackId);
}

void SubtitleDownloader::doInsertDB(int id) {
    const SubtiteItem item = m_items.value(id);
    // With fileId -1 there is no download to record the path under, so the item is just dropped.
    if (item.fileId != -1)
        DownloaderDatabase::Instance()->insertDownloadedSubtitles(item.fileId, item.path);
    m_items.remove(id);
}

void SubtitleDownloader::moveSubtitlesAfterMediaDownloaded(int fileId, const QString& mediaPath) {
    const QFileInfo media(mediaPath);
    for (const QString& path : DownloaderDatabase::Instance()->getDownloadedSubtitles(fileId)) {
        // The subtitle takes the media's name and keeps its own suffix: for "/v/a.b.mp4" and
        // "x.vtt", fit_file_name gets "a.b" and ".vtt".
        const QString target = media.absoluteDir().absolutePath() + "/" +
                               fit_file_name(media.completeBaseName(), "." + QFileInfo(path).suffix());
        QFile::rename(path, target);
        DownloaderDatabase::Instance()->updateDownloadedSubtitles(fileId, target);
    }
}

void SubtitleDownloader::removeSubtitleOrLrc(int fileId) {
    for (const QString& path : DownloaderDatabase::Instance()->getDownloadedSubtitles(fileId))
        QFile::remove(path);
    // The records go last, since they supply the paths of the files to delete.
    DownloaderDatabase::Instance()->removeDownloadedSubtitles(fileId);
}
