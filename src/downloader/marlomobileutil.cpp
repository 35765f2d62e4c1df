/*
 * Connects the engine's C interface with Qt. Wrapper methods turn QString arguments into byte
 * texts and call the engine; plain callback functions pass its reports to the one bridge object,
 * which emits them as signals. Page parses and searches are filed under the engine's id, so that
 * an answer can be matched with the page that asked. Calls that may need cookies first give
 * CookiesManage their parameters as one text, from which onToMarloMobileOpearate can make the same
 * call again. Download ids are also passed to HightSpeedManage as downloads start, pause, resume
 * and end.
 */
#include "marlomobileutil.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <cstring>

#include "cookiesmanage.h"
#include "hightspeedmanage.h"
#include "mmu_engine.h"

namespace {
// Set by the constructor and cleared by the destructor. While it is null, the callbacks drop their
// reports.
Marlomobileutil* s_bridge = nullptr;
// Both counters are raised under m_counterMutex before use, so the first id given out is 1.
int s_searchCounter = 0;
int s_timeCounter = 0;
const char* const kQualityTag = "&dovrel_quality=";

// Copies the bytes, so the engine's text need not outlive the callback. A null pointer becomes a
// null QString.
QString fromEngine(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// Texts live only for the call: each argument is held here until it returns.
struct Utf8 {
    explicit Utf8(const QString& s) : bytes(s.toUtf8()) {}
    operator const char*() const { return bytes.constData(); }
    QByteArray bytes;
};
// Works like Utf8 but uses the system's 8-bit encoding. The two aren't interchangeable: where the
// encodings differ, non-ASCII text would reach the engine garbled.
struct Local8 {
    explicit Local8(const QString& s) : bytes(s.toLocal8Bit()) {}
    operator const char*() const { return bytes.constData(); }
    QByteArray bytes;
};

// This and the functions below are the engine's entry points. They hold no state and only forward
// to the bridge, on whatever thread the engine calls them.
void sDownloadingCallback(int id, int threadIdx, long long total, long long block, long long downloaded, int speed) {
    if (s_bridge)
        s_bridge->onDownloading(id, threadIdx, total, block, downloaded, speed);
}
void sDownloadBeginCallback(int id, int code, long long total) {
    if (s_bridge)
        s_bridge->onDownloadBegin(id, code, total);
}
void sDownloadDoneCallback(int id, int threadIdx) {
    if (s_bridge)
        s_bridge->onDownloadDone(id, threadIdx);
}
void sDownloadOperateStateCallback(int id, int state) {
    if (s_bridge)
        s_bridge->onDownloadOperateState(id, state);
}
void sParseUtubedlUrlCallback(int id, int code, const char* reply) {
    if (s_bridge)
        s_bridge->onParseUtubedlUrl(id, code, fromEngine(reply));
}
void sRequestFromRemoteWwebServerCallback(int id, int code, const char* reply) {
    if (s_bridge)
        s_bridge->onRequestFromRemoteWwebServer(id, code, fromEngine(reply));
}
void sSearchResultCallback(int id, int code, const char* reply) {
    if (s_bridge)
        s_bridge->onSearchResultCallback(id, code, fromEngine(reply));
}
void sAssociateCallback(int id, const char* reply) {
    if (s_bridge)
        s_bridge->onAssociateCallback(id, fromEngine(reply));
}
void sAssociateHistoryCallback(int id, const char* reply) {
    if (s_bridge)
        s_bridge->onAssociateHistoryCallback(id, fromEngine(reply));
}
void sPerformRemoteUrlCallback(int id, int code, const char* reply) {
    if (s_bridge)
        s_bridge->onPerformRemoteUrl(id, code, fromEngine(reply));
}
void sConvertProgressCallback(int id, int fileType, int progress) {
    if (s_bridge)
        s_bridge->onConvertProgressCallback(id, fileType, progress);
}
void sConvertSubtitleToLyricsCallback(int id, const char* file) {
    if (s_bridge)
        s_bridge->onConvertSubtitleToLyricsCallback(id, fromEngine(file));
}
void sConvertVideoToMp3Callback(int id, const char* file) {
    if (s_bridge)
        s_bridge->onConvertVideoToMp3Callback(id, fromEngine(file));
}
void sSitesLoginUrlInfoCallback(const char* json) {
    if (s_bridge)
        s_bridge->onSitesLoginUrlInfoCallback(fromEngine(json));
}
}  // namespace

Marlomobileutil::Marlomobileutil(QObject* parent) : QObject(parent) {
    // Set before the callbacks exist, so every callback finds the bridge.
    s_bridge = this;
    loadLibrary();
    // Built here, on the main thread: the engine threads may reach it first.
    HightSpeedManage::Instance();
    CookiesManage* cookies = CookiesManage::Instance();
    // Brings requests from CookiesManage into onToMarloMobileOpearate, which rebuilds an engine
    // call from the parameter text.
    connect(cookies, &CookiesManage::toMarloMobileOpearate, this,
            [this](QString webUrl, QString c, CookiesManage::MarlomobileOperate op, QString param) {
                onToMarloMobileOpearate(webUrl, c, int(op), param);
            });
    // Login address data from the engine reaches CookiesManage through the bridge's own signal.
    connect(this, &Marlomobileutil::sSitesLoginUrlInfo, cookies, &CookiesManage::onSitesLoginUrlInfo);
}

Marlomobileutil::~Marlomobileutil() {
    // Only the bridge that is currently registered clears the pointer; a later one would have
    // replaced it.
    if (s_bridge == this)
        s_bridge = nullptr;
}

// Null before the bridge is built and after it is gone. HightSpeedManage's constructor connects
// through this pointer, so the bridge must set it before creating that object.
Marlomobileutil* Marlomobileutil::Instance() { return s_bridge; }

// Registers one function for each kind of report. A new kind needs its setter call here, or its
// reports never reach the bridge.
void Marlomobileutil::loadLibrary() {
    setDownloadingCallback(sDownloadingCallback);
    setDownloadBeginCallback(sDownloadBeginCallback);
    setDownloadDoneCallback(sDownloadDoneCallback);
    setDownloadOperateStateCallback(sDownloadOperateStateCallback);
    setParseUtubedlUrlCallback(sParseUtubedlUrlCallback);
    setRequestFromRemoteWwebServerCallback(sRequestFromRemoteWwebServerCallback);
    setSearchResultCallback(sSearchResultCallback);
    setAssociateCallback(sAssociateCallback);
    setAssociateHistoryCallback(sAssociateHistoryCallback);
    setPerformRemoteUrlCallback(sPerformRemoteUrlCallback);
    setConvertProgressCallback(sConvertProgressCallback);
    setConvertSubtitleToLyricsCallback(sConvertSubtitleToLyricsCallback);
    setConvertVideoToMp3Callback(sConvertVideoToMp3Callback);
    setSitesLoginUrlInfoCallback(sSitesLoginUrlInfoCallback);
}

QString Marlomobileutil::stripQualityTag(const QString& url) {
    // Cuts at the last tag: "a?b=1&dovrel_quality=720" becomes "a?b=1". A text that starts with
    // the tag stays whole, because the position must be above 0.
    const int at = url.lastIndexOf(QLatin1String(kQualityTag));
    return at > 0 ? url.left(at) : url;
}

int Marlomobileutil::threadBits(int threadIdx) {
    // Index 3 gives 8. Indexes below 1 or above 31 have no bit and give 0, which also keeps the
    // shift within the width of the type.
    return threadIdx >= 1 && threadIdx <= 31 ? int(1u << threadIdx) : 0;
}

void Marlomobileutil::splitBeginCode(int code, int& httpCode, bool& isHttpLive) {
    // Codes from 10001 up carry the live mark on top of the HTTP code: 10200 means live with code
    // 200, while 404 stays 404 and is not live.
    isHttpLive = code >= 10001;
    httpCode = isHttpLive ? code % 10000 : code;
}

int Marlomobileutil::DownloadFile(const QString& url, const QString& savePath, const QString& backupUrls, bool flag,
                                  int kind, int quality) {
    // The limit applies to encoded bytes, not characters, since one character can take several
    // bytes. A path of exactly kSavePathBuffer bytes is refused too, because the closing zero
    // needs the last place.
    const QByteArray path = savePath.toLocal8Bit();
    if (path.size() >= kSavePathBuffer) {
        // Cutting it would write somewhere else: refuse instead.
        qWarning() << "DownloadFile refused: the save path has" << path.size() << "bytes, the engine takes at most"
                   << kSavePathBuffer - 1;
        return -1;
    }
    char buffer[kSavePathBuffer];
    // memcpy below copies only the path bytes, so this fill supplies the closing zero.
    memset(buffer, 0, sizeof buffer);
    memcpy(buffer, path.constData(), size_t(path.size()));
    const int id = downloadFile(Local8(stripQualityTag(url)), buffer, flag, kind, quality, Local8(backupUrls));
    // Kind 0, kinds with the kNoHighSpeed bit and these three file endings are not filed for
    // high-speed mode.
    const bool plainFile = kind == 0 || (kind & kNoHighSpeed) || savePath.endsWith(".exe") ||
                           savePath.endsWith(".dmg") || savePath.endsWith(".json");
    if (!plainFile)
        HightSpeedManage::Instance()->insertDownloadId(id);
    return id;
}

void Marlomobileutil::PauseDownload(int id) {
    pauseDownload(id);
    // Once the id is withdrawn, a change of the high-speed mode no longer touches the paused
    // download.
    HightSpeedManage::Instance()->eraseDownloadId(id);
}

void Marlomobileutil::GoonDownload(int id) {
    goonDownload(id);
    // Pausing removed the id, so it is filed afresh and its next progress report can switch the
    // mode again.
    HightSpeedManage::Instance()->insertDownloadId(id);
}

void Marlomobileutil::CancelDownoad(int id) {
    cancelDownoad(id);
    HightSpeedManage::Instance()->eraseDownloadId(id);
}

void Marlomobileutil::StopDownload(int id) { stopDownload(id); }
void Marlomobileutil::SetHightSpeedDownload(int id, bool on) { setHightSpeedDownload(id, on); }
void Marlomobileutil::SetDownloadTask(int n) { setDownloadTask(n); }

int Marlomobileutil::ParseUrl(int fileType, const QString& url, int quality, const QString& subtitleSuffix,
                              const QString& subtitleLanguage, const QString& savePath, bool flag,
                              const QString& fileIdText) {
    // Seven fields whose order is a contract: the OP_PARSE branch of onToMarloMobileOpearate reads
    // them by position and ignores a text with any other count.
    QString param;
    CookiesManage::serail(fileType, param);
    CookiesManage::serail(quality, param);
    CookiesManage::serialStr(subtitleSuffix, param);
    CookiesManage::serialStr(subtitleLanguage, param);
    CookiesManage::serialStr(savePath, param);
    CookiesManage::serail(flag ? 1 : 0, param);
    CookiesManage::serialStr(fileIdText, param);
    QString cookies;
    CookiesManage::Instance()->checkCookies(url, cookies, param, CookiesManage::OP_PARSE);
    return parseUrl(fileType, Utf8(url), quality, Utf8(subtitleSuffix), Utf8(subtitleLanguage), Utf8(savePath),
                    Utf8(cookies), flag, Utf8(fileIdText));
}

int Marlomobileutil::RequestFromRemoteWwebServer(const QString& text) {
    QString cookies;
    CookiesManage::Instance()->checkCookies(text, cookies, text, CookiesManage::OP_PARSE);
    return requestFromRemoteWwebServer(Utf8(text), Utf8(cookies));
}

// The caller must hold m_parseMutex. An entry already filed under the same id is replaced.
void Marlomobileutil::fileParse(int parseId, int page, int downloadIdx, const QString& url) {
    auto info = QSharedPointer<SingleParseInfo>::create();
    info->page = page;
    info->downloadIdx = downloadIdx;
    info->parseId = parseId;
    info->url = url;
    m_parses.insert(parseId, info);
}

int Marlomobileutil::ParseUtubedlUrl(const QString& url, int page, int downloadIdx, bool flag) {
    // Page first, then download index, as the page parse branch of onToMarloMobileOpearate
    // expects.
    QString param;
    CookiesManage::serail(page, param);
    CookiesManage::serail(downloadIdx, param);
    QString cookies;
    CookiesManage::Instance()->checkCookies(url, cookies, param,
                                            flag ? CookiesManage::OP_PAGE_PARSE_LIST : CookiesManage::OP_PAGE_PARSE);
    // Held across the call: an early answer waits until the request is filed.
    QMutexLocker lock(&m_parseMutex);
    const int id = parseUtubedlUrl(Utf8(url), Utf8(cookies));
    fileParse(id, page, downloadIdx, url);
    return id;
}

// The caller must hold m_searchMutex. Both maps point to one shared object, so searching again for
// a page overwrites its searchId. If page 5 was filed under engine id 11 and then under 12, the
// answer for 11 is dropped and the one for 12 is delivered.
void Marlomobileutil::fileSearch(int searchId, int pageId, int datetime, int searchSiteType) {
    QSharedPointer<SinglePageInfo> info = m_searchesByPageId.value(pageId);
    if (!info) {
        info = QSharedPointer<SinglePageInfo>::create();
        m_searchesByPageId.insert(pageId, info);
    }
    info->pageId = pageId;
    info->datetime = datetime;
    info->searchId = searchId;
    info->searchSiteType = searchSiteType;
    m_searchesByEngineId.insert(searchId, info);
}

int Marlomobileutil::Search(const QString& url, int searchSiteType, int datetime) {
    qDebug("search url: %s", url.toUtf8().constData());
    int pageId;
    {
        // This lock covers only the counter, so it is free again before the cookie check and the
        // engine call.
        QMutexLocker lock(&m_counterMutex);
        pageId = ++s_searchCounter;
    }
    // Page id, time and site type, in the order the OP_SEARCH branch reads them.
    QString param;
    CookiesManage::serail(pageId, param);
    CookiesManage::serail(datetime, param);
    CookiesManage::serail(searchSiteType, param);
    QString cookies;
    // Only addresses that end with this mark, in either spelling, go through the cookie check.
    // Others are searched with the cookies text still empty.
    if (url.endsWith("&CorvaneSearch = 1") || url.endsWith("&CorvaneSearch=1"))
        CookiesManage::Instance()->checkCookies(url, cookies, param, CookiesManage::OP_SEARCH);
    else
        qDebug() << "[Cookies check failed]" << cookies;
    // Held until the search is filed, because onSearchResultCallback drops an answer whose id it
    // can't find.
    QMutexLocker lock(&m_searchMutex);
    const int id = search(Utf8(url), Utf8(cookies));
    fileSearch(id, pageId, datetime, searchSiteType);
    // Callers get the page id, not the engine's id. sSearchResult reports the same number, and it
    // stays the same when the search is repeated.
    return pageId;
}

int Marlomobileutil::newSearchIndexId() {
    QMutexLocker lock(&m_counterMutex);
    // Uses the same counter as Search, so an id reserved here can't equal one that Search gives
    // out.
    return ++s_searchCounter;
}

int Marlomobileutil::newTimeIndexId() {
    QMutexLocker lock(&m_counterMutex);
    return ++s_timeCounter;
}

QString Marlomobileutil::getParseUrl(int pageType, const QString& url, int quality) {
    QMutexLocker lock(&m_urlMutex);
    // The key is the exact address text that was parsed. An unknown address or quality gives an
    // empty string.
    const QSharedPointer<UrlParseInfo> info = m_urlParses.value(url);
    if (!info)
        return QString();
    if (pageType == PAGE_AUDIO) {
        // Quality 0 asks for no particular one and takes the first audio entry, if there is one.
        if (quality == 0)
            return info->audio.isEmpty() ? QString() : info->audio.first();
        return info->audio.value(quality);
    }
    return info->video.value(quality);
}

int Marlomobileutil::GetMediaDuration(const QString& path) { return getMediaDuration(Local8(path)); }
bool Marlomobileutil::IsSearchlistUrl(const QString& url) { return isSearchlistUrl(Utf8(url)); }
bool Marlomobileutil::IsLoginCookiesTagMatched(const QString& siteKey, const QString& cookieName) {
    return isLoginCookiesTagMatched(Local8(siteKey), Local8(cookieName));
}
void Marlomobileutil::CheckUpdateYoutbueDl(const QString& text) { checkUpdateYoutbueDl(Local8(text)); }
void Marlomobileutil::SetProxyServer(const QString& server, const QString& credentials) {
    setProxyServer(Local8(server), Local8(credentials));
}
void Marlomobileutil::Unzipfile(const QString& path) { unzipfile(Local8(path)); }
void Marlomobileutil::TerminationAll() { terminationAll(); }
int Marlomobileutil::Associate(const QString& text) { return associate(Utf8(text)); }
void Marlomobileutil::AssociateHistory() { associateHistory(); }
void Marlomobileutil::SaveAssociateHistory(const QString& text) { saveAssociateHistory(Utf8(text)); }
void Marlomobileutil::EraseAssociateHistory(const QString& text) { eraseAssociateHistory(Utf8(text)); }

QString Marlomobileutil::RsaEncrypt(const QString& text) {
    char out[MMU_RSA_BUFFER] = {};
    rsaEncrypt(Utf8(text), out);
    // Ends the text inside the buffer even if the engine filled it completely; otherwise fromUtf8
    // could read past the end.
    out[MMU_RSA_BUFFER - 1] = '\0';
    return QString::fromUtf8(out);
}

QString Marlomobileutil::RsaDecrypt(const QString& text) {
    char out[MMU_RSA_BUFFER] = {};
    rsaDecrypt(Utf8(text), out);
    out[MMU_RSA_BUFFER - 1] = '\0';
    return QString::fromUtf8(out);
}

int Marlomobileutil::PerformRemoteUrl(const QString& url, const QString& text, bool flag) {
    return performRemoteUrl(Utf8(url), Utf8(text), flag);
}
bool Marlomobileutil::IsSearchMixedUlr(const QString& url) { return isSearchMixedUlr(Utf8(url)); }
bool Marlomobileutil::IsUrlInSupportedSites(const QString& url) { return isUrlInSupportedSites(Utf8(url)); }
int Marlomobileutil::ConvertSubtitleToLyrics(const QString& path) { return convertSubtitleToLyrics(Local8(path)); }
// The engine takes b before the path and a after it.
int Marlomobileutil::ConvertVideoToMp3(const QString& path, int a, int b) { return convertVideoToMp3(b, Local8(path), a); }
int Marlomobileutil::SetMediaMetadatas(const QString& a, const QString& b) { return setMediaMetadatas(Utf8(a), Utf8(b)); }

QString Marlomobileutil::make_batch_parse_param_for_url(const QString& url, const QString& quality,
                                                        const QString& type, const QString& subtitleLanguage) {
    // Fields are joined by quote marks and asterisks: quality 720, type 2 and language en give the
    // address followed by "quality*720"type*2"subtitleLan*en"param*. A well-formed URL has no bare
    // quote mark, so the added part can be found again.
    return url + "\"quality*" + quality + "\"type*" + type + "\"subtitleLan*" + subtitleLanguage + "\"param*";
}

QString Marlomobileutil::remove_batch_parse_param_in_url(const QString& url) {
    // Cuts at the first quality field, which removes everything that
    // make_batch_parse_param_for_url added. An address without it comes back unchanged.
    const int at = url.indexOf(QLatin1String("\"quality"));
    return at < 0 ? url : url.left(at);
}

void Marlomobileutil::onDownloading(int id, int threadIdx, qint64 total, qint64 block, qint64 downloaded, int speed) {
    qDebug().nospace() << "onDownloading threadIdx: " << threadIdx << ", totoalSize:" << total
                       << ", threadBlocksize:" << block << ", downloadedSize:" << downloaded
                       << ",downloadSpeed:" << speed;
    // Sends the index both as a bit and as a number. HightSpeedManage listens to this signal too
    // and uses it to switch a download on its first report.
    emit sDownloading(id, threadBits(threadIdx), threadIdx, total, block, downloaded, speed);
}

void Marlomobileutil::onDownloadBegin(int id, int code, qint64 total) {
    int httpCode;
    bool live;
    splitBeginCode(code, httpCode, live);
    emit sDownloadBegin(id, httpCode, total, live);
    // A download that begins with another code is withdrawn, so its progress reports no longer
    // switch the mode.
    if (httpCode != 200)
        HightSpeedManage::Instance()->eraseDownloadId(id);
}

void Marlomobileutil::onDownloadDone(int id, int threadIdx) {
    emit sDownloadDone(id, threadIdx);
    // Only the report with index -1 withdraws the id; the end of a single numbered thread leaves
    // it filed.
    if (threadIdx == -1)
        HightSpeedManage::Instance()->eraseDownloadId(id);
}

void Marlomobileutil::onDownloadOperateState(int id, int state) { emit sDownloadOperateState(id, state); }

void Marlomobileutil::onParseUtubedlUrl(int id, int code, const QString& response) {
    SingleParseInfo info;
    {
        QMutexLocker lock(&m_parseMutex);
        // An unknown id, or a second answer for the same one, ends here without a signal.
        const QSharedPointer<SingleParseInfo> filed = m_parses.value(id);
        if (!filed || filed->parseId != id)
            return;
        // Copied out before the shared record is reset, since the signal still needs the page,
        // index and address.
        info = *filed;
        *filed = SingleParseInfo();
        m_parses.remove(id);
    }
    // Emitted after the lock is released, so a directly connected slot can start another parse
    // without meeting a held mutex.
    emit sParseUtubedlUrl(id, code, response, info.page, info.downloadIdx);
    // The addresses become available to getParseUrl only from here on, after the signal.
    pushUrlParseInfo(info.url, response);
}

void Marlomobileutil::pushUrlParseInfo(const QString& url, const QString& response) {
    const QJsonObject top = QJsonDocument::fromJson(response.toUtf8()).object();
    // Only the error text "0000" counts as success. A reply that isn't valid JSON gives an empty
    // object and stops here too, so an earlier entry for the address is kept.
    if (top.value("code").toObject().value("error").toString() != QLatin1String("0000"))
        return;
    auto info = QSharedPointer<UrlParseInfo>::create();
    info->created = QDateTime::currentMSecsSinceEpoch();
    for (const QJsonValue& v : top.value("data").toObject().value("videos").toArray()) {
        const QJsonObject video = v.toObject();
        const QString note = video.value("formatNote").toString();
        // Drops the last character, so "720p" becomes 720. An empty note, or one that still isn't
        // a number, gives 0.
        const int quality = note.left(note.size() - 1).toInt();
        for (const QJsonValue& s : video.value("standby_items").toArray()) {
            const QString address = s.toObject().value("url").toString();
            // The lookup creates an empty entry on first use. Addresses of equal quality, even
            // from different videos, are joined as "a;b".
            QString& joined = info->video[quality];
            joined = joined.isEmpty() ? address : joined + ";" + address;
        }
    }
    // Taken only now, so readers don't wait while the JSON is parsed. A new result replaces the
    // earlier one for the address.
    QMutexLocker lock(&m_urlMutex);
    m_urlParses.insert(url, info);
}

void Marlomobileutil::onRequestFromRemoteWwebServer(int id, int code, const QString& response) {
    emit sRequestFromRemoteWwebServer(id, code, response);
}

void Marlomobileutil::onSearchResultCallback(int id, int code, const QString& response) {
    SinglePageInfo info;
    {
        QMutexLocker lock(&m_searchMutex);
        const QSharedPointer<SinglePageInfo> filed = m_searchesByEngineId.value(id);
        // The second test catches an older search for the same page: the shared record already
        // holds the newer engine id.
        if (!filed || filed->searchId != id)
            return;
        info = *filed;
        // The record stays in the page id map with its values blanked; fileSearch fills it again
        // if the page is searched once more.
        filed->pageId = filed->datetime = filed->searchSiteType = -1;
        m_searchesByEngineId.remove(id);
    }
    // Reports the page id that the caller knows, after the lock is released.
    emit sSearchResult(info.pageId, info.datetime, info.searchSiteType, code, response);
}

void Marlomobileutil::onAssociateCallback(int id, const QString& json) {
    qDebug().noquote() << json;
    emit sAssociate(id, json);
}

void Marlomobileutil::onAssociateHistoryCallback(int id, const QString& json) {
    qDebug().noquote() << json;
    emit sAssociateHistory(id, json);
}

void Marlomobileutil::onPerformRemoteUrl(int id, int code, const QString& response) {
    emit sPerformRemoteUrl(id, code, response);
}

void Marlomobileutil::onConvertProgressCallback(int id, int filetype, int progress) {
    emit sConvertProgress(id, filetype, progress);
}

void Marlomobileutil::onConvertSubtitleToLyricsCallback(int id, const QString& file) {
    emit sConvertSubtitleToLyric(id, file);
}

void Marlomobileutil::onConvertVideoToMp3Callback(int id, const QString& file) { emit sConvertVideoToMp3(id, file); }

void Marlomobileutil::onSitesLoginUrlInfoCallback(const QString& json) { emit sSitesLoginUrlInfo(json); }

void Marlomobileutil::onToMarloMobileOpearate(QString webUrl, QString cookies, int op, QString param) {
    // Empty fields must keep their place, as the branches check the count and read by position:
    // "2;720;;;path;1;9" still has seven parts.
    const QStringList parts = param.split(';', Qt::KeepEmptyParts);
    switch (op) {
    case CookiesManage::OP_SEARCH:
        // A text with another number of fields is ignored, and no signal tells of it.
        if (parts.size() == 3) {
            QMutexLocker lock(&m_searchMutex);
            const int id = search(Utf8(webUrl), Utf8(cookies));
            // Files the new engine id under the old page id, so the answer reaches the page that
            // first asked.
            fileSearch(id, parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
        }
        break;
    case CookiesManage::OP_PAGE_PARSE:
    case CookiesManage::OP_PAGE_PARSE_LIST:
        // Single page and list requests carry the same two fields, page and download index, so
        // they share this branch.
        if (parts.size() == 2) {
            QMutexLocker lock(&m_parseMutex);
            const int id = parseUtubedlUrl(Utf8(webUrl), Utf8(cookies));
            fileParse(id, parts[0].toInt(), parts[1].toInt(), webUrl);
        }
        break;
    case CookiesManage::OP_PARSE:
        // Positions follow ParseUrl: part 5 is the flag written as 1 or 0, and the cookies come
        // from the signal, not from the text.
        if (parts.size() == 7)
            parseUrl(parts[0].toInt(), Utf8(webUrl), parts[1].toInt(), Utf8(parts[2]), Utf8(parts[3]),
                     Utf8(parts[4]), Utf8(cookies), parts[5].toInt() != 0, Utf8(parts[6]));
        break;
    case CookiesManage::OP_REPARSE:
        // Here the text is a single number and no engine call is made; a text that isn't a number
        // is sent as 0.
        emit sReparseDownloadItem(param.toInt());
        break;
    default:
        break;
    }
}
