#pragma once
// The HTTP client kit's client: owns the network access and every transfer
// started through it. Destroying it ends them all, without any further callback.

#include <QObject>
#include <QUrl>

#include "httprequestbuilder.h"
#include "marlo_widgets_global.h"

class QNetworkAccessManager;

class MARLO_WIDGETS_EXPORT HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    HttpRequestBuilder get(const QUrl& url);
    QNetworkAccessManager* network() const { return m_network; }

private:
    QNetworkAccessManager* m_network;
};
