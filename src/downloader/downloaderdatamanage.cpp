/*
 * Takes a media item from a parse request through download to its archived file, keeping database
 * rows and live items in step. A page address goes to the engine bridge, whose JSON reply fills in
 * or creates a record; the media links are then downloaded under a random name, and
 * archiveLibrary() moves the finished file to the record folder and drops the item from memory.
 * Engine signals carry callback ids, which m_parses and m_downloads map to items, while m_items
 * maps file ids; m_mutex guards these three maps, not the fields of the items. An id must be in
 * its map before its signals can have any effect. Signals to the outside are emitted with the
 * mutex released.
 */
#include "downloaderdatamanage.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include "converter.h"
#include "downloaderconfig.h"
#include "downloaderdatabase.h"
#include "downloaderstoragepath.h"
#include "marlo_file_utils.h"
#include "marlo_text_utils.h"
#include "marlomobileutil.h"
#include "subtitledownloader.h"

namespace {
const int kFailed = TavloDownloader::Failed;
// What an engine reply may name as an extension.
const QRegularExpression kExtension("^[A-Za-z0-9]{1,8}$");

// Waiting and Reparsing do not count as busy, because download(LibraryItemPtr) must still accept
// an item that insertLibrary() has just set to Waiting or whose new links have just arrived.
bool isBusy(int state) {
    return state == TavloDownloader::Downloading || state == TavloDownloader::ConvertingMusic ||
           state == TavloDownloader::MergingVideo;
}

// The random name keeps downloads with the same title apart while they run; archiveLibrary() gives
// the file its readable name. An empty ext leaves a name that ends in a dot.
QString newDownloadingPath(const QString& ext) {
    return DownloaderStoragePath::defaultDownloadingPath() + QUuid::createUuid().toString() + "." + ext;
}

// May return null, so callers test the result. Code that can do without the engine asks
// Marlomobileutil::Instance() directly and skips this warning.
Marlomobileutil* bridge() {
    Marlomobileutil* b = Marlomobileutil::Instance();
    if (!b)
        qWarning() << "[DownloaderDataManage] the download engine bridge is not built";
    return b;
}

// Accepts a number sent either as a JSON number or as text: 3 and "3" both give 3. A missing value
// or text that is no number gives 0.
int readInt(const QJsonValue& v) {
    return v.isString() ? v.toString().toInt() : v.toInt();
}
}  // namespace

// The object is never deleted, so its timer and signal connections last until the process ends.
DownloaderDataManage* DownloaderDataManage::instance() {
    static DownloaderDataManage* manage = new DownloaderDataManage();
    return manage;
}

DownloaderDataManage::DownloaderDataManage() : m_db(DownloaderDatabase::Instance()) {
    // Qt needs the registered type to carry LibraryItemPtr through queued signal connections.
    qRegisterMetaType<LibraryItemPtr>();
    // Without the bridge nothing is connected, yet the stored records can still be listed and
    // removed.
    if (Marlomobileutil* b = Marlomobileutil::Instance()) {
        connect(b, &Marlomobileutil::sDownloadBegin, this, &DownloaderDataManage::onDownloadBegin);
        connect(b, &Marlomobileutil::sDownloading, this, &DownloaderDataManage::onDownloading);
        connect(b, &Marlomobileutil::sDownloadDone, this, &DownloaderDataManage::onDownloadDone);
        connect(b, &Marlomobileutil::sDownloadOperateState, this, &DownloaderDataManage::onDownloadOperateState);
        connect(b, &Marlomobileutil::sConvertProgress, this, &DownloaderDataManage::onMarloConvertProgress);
        connect(b, &Marlomobileutil::sReparseDownloadItem, this, &DownloaderDataManage::onReparseDownloadItem);
        connect(b, &Marlomobileutil::sRequestFromRemoteWwebServer, this,
                &DownloaderDataManage::onMarloDllParseResultCallback);
    }
    m_cleanTimer.setInterval(1000);
    connect(&m_cleanTimer, &QTimer::timeout, this, &DownloaderDataManage::cleanAllDeletedFiles);
    m_cleanTimer.start();
}

namespace {
// Compares cleaned path text, without following links. The "/" added to the root keeps out
// neighbours that share its beginning: for the root /a/download, /a/download/x passes, while
// /a/download2/x and /a/download/../x (cleaned to /a/x) fail. The root folder itself is not inside
// either.
bool isInside(const QString& path, const QStringList& roots) {
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString& root : roots) {
        if (clean.startsWith(QDir::cleanPath(root) + "/"))
            return true;
    }
    return false;
}

// Built anew on each call, because the record folder can change while the program runs.
QStringList currentRoots() {
    return {DownloaderStoragePath::defaultDownloadingPath(), DownloaderStoragePath::storagePath() + "/download"};
}

// Today's folders and the download folders of the record folder the record was made in.
QStringList recordRoots(const LibraryItem& record) {
    // A record made before the record folder was changed still has its files under the old one;
    // without this root they could be neither resumed nor deleted.
    QStringList roots = currentRoots();
    if (!record.storage_path.isEmpty())
        roots << record.storage_path + "/download";
    return roots;
}

// The file a path names as the system resolves it: its folder with links and
// ".." followed, then its own name (a link itself is not followed: removing it
// removes the link). Empty when the folder does not exist.
QString resolvedFile(const QString& path) {
    // Joined as plain text so that ".." survives until canonicalFilePath() resolves it. Folding it
    // earlier could name another folder: if /a/link points to /b/c, the system reads /a/link/../f
    // as /b/f, not /a/f.
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + "/" + path;
    const int slash = absolute.lastIndexOf('/');
    const QString name = absolute.mid(slash + 1);
    // Rejects a path that ends in "/" or names a folder by dots, since there is no file name left
    // to put behind the resolved folder.
    if (name.isEmpty() || name == "." || name == "..")
        return QString();
    // For a file directly under the root the slash is at index 0 and the part before it is empty,
    // so "/" is used instead.
    const QString folder = QFileInfo(slash > 0 ? absolute.left(slash) : QStringLiteral("/")).canonicalFilePath();
    if (folder.isEmpty())
        return QString();
    return (folder == "/" ? folder : folder + "/") + name;
}

// Roots as the system resolves them, where they exist (a record folder may be a link).
QStringList resolvedRoots(const QStringList& roots) {
    // removeInside() compares a resolved target, so the roots must be resolved too: a record
    // folder reached through a link would otherwise never match its own files. A root that does
    // not exist is kept as written.
    QStringList out;
    for (const QString& root : roots) {
        const QString canonical = QFileInfo(root).canonicalFilePath();
        out << (canonical.isEmpty() ? root : canonical);
    }
    return out;
}
}  // namespace

// Checks against today's folders alone. Use it for places where something new is to be written.
bool DownloaderDataManage::isInsideSectionFolders(const QString& path) {
    return isInside(path, currentRoots());
}

// Also accepts the record's own older folder. Use it for files the record already has.
bool DownloaderDataManage::isInsideSectionFolders(const QString& path, const LibraryItem& record) {
    return isInside(path, recordRoots(record));
}

// Shortens an address for the log by dropping user info, query and fragment. Text without a scheme
// is cut by hand instead: host/a.vtt?k=1#t becomes host/a.vtt.
QString DownloaderDataManage::loggableUrl(const QString& url) {
    QUrl u(url);
    if (!u.isValid() || u.scheme().isEmpty())
        return url.section('?', 0, 0).section('#', 0, 0);
    return u.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

// Returns true only when a file was really removed; an empty path, a missing file and a refused
// one all give false.
bool DownloaderDataManage::removeInside(const QString& path, const LibraryItem& record) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // What is checked is what is removed: the path with its links resolved.
    const QString target = resolvedFile(path);
    if (target.isEmpty() || !isInside(target, resolvedRoots(recordRoots(record)))) {
        qWarning() << "[DownloaderDataManage] refusing to delete a file outside the download folders:" << path;
        return false;
    }
    return QFile::remove(target);
}

// Works on a copy of the record, so the caller must go on with the returned item, which is the one
// that has the file id and sits in m_items.
LibraryItemPtr DownloaderDataManage::insertLibrary(LibraryItem record) {
    auto item = LibraryItemPtr::create(record);
    if (item->filesize < 0) {
        qDebug("[Download insertLibrary] filesize(%lld) < 0", static_cast<long long>(item->filesize));
        item->filesize = 0;
    }
    item->display_state = 1;
    // The folder the record is downloaded into goes with it: the user may
    // choose another record folder before it ends or is deleted.
    if (item->storage_path.isEmpty())
        item->storage_path = DownloaderStoragePath::storagePath();
    // The database hands out the file id, so the insert has to come before the item is keyed in
    // m_items. The storage path follows in an update of its own, which needs a valid row id and is
    // skipped when the insert returns 0 or less.
    item->fileId = m_db->libraryInsert(*item);
    if (item->fileId > 0)
        m_db->libraryUpdate(*item, LibraryItem::StoragePath);
    item->setProgressState(TavloDownloader::Waiting);
    item->setAutoRetryParsed();
    {
        QMutexLocker lock(&m_mutex);
        m_items.insert(item->fileId, item);
    }
    emit sInsertLibraryItem(item);
    return item;
}

// Cancels running work first, then drops the row, the files and the map entries. deleteFile
// matters for a finished download only: with download_state 0 the partial file goes in either
// case.
void DownloaderDataManage::removeLibrary(int fileId, bool deleteFile) {
    LibraryItemPtr item = getLibraryItemPtr(fileId, false);
    if (!item)
        return;
    // A started download takes precedence; the parse id is cancelled only when there is no
    // download id. Ids below 0 mean that nothing was started.
    if (Marlomobileutil* b = Marlomobileutil::Instance()) {
        if (item->getCallbackId() >= 0)
            b->CancelDownoad(item->getCallbackId());
        else if (item->getParseCallbackId() >= 0)
            b->CancelDownoad(item->getParseCallbackId());
    }
    m_db->libraryForceRemove(fileId);
    if (item->download_state == 0)
        removeInside(item->downloading_path, *item);
    else if (item->download_state == 1 && deleteFile)
        removeInside(item->downloaded_path, *item);
    // The subtitle paths are known only from their rows, so the files must be removed before
    // removeDownloadedSubtitles() deletes those rows.
    for (const QString& path : m_db->getDownloadedSubtitles(fileId))
        removeInside(path, *item);
    m_db->removeDownloadedSubtitles(fileId);
    // Emitted before the maps are cleared and before the lock is taken: a directly connected slot
    // can still look the item up here without meeting a held mutex.
    emit sRemoveLibraryItem(item);
    QMutexLocker lock(&m_mutex);
    m_parses.remove(item->getParseCallbackId());
    m_downloads.remove(item->getCallbackId());
    m_items.remove(fileId);
}

// The live item in m_items wins over the database row, since progress and callback ids are kept
// current there. With memoryOnly an item that is not live gives null. A row read from the database
// is not added to m_items.
LibraryItemPtr DownloaderDataManage::getLibraryItemPtr(int fileId, bool memoryOnly) {
    {
        QMutexLocker lock(&m_mutex);
        if (LibraryItemPtr item = m_items.value(fileId))
            return item;
    }
    return memoryOnly ? LibraryItemPtr() : m_db->libraryGetByFileId(fileId);
}

// Downloads are searched before parses. Null means the id is in neither map, as after a removal,
// and the signal handlers then ignore the signal.
LibraryItemPtr DownloaderDataManage::getLibraryItemPtrByCallbackId(int id) {
    QMutexLocker lock(&m_mutex);
    if (LibraryItemPtr item = m_downloads.value(id))
        return item;
    return m_parses.value(id);
}

void DownloaderDataManage::updateLibrary(LibraryItemPtr item, int fields) {
    if (item)
        m_db->libraryUpdate(*item, fields);
}

// Any progress report also sets the state to Downloading and the HTTP code to 200.
void DownloaderDataManage::onDownloading(int callbackId, int threadbits, int threadIdx, qint64 totalSize,
                                         qint64 threadBlocksize, qint64 downloadedSize, int downloadSpeed) {
    LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item)
        return;
    item->setHttpCode(200);
    item->setThreadNumber(threadbits);
    item->setProgressState(TavloDownloader::Downloading);
    item->setDownloadedTotalSize(totalSize);
    // Index -1 carries the figures of the whole download, including its speed; any other index
    // describes the block of one thread.
    if (threadIdx == -1) {
        item->setDownloadedSize(downloadedSize);
        item->setDownloadSpeed(downloadSpeed);
    } else {
        item->setThreadBlockAndDownloadSize(threadIdx, threadBlocksize, downloadedSize);
    }
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive) {
    LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item)
        return;
    item->setLive(isHttpLive);
    // A 403 on an item for which notAutoRetryParse() holds leads to a new parse for fresh links.
    // This returns before the code is stored, so the item is not marked as failed.
    if (httpCode == 403 && item->notAutoRetryParse()) {
        reparseDownloadItem(item);
        return;
    }
    item->setHttpCode(httpCode);
    const bool ok = httpCode == 200 || httpCode == 206;
    item->setProgressState(ok ? TavloDownloader::Downloading : kFailed);
    if (totoalSize > 0 && ok) {
        // For an m3u8 video that is not live, a known size is kept until the download reaches it.
        // With filesize 500 and 200 downloaded, a reported total of 900 is ignored; with 500
        // downloaded, filesize becomes 900.
        if (item->isM3u8() && item->isVideo() && !isHttpLive) {
            if (item->filesize == 0 || item->getDownloadedSize() >= item->filesize)
                item->filesize = totoalSize;
        } else {
            item->filesize = totoalSize;
        }
        updateLibrary(item, LibraryItem::Filesize);
    }
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloadDone(int callbackId, int threadIdx) {
    // The engine also reports the end of single threads; only index -1 ends the whole download, so
    // index 2, for example, is ignored.
    if (threadIdx != -1)
        return;
    LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item)
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_downloads.remove(callbackId);
    }
    archiveLibrary(item->fileId);
    // Sent also when archiving failed, so that listeners see the Failed state which
    // archiveLibrary() then leaves on the item.
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloadOperateState(int callbackId, int operatecode) {
    LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item)
        return;
    // The engine's code is stored unchanged as the progress state, so the two sets of values have
    // to agree.
    item->setProgressState(operatecode);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onMarloConvertProgress(int callbackId, int filetype, int progress) {
    LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item)
        return;
    // Bit 0 decides: file types 1 and 3 count as music conversion, 2 as a video merge. Both states
    // make isBusy() true, so download() leaves the item alone meanwhile.
    item->setProgressState((filetype & 0x1) ? TavloDownloader::ConvertingMusic : TavloDownloader::MergingVideo);
    item->setConvertProgress(progress);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onReparseDownloadItem(int fileId) { reparseDownloadItem(getLibraryItemPtr(fileId, false)); }

// Asks the engine for fresh links to an item that already has a record. The reply comes back
// through onMarloDllParseResultCallback() to download(reply), which stores the links and starts
// the download again.
void DownloaderDataManage::reparseDownloadItem(LibraryItemPtr item) {
    if (!item)
        return;
    item->setAutoRetryParsed();
    const bool audio = item->isDownloadingMusic();
    // Without a usable quality the defaults are 128k and 1080p; otherwise the number gets its
    // unit, so 720 becomes "720p" for a video and 192 becomes "192k" for music.
    const QString quality = item->quality < 1 ? (audio ? "128k" : "1080p")
                                              : QString::number(item->quality) + (item->isMusic() ? "k" : "p");
    // The file id is appended to the request; the reply's "param" is read as that id, which is how
    // the links find their way back to this record.
    const QString request = Marlomobileutil::make_batch_parse_param_for_url(
                                item->source_url, quality, item->isMusic() ? "music" : "video", "auto") +
                            QString::number(item->fileId);
    {
        QMutexLocker lock(&m_mutex);
        // The old id must leave the map before it is overwritten below. Late signals of the old
        // download then no longer reach the item.
        m_downloads.remove(item->getCallbackId());
    }
    // With -1 the next download() starts anew with the fresh links; an id of 0 or more would make
    // it resume the old download.
    item->setDownloadCallbackId(-1);
    Marlomobileutil* b = bridge();
    if (!b)
        return;
    const int parseId = b->RequestFromRemoteWwebServer(request);
    item->resetParseCallbackId(parseId);
    {
        QMutexLocker lock(&m_mutex);
        m_parses.insert(parseId, item);
    }
    item->setProgressState(TavloDownloader::Reparsing);
    emit sUpdateLibraryItem(item);
}

// Any status other than 200 is an error, and the response text is then read as the file id instead
// of JSON.
void DownloaderDataManage::onMarloDllParseResultCallback(int callbackId, int httperror, const QString& response) {
    if (httperror != 200) {
        batchParseError(response.toInt(), httperror);
        removeParseItemInfo(callbackId);
        return;
    }
    // The parse is over whatever the reply holds, so its id is released before the text is
    // examined; a reply that is no JSON object leaves no entry behind.
    removeParseItemInfo(callbackId);
    const QJsonDocument doc = QJsonDocument::fromJson(response.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject reply = doc.object();
    qDebug() << "[Json]: reply for fileId" << reply.value("param").toString() << "ext" << reply.value("ext").toString();
    // A reply without an extension is reported as a parse error on the record. Only error 10003
    // passes its redirect address on to the item.
    if (reply.value("ext").toString().isEmpty()) {
        const int fileId = reply.value("param").toString().toInt();
        const QJsonObject code = reply.value("downloadInfo").toObject().value("code").toObject();
        const QString error = code.value("error").toString();
        if (error == QLatin1String("10003"))
            batchParseErrorByFileId(fileId, error.toInt(), code.value("redirect_url").toString());
        else
            batchParseErrorByFileId(fileId, error.toInt());
    }
    download(reply);
}

// Turns a parse reply into a download. A file id of 0 in "param" creates a new record; any other
// id refreshes the live item with that id.
void DownloaderDataManage::download(const QJsonObject& reply) {
    const int fileId = reply.value("param").toString().toInt();
    const QString receivedExt = reply.value("ext").toString();
    // The extension becomes part of a path, so "../x" is refused, as is anything longer than eight
    // characters. An empty one passes, because the media type below can still supply it.
    if (!receivedExt.isEmpty() && !kExtension.match(receivedExt).hasMatch()) {
        // An extension is a file-name ending, never a path.
        qWarning() << "[DownloaderDataManage] refused the extension of a parse reply for fileId" << fileId;
        batchParseErrorByFileId(fileId, 3008);
        return;
    }
    // ext may change to mp3 or mp4 below, so the m3u8 and mpd tests rely on the extension as
    // received.
    QString ext = receivedExt;
    const bool m3u8 = receivedExt.compare("m3u8", Qt::CaseInsensitive) == 0;
    const bool mpd = receivedExt.compare("mpd", Qt::CaseInsensitive) == 0;
    QString saveLocation = reply.value("saveLocation").toString().trimmed();
    if (!saveLocation.isEmpty()) {
        saveLocation = QFileInfo(saveLocation).absoluteFilePath();
        // A refused location does not stop the download: it is cleared and replaced by a fresh
        // path in the downloading folder.
        if (!isInsideSectionFolders(saveLocation)) {
            qWarning() << "[DownloaderDataManage] refused a save location outside the download folders:"
                       << saveLocation;
            saveLocation.clear();
        }
    }
    if (saveLocation.isEmpty())
        saveLocation = newDownloadingPath(receivedExt);
    const QString name = reply.value("name").toString();
    const QString thumbnail = reply.value("thumbnail").toString();
    const QString duration = reply.value("duration").toString();
    const QJsonValue total = reply.value("totalSize");
    const double totalNumber = total.toDouble();
    const int totalSize = (totalNumber == double(qint32(totalNumber))) ? qint32(totalNumber) : 0;
    const QString downloadUrl = reply.value("downloadUrl").isString() ? reply.value("downloadUrl").toString() : QString();
    QString favicon = reply.value("favicon").isString() ? reply.value("favicon").toString().trimmed() : QString();
    if (favicon.isEmpty() && !downloadUrl.isEmpty())
        favicon = favicon_url(downloadUrl);
    const int hideThumbnails = reply.value("hideThumbnails").isDouble() ? reply.value("hideThumbnails").toInt() : 0;
    const QString subtitles = reply.value("subtitles").isNull() ? QString() : reply.value("subtitles").toString().trimmed();
    const bool wantSubtitles = !subtitles.isEmpty();

    QString mediaUrl, metaText, alternative;
    int filetype = 0, quality = 0, hasCc = 0, bit = 0;
    const QJsonObject info = reply.value("downloadInfo").toObject();
    if (!info.isEmpty()) {
        if (info.contains("meta"))
            metaText = QString::fromUtf8(QJsonDocument(info.value("meta").toObject()).toJson(QJsonDocument::Indented));
        // The value is a set of flags: 1 for audio, 2 for video, 4 for an image. 3 means separate
        // video and audio links that belong to one item.
        bit = readInt(info.value("bit"));
        if (bit == 1 && ext.isEmpty())
            ext = "mp3";
        int videoQuality = 0, audioQuality = 0;
        if ((bit & 0x2) && info.value("video").isObject()) {
            const QJsonObject video = info.value("video").toObject();
            mediaUrl = video.value("link").toString();
            videoQuality = video.value("quality").toInt();
            ext = "mp4";
            if (Marlomobileutil* b = Marlomobileutil::Instance())
                alternative = b->getParseUrl(Marlomobileutil::PAGE_VIDEO, downloadUrl, videoQuality);
        }
        // Audio is appended to a video link with ";", the separator that download(LibraryItemPtr)
        // looks for. With bit 3, links V and A and audio quality 128, mediaUrl becomes
        // "V;A&dovrel_quality=128".
        if ((bit & 0x1) && info.value("audio").isObject()) {
            const QJsonObject audio = info.value("audio").toObject();
            audioQuality = audio.value("quality").toInt();
            const QString link = audio.value("link").toString();
            if (!link.isEmpty())
                mediaUrl = (mediaUrl.isEmpty() ? QString() : mediaUrl + ";") + link + "&dovrel_quality=" +
                           QString::number(audioQuality);
        }
        // A picture gets no library record: the function ends here, before records and subtitles
        // are handled.
        if ((bit & 0x4) && info.value("image").isObject()) {
            downloadImage(saveLocation, name, ext, info.value("image").toObject().value("link").toString());
            return;
        }
        // Video is tested first, so a reply with both links counts as a video and takes the
        // video's quality.
        if (bit & 0x2) {
            qDebug() << "[fileType] FILE_DOWNLOADING_VIDEO";
            filetype = LibraryItem::Video;
            quality = videoQuality;
        } else if (bit & 0x1) {
            qDebug() << "[fileType] FILE_DOWNLOADING_MUSIC";
            filetype = LibraryItem::Music;
            quality = audioQuality;
        } else if (bit & 0x4) {
            qDebug() << "[fileType] FILE_DOWNLOADING_PHOTO";
            mediaUrl.clear();
        }
        hasCc = wantSubtitles && (filetype == LibraryItem::Video || filetype == LibraryItem::Music) ? 1 : 0;
    }

    // Subtitles are stored under a file id. A new record has none until it is inserted, so this is
    // set again below.
    int subtitleFileId = fileId;
    if (!mediaUrl.isEmpty()) {
        if (fileId != 0) {
            // Looks in memory only: if the item was removed while the parse ran, the late reply
            // must not bring it back.
            LibraryItemPtr item = getLibraryItemPtr(fileId, true);
            if (!item)
                return;
            item->title = name;
            item->filesize = totalSize;
            item->duration = duration;
            item->download_url = mediaUrl;
            item->snapshot = thumbnail;
            item->favicon = favicon;
            item->quality = quality;
            item->has_cc = hasCc;
            item->show_snapshot = hideThumbnails == 0 ? 1 : 0;
            item->alternative_video_url = alternative;
            item->meta_text = metaText;
            if (m3u8)
                item->filetype |= LibraryItem::M3u8;
            if (mpd)
                item->filetype |= LibraryItem::Mpd;
            updateLibrary(item, 0x6ff);
            // An item paused during the parse keeps its new links but is not started; resuming it
            // will use them.
            if (item->getProgressState() != TavloDownloader::Paused)
                download(item);
        } else {
            if (m3u8)
                filetype |= LibraryItem::M3u8;
            if (mpd)
                filetype |= LibraryItem::M3u8 | LibraryItem::Mpd;
            // An audio-only playlist is recorded as mp3, not under the name of its playlist
            // format.
            if (ext.compare("m3u8", Qt::CaseInsensitive) == 0 && bit == 1)
                ext = "mp3";
            LibraryItem record;
            record.snapshot = thumbnail;
            record.favicon = favicon;
            record.quality = quality;
            record.title = name;
            record.duration = duration;
            record.download_url = mediaUrl;
            record.filetype = filetype;
            record.downloading_path = saveLocation;
            record.has_cc = hasCc;
            record.show_snapshot = hideThumbnails == 0 ? 1 : 0;
            record.filesize = totalSize;
            record.source_url = downloadUrl;
            record.format = ext;
            LibraryItemPtr item = insertLibrary(record);
            subtitleFileId = 0;
            if (item) {
                // Set before download(item), which hands the alternative address to the engine.
                item->alternative_video_url = alternative;
                item->meta_text = metaText;
                download(item);
                subtitleFileId = item->fileId;
            }
        }
    }
    if (!wantSubtitles)
        return;
    // Tested as a bit, since the playlist flags may have been added to filetype. Video gets vtt
    // and music gets lrc.
    if (filetype & LibraryItem::Video) {
        qDebug("[Download Subtitles] %s", qPrintable(loggableUrl(subtitles)));
        SubtitleDownloader::Instance()->download(subtitleFileId, subtitles, newDownloadingPath("vtt"));
    } else if (filetype & LibraryItem::Music) {
        qDebug("[Download LRC] %s", qPrintable(loggableUrl(subtitles)));
        SubtitleDownloader::Instance()->download(subtitleFileId, subtitles, newDownloadingPath("lrc"));
    }
}

// Does the next step an item needs: resume it if it has a callback id, start it if its media link
// is known, or else ask for a parse. After a parse, download(reply) fills in the link and calls
// this again.
void DownloaderDataManage::download(LibraryItemPtr item) {
    if (!item || isBusy(item->getProgressState()))
        return;
    item->setProgressState(TavloDownloader::Waiting);
    Marlomobileutil* b = bridge();
    if (!b)
        return;
    if (item->getCallbackId() >= 0) {
        b->GoonDownload(item->getCallbackId());
        return;
    }
    if (!item->download_url.isEmpty()) {
        // The record's own folder is accepted as well, so an item queued before the record folder
        // changed can still run. A refused path ends as a failed item that listeners are told
        // about.
        if (!isInsideSectionFolders(item->downloading_path, *item)) {
            qWarning() << "[DownloaderDataManage] refused to download to a path outside the download folders:"
                       << item->downloading_path;
            item->setHttpCode(23);  // WRITE ERROR
            item->setProgressState(kFailed);
            emit sUpdateLibraryItem(item);
            return;
        }
        QString target = item->downloading_path;
        // Two joined links need two targets: for x.mp4 the target becomes "x.mp4;x.mp4.mp3". A
        // link containing "&corvanetype=" keeps a single target even when it has a ";" in it.
        if (item->download_url.contains(';') && !item->download_url.contains("&corvanetype="))
            target = target + ";" + target + ".mp3";
        int id;
        if (item->isSubtitles()) {
            id = b->DownloadFile(item->download_url, target, QString(), false, 0, 0);
        } else {
            // Combines format and media type: a plain video gives 2, an m3u8 video 4 + 2 = 6, mpd
            // music 8 + 1 = 9. When both format tests hold, m3u8 wins.
            const int kind = (item->isM3u8() ? 4 : item->isMPD() ? 8 : 0) + (item->isVideo() ? 2 : 1);
            id = b->DownloadFile(item->download_url, target, item->alternative_video_url, true, kind, item->quality);
        }
        item->setDownloadCallbackId(id);
        {
            // From here on the engine's signals for this id find the item.
            QMutexLocker lock(&m_mutex);
            m_downloads.insert(id, item);
        }
        item->setProgressState(TavloDownloader::Waiting);
        emit sUpdateLibraryItem(item);
        emit sInsertLibraryItem(item);
        return;
    }
    // While isParseValid() holds, no further parse is requested.
    if (item->isParseValid()) {
        emit sUpdateLibraryItem(item);
        return;
    }
    downloadBeforeParse(item);
    emit sUpdateLibraryItem(item);
}

// Called when no media link is known yet. The item should be in m_items by the time the reply
// comes, because download(reply) looks for it there.
void DownloaderDataManage::downloadBeforeParse(LibraryItemPtr item) {
    if (!item)
        return;
    Marlomobileutil* b = bridge();
    if (!b)
        return;
    QString suffix, language;
    // Format and language stay empty unless the item has subtitles.
    if (item->has_cc == 1) {
        suffix = DownloaderConfig::Instance()->getSettingSubtitleFormat();
        language = DownloaderConfig::Instance()->getSettingSubtitleLanguage();
    }
    int id;
    // A source_url with a "quality" key past its first character is already a complete batch
    // request and just needs the file id appended. Any other is a page address and goes through
    // ParseUrl(), with 1 for music and 2 for the rest.
    if (item->source_url.indexOf("\"quality") > 0)
        id = b->RequestFromRemoteWwebServer(item->source_url + QString::number(item->fileId));
    else
        id = b->ParseUrl(item->isMusic() ? 1 : 2, item->source_url, item->quality, suffix, language,
                         item->downloading_path, false, QString::number(item->fileId));
    item->resetParseCallbackId(id);
    item->setProgressState(TavloDownloader::Waiting);
    {
        QMutexLocker lock(&m_mutex);
        m_parses.insert(id, item);
    }
    emit sInsertLibraryItem(item);
}

// Live streams cannot be paused. The state is set even without a bridge, and download(reply)
// checks it before starting a freshly parsed item.
void DownloaderDataManage::downloadPause(LibraryItemPtr item) {
    if (!item || item->isLive())
        return;
    item->setProgressState(TavloDownloader::Paused);
    if (Marlomobileutil* b = bridge())
        b->PauseDownload(item->getCallbackId());
    emit sUpdateLibraryItem(item);
}

// Makes a finished download a library entry. An item that is not live gives null; one without a
// file type or already archived comes back unchanged, so a repeated call does no harm to it.
LibraryItemPtr DownloaderDataManage::archiveLibrary(int fileId) {
    LibraryItemPtr item = getLibraryItemPtr(fileId, true);
    if (!item || item->filetype == 0 || item->download_state != 0)
        return item;
    QString storage;
    {
        QMutexLocker lock(&m_mutex);
        QString folder, ext;
        // Read once and kept, so that the folder of the file and the storage_path saved below
        // agree.
        storage = DownloaderStoragePath::storagePath();
        if (item->isMusic()) {
            folder = storage + "/download/audio/";
            ext = "mp3";
        } else {
            folder = storage + "/download/video/";
            // Types are tested in this order: video mp4, subtitles vtt, photo png. Anything else
            // gets no extension.
            ext = item->isVideo() ? "mp4" : item->isSubtitles() ? "vtt" : (item->filetype & LibraryItem::Photo) ? "png" : "";
        }
        item->downloaded_path =
            QDir::cleanPath(QFileInfo(folder + format_path_name_string(item->title) + "." + ext).absoluteFilePath());
        // The duration is read from the downloading path, so this has to happen before the move.
        if (Marlomobileutil* b = Marlomobileutil::Instance())
            item->duration = format_duration_string(b->GetMediaDuration(item->downloading_path));
    }
    const QString from = item->downloading_path;
    moveMediaFileToArchivesDir(item);
    // The move returns no result, so success is read from the disk: the target must exist and the
    // source must be gone. This catches a refused move as well as a failed rename.
    if (!QFileInfo::exists(item->downloaded_path) || QFileInfo::exists(from)) {
        // Not moved: the file stays where it is and the record stays unfinished.
        qWarning() << "[DownloaderDataManage] could not move the finished file of fileId" << fileId;
        // The row is not updated on this path, so the database still lists the download as
        // unfinished.
        item->downloaded_path.clear();
        item->setHttpCode(23);  // WRITE ERROR
        item->setProgressState(kFailed);
        return item;
    }
    // The finished file lies under the record folder of today.
    item->storage_path = storage;
    if (item->title.isEmpty())
        item->title = "unknown";
    // The size on disk replaces the one announced by the server or the parse reply.
    item->filesize = QFileInfo(item->downloaded_path).size();
    item->fixMediaMetaInfo();
    item->setProgressState(TavloDownloader::Idle);
    item->download_state = 1;
    // Saved after all the fields above are final and before the item leaves memory, since later
    // lookups read the row.
    updateLibrary(item, LibraryItem::FieldToUpdate(0x308d | LibraryItem::StoragePath));
    {
        QMutexLocker lock(&m_mutex);
        m_downloads.remove(item->getCallbackId());
        m_parses.remove(item->getParseCallbackId());
        m_items.remove(item->fileId);
    }
    // Subtitle items are archived silently; the two signals are for media.
    if (!item->isSubtitles()) {
        emit sArchivesLibraryItem(item);
        emit sDownloadComplete(item);
    }
    return item;
}

void DownloaderDataManage::moveMediaFileToArchivesDir(LibraryItemPtr item) {
    // The free name must be chosen before the check, so that the path checked is the path used.
    // QFile::rename() does not overwrite an existing file.
    item->downloaded_path = converter::generate_not_duplication_filename(item->downloaded_path);
    // The target has to lie in today's folders, while the source may still lie in the older folder
    // of the record.
    if (!isInsideSectionFolders(item->downloaded_path) || !isInsideSectionFolders(item->downloading_path, *item)) {
        qWarning() << "[DownloaderDataManage] refused a move outside the download folders";
        return;
    }
    check_and_makedir(QFileInfo(item->downloaded_path).absolutePath());
    QFile::rename(item->downloading_path, item->downloaded_path);
    // Needs the final media path, so it has to come after the name has been chosen.
    SubtitleDownloader::Instance()->moveSubtitlesAfterMediaDownloaded(item->fileId, item->downloaded_path);
}

// Adds "(1)", "(2)" and so on until the name is free. The download id is not kept, so later engine
// signals for the picture match no item and are ignored.
void DownloaderDataManage::downloadImage(const QString& folder, const QString& name, const QString& ext,
                                         const QString& url) {
    const QString base = format_path_name_string(name);
    QString target = folder + fit_file_name(base, "." + ext);
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = folder + fit_file_name(base, "(" + QString::number(n) + ")." + ext);
    qDebug("[Download Image] %s \n ------> %s\n", qPrintable(loggableUrl(url)), qPrintable(target));
    if (!isInsideSectionFolders(target)) {
        qWarning() << "[DownloaderDataManage] refused a picture outside the download folders";
        return;
    }
    if (Marlomobileutil* b = bridge())
        b->DownloadFile(url, target, QString(), false, 0, 0);
}

// Database rows lack the live state, so callback ids and progress are copied over from the item in
// memory wherever the download ids differ.
QVector<LibraryItemPtr> DownloaderDataManage::allDownloadingLibrarys() {
    QVector<LibraryItemPtr> rows = m_db->librarysAllDownloadingLibrarys();
    for (const LibraryItemPtr& row : rows) {
        LibraryItemPtr twin = getLibraryItemPtr(row->fileId, true);
        if (twin && twin->getCallbackId() != row->getCallbackId()) {
            row->setDownloadCallbackId(twin->getCallbackId());
            row->setProgressState(twin->getProgressState());
            row->resetParseCallbackId(twin->getParseCallbackId());
        }
    }
    return rows;
}

QVector<LibraryItemPtr> DownloaderDataManage::allDownloadedLibrarys() {
    QVector<LibraryItemPtr> rows = m_db->librarysAllDownloadedLibrarys();
    for (const LibraryItemPtr& row : rows) {
        LibraryItemPtr other = getLibraryItemPtr(row->fileId, false);
        if (other && other->getCallbackId() != row->getCallbackId())
            row->setDownloadCallbackId(other->getCallbackId());
    }
    return rows;
}

LibraryItemPtr DownloaderDataManage::getLibraryItemPtrByDownloadUrl(const QString& url) {
    LibraryItemPtr row = m_db->libraryGetByDownloadUrl(url);
    if (!row)
        return row;
    LibraryItemPtr twin = getLibraryItemPtr(row->fileId, false);
    if (twin && twin->getCallbackId() != row->getCallbackId())
        row->setDownloadCallbackId(twin->getCallbackId());
    return row;
}

// source_url may be a whole batch request; its parameters are stripped to leave the page address.
// An unknown file id gives an empty string.
QString DownloaderDataManage::sourceAddress(int fileId) {
    LibraryItemPtr row = m_db->libraryGetByFileId(fileId);
    return row ? Marlomobileutil::remove_batch_parse_param_in_url(row->source_url) : QString();
}

void DownloaderDataManage::viewSourceLink(int fileId) {
    const QString address = sourceAddress(fileId);
    if (address.isEmpty())
        return;
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    // openUrl() passes an address to whatever program handles its scheme, so a file: address, for
    // example, must not get that far. Only http and https with a host are opened.
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
        qWarning() << "[DownloaderDataManage] not opening a source link that is no web address";
        return;
    }
    QDesktopServices::openUrl(url);
}

void DownloaderDataManage::copySourceLink(int fileId) {
    const QString address = sourceAddress(fileId);
    if (!address.isEmpty())
        clipboard_set_text(address);
}

// Marks an item as failed after a parse. Both HTTP statuses and the error numbers of a reply end
// up in the same HTTP code field.
void DownloaderDataManage::batchParseError(int fileId, int httpCode) {
    LibraryItemPtr item = getLibraryItemPtr(fileId, false);
    if (!item)
        return;
    item->resetParseCallbackId(-1);
    item->setHttpCode(httpCode);
    item->setProgressState(kFailed);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::batchParseErrorByFileId(int fileId, int code) { batchParseError(fileId, code); }

void DownloaderDataManage::batchParseErrorByFileId(int fileId, int code, const QString& redirectUrl) {
    LibraryItemPtr item = getLibraryItemPtr(fileId, false);
    if (!item)
        return;
    // Set before batchParseError() emits the update, so that listeners see a live item's address
    // and error together.
    item->redirect_url = redirectUrl;
    batchParseError(fileId, code);
}

// An item already stored under the same file id is replaced.
void DownloaderDataManage::saveDownloadingLibraryItem(LibraryItemPtr item) {
    if (!item)
        return;
    QMutexLocker lock(&m_mutex);
    m_items.insert(item->fileId, item);
}

void DownloaderDataManage::saveParseItemInfo(int parseId, LibraryItemPtr item) {
    QMutexLocker lock(&m_mutex);
    m_parses.insert(parseId, item);
}

void DownloaderDataManage::removeParseItemInfo(int parseId) {
    QMutexLocker lock(&m_mutex);
    auto it = m_parses.find(parseId);
    if (it == m_parses.end())
        return;
    // The item has to forget the id too, or removeLibrary() could later cancel a parse that has
    // ended. An unknown id changes nothing.
    if (it.value())
        it.value()->resetParseCallbackId(-1);
    m_parses.erase(it);
}

// Looks at parses and downloads alike and stops at the first item in one of the listed states. The
// states are plain numbers here, so a new active state has to be added by hand.
bool DownloaderDataManage::isFilesDownloading() {
    QMutexLocker lock(&m_mutex);
    for (const auto* map : {&m_parses, &m_downloads}) {
        for (const LibraryItemPtr& item : *map) {
            const int s = item->getProgressState();
            if (s == 1 || s == 8 || s == 16 || s == 32 || s == 1024 || s == 4096)
                return true;
        }
    }
    return false;
}

// While the timer is stopped, records whose files have disappeared stay in the library.
void DownloaderDataManage::stopCleanDeletedFilesTimer() { m_cleanTimer.stop(); }
void DownloaderDataManage::startCleanDeletedFilesTimer() { m_cleanTimer.start(); }

// Runs once a second while the timer is active. The loop walks a list of its own, so
// removeLibrary() may change the maps and the database meanwhile; it also removes the subtitles of
// the lost file.
void DownloaderDataManage::cleanAllDeletedFiles() {
    for (const LibraryItemPtr& item : allDownloadedLibrarys()) {
        if (!item->fileExists())
            removeLibrary(item->fileId, true);
    }
}
