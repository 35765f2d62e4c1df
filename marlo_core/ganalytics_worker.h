/*
 * Holds the state that GAnalytics exposes and the slots that send the queue. The timer triggers
 * postMessage and the reply's finished signal triggers postMessageFinished, so sending needs a
 * running event loop. The fields are public because GAnalytics reads and writes them directly.
 */
#pragma once
// The analytics client's queue, send timer and request; owned by GAnalytics.

#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTimer>

#include "ganalytics.h"
#include "marlo_core_global.h"

class QNetworkAccessManager;
class QNetworkReply;

class MARLO_CORE_EXPORT GAnalyticsWorker : public QObject {
    Q_OBJECT
public:
    static const QString dateTimeFormat;

    explicit GAnalyticsWorker(GAnalytics* parent);

    void enable(bool state);
    void enqueQueryWithCurrentTime(const QJsonObject& query);
    QList<QString> persistMessageQueue() const;
    void readMessagesFromFile(const QList<QString>& dataList);
    QString getUserAgent() const;
    QString getScreenResolution() const;
    void logMessage(GAnalytics::LogLevel level, const QString& message);

    GAnalytics* q;
    QNetworkAccessManager* networkManager = nullptr;
    // A QPointer turns null by itself if the reply is deleted, so a lost reply cannot block later
    // posts.
    QPointer<QNetworkReply> pendingReply;  // at most one post in flight
    QQueue<QueryBuffer> messageQueue;
    QTimer timer;
    // Reused for each post; postMessage resets only the URL and the length and connection headers.
    QNetworkRequest request;
    GAnalytics::LogLevel logLevel = GAnalytics::Error;
    QString collectionHost;  // scheme and host; empty: nothing is sent
    QString measurementId;
    QString apiSecret;
    QString clientID;
    QString appName;
    QString appVersion;
    QString language;
    QString screenResolution;
    QString viewportSize;
    bool anonymizeIp = false;
    bool isEnabled = false;
    int version = 0;

public slots:
    void postMessage();
    void postMessageFinished();

private:
    QUrl collectUrl() const;
    void restartTimer();
};
