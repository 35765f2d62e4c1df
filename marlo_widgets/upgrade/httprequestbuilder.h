#pragma once
// Describes one request of the HTTP client kit and starts it:
//   client->get(url).redirectPolicy(p).downloadToFile(path).enableResume(true)
//         .onDownloadProgress(...).onDownloadFinished(...).onDownloadFailed(...).download();

#include <QNetworkRequest>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

#include "marlo_widgets_global.h"

class HttpClient;
class HttpDownloader;

class MARLO_WIDGETS_EXPORT HttpRequestBuilder {
public:
    using ProgressCallback = std::function<void(qint64 received, qint64 total)>;
    using TextCallback = std::function<void(const QString& text)>;

    HttpRequestBuilder(HttpClient* client, const QUrl& url);

    // Redirects are followed by this policy and never to an address the update may not use.
    HttpRequestBuilder& redirectPolicy(QNetworkRequest::RedirectPolicy policy);
    HttpRequestBuilder& header(const QByteArray& name, const QByteArray& value);
    HttpRequestBuilder& downloadToFile(const QString& path);
    // Continues a partly written file instead of fetching it again.
    HttpRequestBuilder& enableResume(bool on);

    // Callbacks arrive through the event loop and never after the client is gone.
    HttpRequestBuilder& onDownloadProgress(ProgressCallback callback);
    HttpRequestBuilder& onDownloadFinished(TextCallback callback);
    HttpRequestBuilder& onDownloadFailed(TextCallback callback);

    // Starts the transfer; the client owns the returned downloader (null without a client).
    HttpDownloader* download() const;

private:
    friend class HttpDownloader;
    QPointer<HttpClient> m_client;
    QUrl m_url;
    QNetworkRequest::RedirectPolicy m_redirectPolicy = QNetworkRequest::NoLessSafeRedirectPolicy;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QString m_filePath;
    bool m_resume = false;
    ProgressCallback m_progress;
    TextCallback m_finished;
    TextCallback m_failed;
};
