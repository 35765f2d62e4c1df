#pragma once
// Turns the text the user pasted into downloads: finds its addresses, makes one
// library record each and starts its parse; supplies the format and quality
// choices; stops addresses that cannot be downloaded here with a question box.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

struct DownloadParam {
    QString urls;  // addresses, each followed by "\r\n"
    int quality = 240;
    QString format;  // "mp4", "mp3" or "photo"
    QString subtitleLanguage;
};

class DownloadHelper {
public:
    DownloadHelper() = delete;

    static QSet<QString> normalizeUrl(const QString& text);
    static QSet<QString> normalizeTiktokUrl(const QString& text);
    // 1 when the text holds no address, 3 when the downloads were started.
    static int startDownload(const DownloadParam& param);
    static QStringList downloaderMediaFormatList();
    static QStringList downloaderMediaFormatValueList();
    static QStringList downloaderVideoQualityList();
    static QList<int> downloaderVideoQualityValueList();
    static QStringList downloaderAudioQualityList();
    static QList<int> downloaderAudioQualityValueList();
    // True when the address is not to be downloaded; may remove blanks from url.
    static bool checkLoginUrlOrListAndShowDialog(QString& url, QWidget* parent);
    // Where the sibling video downloader's installer is offered.
    static QString installerUrl();
};
