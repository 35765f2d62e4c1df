/*
 * Chained setters fill in one request and touch no network. download() passes the builder to a new
 * downloader and starts it at once, so each setting has to be made before that call.
 */
#include "httprequestbuilder.h"

#include "httpclient.h"
#include "httpdownloader.h"

HttpRequestBuilder::HttpRequestBuilder(HttpClient* client, const QUrl& url) : m_client(client), m_url(url) {}

HttpRequestBuilder& HttpRequestBuilder::redirectPolicy(QNetworkRequest::RedirectPolicy policy) {
    m_redirectPolicy = policy;
    return *this;
}

HttpRequestBuilder& HttpRequestBuilder::header(const QByteArray& name, const QByteArray& value) {
    // Appends without looking for the name: setting the same header twice keeps both entries, in
    // call order.
    m_headers.append(qMakePair(name, value));
    return *this;
}

HttpRequestBuilder& HttpRequestBuilder::downloadToFile(const QString& path) {
    m_filePath = path;
    return *this;
}

HttpRequestBuilder& HttpRequestBuilder::enableResume(bool on) {
    m_resume = on;
    return *this;
}

HttpRequestBuilder& HttpRequestBuilder::onDownloadProgress(ProgressCallback callback) {
    m_progress = std::move(callback);
    return *this;
}

HttpRequestBuilder& HttpRequestBuilder::onDownloadFinished(TextCallback callback) {
    m_finished = std::move(callback);
    return *this;
}

HttpRequestBuilder& HttpRequestBuilder::onDownloadFailed(TextCallback callback) {
    m_failed = std::move(callback);
    return *this;
}

HttpDownloader* HttpRequestBuilder::download() const {
    // The QPointer turns null once the client is destroyed. The caller then gets null and no
    // callback, not even the failed one.
    if (!m_client)
        return nullptr;
    auto* downloader = new HttpDownloader(*this, m_client);
    downloader->start();
    return downloader;
}
