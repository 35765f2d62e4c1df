#include "httpclient.h"

#include <QNetworkAccessManager>

#include "httpdownloader.h"

HttpClient::HttpClient(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

HttpClient::~HttpClient() {
    // Transfers go first, while the network access they use still exists.
    qDeleteAll(findChildren<HttpDownloader*>(QString(), Qt::FindDirectChildrenOnly));
}

HttpRequestBuilder HttpClient::get(const QUrl& url) {
    return HttpRequestBuilder(this, url);
}
