#pragma once
// The one bridge to the download engine library: registers its C callbacks
// and re-emits each as a signal (receivers on the main thread get them as
// queued calls), forwards every request with the right text encoding, looks
// up login cookies first, and pairs the engine's request ids with their context.

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class Marlomobileutil : public QObject {
    Q_OBJECT
public:
    enum FILE_TYPE { FILE_OTHER = 0, FILE_AUDIO = 1, FILE_VIDEO = 2, FILE_PHOTO = 8 };
    enum PAGE_TYPE { PAGE_AUDIO = 32, PAGE_VIDEO = 64 };
    // Kind bit that keeps a download out of high-speed mode.
    static constexpr int kNoHighSpeed = 0x40;
    // The engine's save-path buffer; a path needs one byte less (its NUL).
    static constexpr int kSavePathBuffer = 2160;

    explicit Marlomobileutil(QObject* parent = nullptr);
    ~Marlomobileutil() override;
    // Null until the bridge is built.
    static Marlomobileutil* Instance();

    // -1 without an engine call when the save path does not fit the buffer.
    int DownloadFile(const QString& url, const QString& savePath, const QString& backupUrls, bool flag, int kind,
                     int quality);
    void PauseDownload(int id);
    void GoonDownload(int id);
    void CancelDownoad(int id);
    void StopDownload(int id);
    void SetHightSpeedDownload(int id, bool on);
    void SetDownloadTask(int n);
    int ParseUrl(int fileType, const QString& url, int quality, const QString& subtitleSuffix,
                 const QString& subtitleLanguage, const QString& savePath, bool flag, const QString& fileIdText);
    int RequestFromRemoteWwebServer(const QString& text);
    int ParseUtubedlUrl(const QString& url, int page, int downloadIdx, bool flag);
    int Search(const QString& url, int searchSiteType, int datetime);
    int newSearchIndexId();
    int newTimeIndexId();
    QString getParseUrl(int pageType, const QString& url, int quality);
    int GetMediaDuration(const QString& path);
    bool IsSearchlistUrl(const QString& url);
    bool IsLoginCookiesTagMatched(const QString& siteKey, const QString& cookieName);
    void CheckUpdateYoutbueDl(const QString& text);
    // The credentials go to the engine only; nothing keeps or logs them.
    void SetProxyServer(const QString& server, const QString& credentials);
    void Unzipfile(const QString& path);
    void TerminationAll();
    int Associate(const QString& text);
    void AssociateHistory();
    void SaveAssociateHistory(const QString& text);
    void EraseAssociateHistory(const QString& text);
    QString RsaEncrypt(const QString& text);
    QString RsaDecrypt(const QString& text);
    int PerformRemoteUrl(const QString& url, const QString& text, bool flag);
    bool IsSearchMixedUlr(const QString& url);
    bool IsUrlInSupportedSites(const QString& url);
    int ConvertSubtitleToLyrics(const QString& path);
    int ConvertVideoToMp3(const QString& path, int a, int b);
    int SetMediaMetadatas(const QString& a, const QString& b);

    static QString make_batch_parse_param_for_url(const QString& url, const QString& quality, const QString& type,
                                                  const QString& subtitleLanguage);
    static QString remove_batch_parse_param_in_url(const QString& url);
    // 1 << threadIdx for 1..31, else 0 (-1 reports the whole download).
    static int threadBits(int threadIdx);
    // A live stream's code comes 10000 higher.
    static void splitBeginCode(int code, int& httpCode, bool& isHttpLive);
    // The address without the download flow's last "&dovrel_quality=" tag.
    static QString stripQualityTag(const QString& url);

    // Engine callbacks, on the engine's threads.
    void onDownloading(int id, int threadIdx, qint64 total, qint64 block, qint64 downloaded, int speed);
    void onDownloadBegin(int id, int code, qint64 total);
    void onDownloadDone(int id, int threadIdx);
    void onDownloadOperateState(int id, int state);
    void onParseUtubedlUrl(int id, int code, const QString& response);
    void onRequestFromRemoteWwebServer(int id, int code, const QString& response);
    void onSearchResultCallback(int id, int code, const QString& response);
    void onAssociateCallback(int id, const QString& json);
    void onAssociateHistoryCallback(int id, const QString& json);
    void onPerformRemoteUrl(int id, int code, const QString& response);
    void onConvertProgressCallback(int id, int filetype, int progress);
    void onConvertSubtitleToLyricsCallback(int id, const QString& file);
    void onConvertVideoToMp3Callback(int id, const QString& file);
    void onSitesLoginUrlInfoCallback(const QString& json);

signals:
    void sDownloading(int callbackId, int threadbits, int threadIdx, qint64 totoalSize, qint64 threadBlocksize,
                      qint64 downloadedSize, int downloadSpeed);
    void sDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void sDownloadDone(int callbackId, int threadIdx);
    void sDownloadOperateState(int callbackId, int operatecode);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void sSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void sConvertProgress(int callbackId, int filetype, int progress);
    void sAllTaskFinished();
    void sAssociate(int callbackId, QString arrayJson);
    void sAssociateHistory(int callbackId, QString historyArrayJson);
    void sPerformRemoteUrl(int callbackId, int httperror, QString response);
    void sConvertSubtitleToLyric(int callbackId, QString resultLyricFile);
    void sConvertVideoToMp3(int callbackId, QString resultMp3File);
    void sSitesLoginUrlInfo(QString json);
    void sReparseDownloadItem(int fileId);

public slots:
    // A request that waited for a site's login, run now with its cookies.
    void onToMarloMobileOpearate(QString webUrl, QString cookies, int op, QString param);

private:
    struct SingleParseInfo {
        int page = -1;
        int downloadIdx = -1;
        int parseId = -1;
        QString url;
    };
    struct SinglePageInfo {
        int pageId = -1;
        int datetime = -1;
        int searchId = -1;
        int searchSiteType = -1;
    };
    struct UrlParseInfo {
        qint64 created = 0;
        QMap<int, QString> audio;
        QMap<int, QString> video;  // alternative addresses joined by ";"
    };

    void loadLibrary();
    // Callers hold m_parseMutex / m_searchMutex.
    void fileParse(int parseId, int page, int downloadIdx, const QString& url);
    void fileSearch(int searchId, int pageId, int datetime, int searchSiteType);
    void pushUrlParseInfo(const QString& url, const QString& response);

    QMutex m_counterMutex;
    QMutex m_parseMutex;
    QMap<int, QSharedPointer<SingleParseInfo>> m_parses;
    QMutex m_searchMutex;
    QMap<int, QSharedPointer<SinglePageInfo>> m_searchesByEngineId;
    QMap<int, QSharedPointer<SinglePageInfo>> m_searchesByPageId;
    QMutex m_urlMutex;
    QMap<QString, QSharedPointer<UrlParseInfo>> m_urlParses;
};
