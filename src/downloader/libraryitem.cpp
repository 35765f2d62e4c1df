/*
 * Answers questions about one library record from its stored columns and run-time counters: its
 * kind and state, its progress, and the size, speed and error texts to show. The setters store
 * reported figures, and the getters work out their answer on each call. Two methods run ffprobe on
 * downloaded_path and make the caller wait for it.
 */
#include "libraryitem.h"

#include <QDate>
#include <QDebug>

#include "downloaderdatamanage.h"
#include "ffprobe.h"
#include "marlo_file_utils.h"
#include "marlo_text_utils.h"
#include "network_error_code.h"

namespace {
const int kProbeLimitMs = 3000;

QString sizeText(qint64 size) { return format_size_string(size, false); }

// Pads to two characters, so 7 gives 07; a longer number such as 123 stays whole.
QString twoDigits(qint64 n) { return QString::number(n).rightJustified(2, '0'); }
}  // namespace

LibraryItem::LibraryItem() : createtm(QDate::currentDate().toString("yyyy/MM/dd")) {}

bool LibraryItem::isNewFile() const { return display_state == 1; }

void LibraryItem::setNotNewFile() {
    display_state = 0;
    // The manager gets a new copy, not this object, and the mask limits the update to one column.
    DownloaderDataManage::instance()->updateLibrary(LibraryItemPtr::create(*this), LibraryItem::DisplayState);
}

bool LibraryItem::isMusic() const { return filetype & Music; }
bool LibraryItem::isVideo() const { return filetype & Video; }
bool LibraryItem::isSubtitles() const { return filetype & Subtitles; }
bool LibraryItem::isM3u8() const { return filetype & M3u8; }
bool LibraryItem::isMPD() const { return filetype & Mpd; }
bool LibraryItem::isDownloading() const { return download_state == 0; }
bool LibraryItem::isDownloadingMusic() const { return isDownloading() && isMusic(); }
bool LibraryItem::isDownloadingVideo() const { return isDownloading() && isVideo(); }
bool LibraryItem::isDownloadingSubtitles() const { return isDownloading() && isSubtitles(); }

TavloDownloader::ProgressState LibraryItem::getProgressState() const {
    return TavloDownloader::ProgressState(m_progressState);
}
void LibraryItem::setProgressState(int state) { m_progressState = state; }

bool LibraryItem::notAutoRetryParse() const { return !m_autoRetryParsed; }
void LibraryItem::setAutoRetryParsed() { m_autoRetryParsed = true; }
void LibraryItem::resetParseCallbackId(int id) { m_parseId = id; }
int LibraryItem::getParseCallbackId() const { return m_parseId; }
bool LibraryItem::isParseValid() const { return m_parseId != -1; }
void LibraryItem::setDownloadCallbackId(int id) { m_downloadId = id; }
int LibraryItem::getCallbackId() const { return m_downloadId; }
void LibraryItem::setHttpCode(int code) { m_httpCode = code; }
int LibraryItem::getHttpCode() const { return m_httpCode; }
bool LibraryItem::isOk() const { return m_httpCode == 200 || m_httpCode == 206; }
void LibraryItem::setLive(bool live) { m_live = live; }
bool LibraryItem::isLive() const { return m_live; }
void LibraryItem::setDownloadSpeed(int speed) { m_downloadSpeed = speed; }
int LibraryItem::getDownloadSpeed() const { return m_downloadSpeed; }
void LibraryItem::setDownloadedSize(qint64 size) { m_downloadedSize = size; }

void LibraryItem::setDownloadedTotalSize(qint64 size) {
    // The total only grows, so a smaller or zero figure that comes later can't lower it.
    m_downloadedTotalSize = qMax(m_downloadedTotalSize, size);
}
qint64 LibraryItem::getDownloadedTotalSize() const { return m_downloadedTotalSize; }

void LibraryItem::setThreadNumber(int bits) { m_threadBits = bits; }
int LibraryItem::getThreadNumber() const {
    return ((m_threadBits & 1) ? 1 : 0) + ((m_threadBits & 2) ? 1 : 0) + ((m_threadBits & 4) ? 1 : 0);
}

void LibraryItem::setConvertProgress(int percent) { m_convertProgress = percent; }
int LibraryItem::getConvertProgress() const { return m_convertProgress; }

void LibraryItem::setThreadBlockAndDownloadSize(int index, qint64 block, qint64 downloaded) {
    qDebug("[Download thread]Id: %d,Block: %lld,Downloaded: %lld", index, static_cast<long long>(block),
           static_cast<long long>(downloaded));
    // An index outside 0 to 63 is logged above but not stored, which keeps the write inside the
    // array.
    if (index < 0 || index >= kThreadCount)
        return;
    ThreadSlot& slot = m_threads[index];
    // The first report turns a free slot active, and from then on activeThreadSum counts it.
    if (slot.state == 0)
        slot.state = 1;
    slot.blockSize = block;
    slot.downloaded = downloaded;
}

qint64 LibraryItem::activeThreadSum() const {
    qint64 sum = 0;
    for (const ThreadSlot& slot : m_threads) {
        if (slot.state == 1)
            sum += slot.downloaded;
    }
    return sum;
}

// Takes whichever figure is further along: with 500 stored and active slots of 300 and 400 bytes,
// the result is 700.
qint64 LibraryItem::getDownloadedSize() const { return qMax(m_downloadedSize, activeThreadSum()); }

QString LibraryItem::getFormatFileSize() const {
    // In these states no running count is shown, so the file size stands alone.
    if (m_progressState == TavloDownloader::ConvertingMusic || m_progressState == TavloDownloader::MergingVideo ||
        download_state != 0)
        return sizeText(filesize);
    // A live stream has no known end: its size stands on both sides.
    if (m_live)
        return sizeText(filesize) + "/" + sizeText(filesize);
    return sizeText(getDownloadedSize()) + "/" + sizeText(filesize);
}

QString LibraryItem::getDownloadSpeedString() const { return sizeText(m_downloadSpeed) + "/s"; }

QString LibraryItem::getDownloadingInfo() const {
    // The speed shows only while the last code is 200 or 206; otherwise the code takes its place.
    if (isOk())
        return getDownloadSpeedString();
    return QString("Error Code: %1").arg(m_httpCode);
}

QString LibraryItem::getDownloadErrorString() const {
    if (isOk())
        return QStringLiteral("success");
    return QString("Error Code(%1): %2").arg(m_httpCode).arg(getNetworkErrorCodeMessage(m_httpCode));
}

int LibraryItem::getDownloadProgress() const {
    if (m_convertProgress >= 0)
        return m_convertProgress;
    // A zero total returns here, so the division below never has a zero divisor, even when
    // filesize is unknown.
    if (m_downloadedSize == 0 || m_downloadedTotalSize == 0)
        return 0;
    // The file size is preferred as the whole. With filesize 0, a total of 2000 and 500 bytes
    // downloaded, the result is 25.
    const double whole = filesize > 0 ? double(filesize) : double(m_downloadedTotalSize);
    return int(m_downloadedSize * 100.0 / whole);
}

int LibraryItem::getIndexThreadDownloadProgress(int index) const {
    if (m_downloadId < 0 || index < 0 || index >= kThreadCount || m_threads[index].state != 1)
        return 0;
    const ThreadSlot& slot = m_threads[index];
    // A block size of zero gives 0 instead of a division by zero; 300 of 1200 bytes gives 25.
    const int percent = slot.blockSize == 0 ? 0 : int(slot.downloaded * 100.0 / slot.blockSize);
    qDebug("thread: %d, progress: %d", index, percent);
    return percent;
}

bool LibraryItem::fileExists() const { return file_exists(downloaded_path); }

bool LibraryItem::isValidMediaFile() const {
    FFProbe probe;
    // A probe that can't start, runs out of time or exits with an error proves nothing, so the
    // file counts as valid. Only a completed probe can reject it.
    if (!probe.run(downloaded_path, kProbeLimitMs))
        return true;
    return probe.isValidMedia();
}

void LibraryItem::fixMediaMetaInfo() {
    FFProbe probe;
    // Without a completed probe, the stored quality and duration stay as they are.
    if (!probe.run(downloaded_path, kProbeLimitMs))
        return;
    // A file with no picture height, such as plain audio, keeps its quality.
    if (probe.videoHeight() > 0)
        quality = probe.videoHeight();
    // Fractions of a second are cut off. 3725.9 becomes 3725 and gives 01:02:05, while 125 has no
    // full hour and gives 02:05.
    const qint64 s = qint64(probe.mediaDuration());
    const qint64 h = s / 3600;
    const qint64 m = (s / 60) % 60;
    if (h > 0)
        duration = QString("%1:%2:%3").arg(twoDigits(h), twoDigits(m), twoDigits(s % 60));
    else
        duration = QString("%1:%2").arg(twoDigits(m), twoDigits(s % 60));
}
