/*
 * GAnalytics is a thin handle: its setters and getters go to the worker behind d, which holds the
 * settings and the queue. Set the client id, keys and host first and then call enable(), as a new
 * client starts switched off. The stream operators carry only the queued events, not the settings.
 */
#pragma once
// Usage-analytics client: queues named events and posts them one at a time as
// JSON to a measurement-protocol collection endpoint.

#include <QDataStream>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include "marlo_core_global.h"

class QNetworkAccessManager;
class GAnalyticsWorker;

// One event waiting to be sent. The time is when it was queued and decides when it has become too
// old to post.
struct QueryBuffer {
    QJsonObject postQuery;
    QDateTime time;
};

class MARLO_CORE_EXPORT GAnalytics : public QObject {
    Q_OBJECT
public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2 };
    Q_ENUM(LogLevel)

    static GAnalytics* instance();

    // Public, so clients beside instance() can exist, each with its own queue and timer.
    explicit GAnalytics(QObject* parent = nullptr);
    ~GAnalytics() override;

    void setClientID(const QString& clientID);
    void setMeasurementId(const QString& measurementId);
    void setApiSecret(const QString& apiSecret);
    // The collection endpoint's scheme and host ("https://host"); empty sends nothing.
    void setCollectionHost(const QString& host);
    QString collectionHost() const;

    void enable(bool state = true);
    bool isEnabled() const;
    void setSendInterval(int milliseconds);
    int sendInterval() const;
    void setLogLevel(LogLevel level);
    LogLevel logLevel() const;
    void setLanguage(const QString& language);
    QString language() const;
    void setViewportSize(const QString& viewportSize);
    QString viewportSize() const;
    void setAnonymizeIPs(bool anonymize);
    bool anonymizeIPs() const;
    void setVertion(int version);
    int version() const;
    void setNetworkAccessManager(QNetworkAccessManager* networkAccessManager);
    // Null until one is set or the first post creates one.
    QNetworkAccessManager* networkAccessManager() const;

public slots:
    void sendEvent(const QString& category, const QString& eventName, const QString& eventParamName = QString(),
                   const QString& eventParamValue = QString());
    void sendEvent(const QString& eventName);

private:
    // Owned: made in the constructor, deleted in the destructor.
    GAnalyticsWorker* d;

    // Friends because they reach the queue through the private d.
    friend MARLO_CORE_EXPORT QDataStream& operator<<(QDataStream& outStream, const GAnalytics& analytics);
    friend MARLO_CORE_EXPORT QDataStream& operator>>(QDataStream& inStream, GAnalytics& analytics);
};

MARLO_CORE_EXPORT QDataStream& operator<<(QDataStream& outStream, const GAnalytics& analytics);
MARLO_CORE_EXPORT QDataStream& operator>>(QDataStream& inStream, GAnalytics& analytics);
