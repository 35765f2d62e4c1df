/*
 * Queues usage events as JSON and sends them over HTTP, oldest first. sendEvent builds the body
 * and puts it, stamped with the current time, at the tail of the worker's queue. The repeating
 * timer calls postMessage, which sends the head and keeps the timer stopped while the reply is
 * out. postMessageFinished removes the head only after a 2xx status and then goes straight on to
 * the next event; otherwise the event stays and waits for the timer. The stream operators save and
 * restore the queue.
 */
#include "ganalytics.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>
#include <QUrlQuery>

#include "ganalytics_worker.h"
#include "marlo_core_endpoints.h"

namespace {
constexpr qint64 kMaxEventAgeMs = 4 * 60 * 60 * 1000;
// A post that never gets an answer must not stall the queue for good.
constexpr int kTransferTimeoutMs = 30000;

QString default_collection_host() {
    const QString host = QStringLiteral(MARLO_ANALYTICS_HOST);
    return host.isEmpty() ? QString() : QStringLiteral("https://") + host;
}
}  // namespace

// Used for both writing and reading stored queues, so a changed format leaves already saved times
// unreadable. 14:07:09.012 is written as "14:07::09:012".
const QString GAnalyticsWorker::dateTimeFormat = QStringLiteral("yyyy,MM,dd-hh:mm::ss:zzz");

GAnalyticsWorker::GAnalyticsWorker(GAnalytics* parent)
    : QObject(parent),
      q(parent),
      collectionHost(default_collection_host()),
      measurementId(QStringLiteral(MARLO_ANALYTICS_MEASUREMENT_ID)),
      apiSecret(QStringLiteral(MARLO_ANALYTICS_API_SECRET)) {
    // Read once here, so the application's name and version must be set before the client is
    // built; getUserAgent below depends on both.
    appName = QCoreApplication::applicationName();
    appVersion = QCoreApplication::applicationVersion();
    language = QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    screenResolution = getScreenResolution();

    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    request.setHeader(QNetworkRequest::UserAgentHeader, getUserAgent());
    request.setTransferTimeout(kTransferTimeoutMs);

    timer.setInterval(30000);
    timer.setSingleShot(false);
    connect(&timer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
}

void GAnalyticsWorker::enable(bool state) {
    // Without this check a repeated enable(true) would restart the running timer and put off the
    // next send.
    if (isEnabled == state)
        return;
    isEnabled = state;
    if (state)
        timer.start();
    else
        timer.stop();
}

void GAnalyticsWorker::enqueQueryWithCurrentTime(const QJsonObject& query) {
    messageQueue.enqueue(QueryBuffer{query, QDateTime::currentDateTime()});
}

// Each event gives two neighbouring strings, its JSON and then its time; readMessagesFromFile
// relies on that order.
QList<QString> GAnalyticsWorker::persistMessageQueue() const {
    QList<QString> list;
    for (const QueryBuffer& b : messageQueue) {
        list << QString::fromUtf8(QJsonDocument(b.postQuery).toJson(QJsonDocument::Indented));
        list << b.time.toString(dateTimeFormat);
    }
    return list;
}

// Adds to the tail of the current queue rather than replacing it. The i + 1 bound skips a last
// string that has no partner: five strings restore two events.
void GAnalyticsWorker::readMessagesFromFile(const QList<QString>& dataList) {
    for (int i = 0; i + 1 < dataList.size(); i += 2) {
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(dataList.at(i).toUtf8(), &err);
        if (err.error != QJsonParseError::NoError)
            qDebug() << "===> please check the string " << dataList.at(i);
        messageQueue.enqueue(
            QueryBuffer{doc.object(), QDateTime::fromString(dataList.at(i + 1), dateTimeFormat)});
    }
}

QString GAnalyticsWorker::getUserAgent() const {
    return QStringLiteral("%1/%2").arg(appName, appVersion);
}

QString GAnalyticsWorker::getScreenResolution() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void GAnalyticsWorker::logMessage(GAnalytics::LogLevel, const QString&) {
    // Analytics traffic leaves no trace in the application log.
}

// Built anew for each post, so a changed host or key also applies to events already queued. The
// two-argument arg() fills both places in one pass; chained calls could take the "%26" of an
// encoded '&' for a place marker.
QUrl GAnalyticsWorker::collectUrl() const {
    QUrl url(collectionHost);
    url.setPath(QStringLiteral("/mp/collect"));
    // Encoded here so that a '&' or '=' in a key cannot change the query.
    const QString query = QStringLiteral("measurement_id=%1&api_secret=%2")
                              .arg(QString::fromLatin1(QUrl::toPercentEncoding(measurementId)),
                                   QString::fromLatin1(QUrl::toPercentEncoding(apiSecret)));
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

void GAnalyticsWorker::restartTimer() {
    // A client switched off meanwhile stays off.
    if (isEnabled)
        timer.start();
}

void GAnalyticsWorker::postMessage() {
    // enable() can start the timer again while a post is out; without this guard the same head
    // would be sent twice.
    if (pendingReply)
        return;
    // Each way out of the loop either leaves a reply pending, whose finished signal carries on, or
    // goes through restartTimer. A path with neither would stop the sending.
    for (;;) {
        if (messageQueue.isEmpty()) {
            restartTimer();
            return;
        }
        timer.stop();
        // The head is still in the queue, so a size of 2 means one more event follows this one.
        const QByteArray connection = messageQueue.size() >= 2 ? "keep-alive" : "close";
        // A reference into the queue, no longer valid after dequeue(); that is why the loop starts
        // over after dropping an event.
        const QueryBuffer& head = messageQueue.head();
        // An invalid time (unreadable in a stored queue) counts as age 0.
        const qint64 age = head.time.isValid() ? head.time.msecsTo(QDateTime::currentDateTime()) : 0;
        // Ages above 14,400,000 ms are dropped; exactly that age is still sent. Expiry comes
        // before the host check, so old events are dropped even when no host is set.
        if (age > kMaxEventAgeMs) {
            messageQueue.dequeue();
            continue;
        }
        if (collectionHost.isEmpty()) {
            restartTimer();
            return;
        }
        const QByteArray body = QJsonDocument(head.postQuery).toJson(QJsonDocument::Compact);
        request.setRawHeader("Connection", connection);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        request.setUrl(collectUrl());
        if (!networkManager)
            networkManager = new QNetworkAccessManager(this);
        QNetworkReply* reply = networkManager->post(request, body);
        pendingReply = reply;
        connect(reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
        return;
    }
}

void GAnalyticsWorker::postMessageFinished() {
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != pendingReply.data())
        return;
    // Must be cleared before postMessage() below, which returns at once while a reply is pending.
    pendingReply = nullptr;
    // Without an HTTP answer the attribute is an invalid QVariant and toInt() gives 0, so a
    // refused connection takes the retry path.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    if (status >= 200 && status <= 299) {
        // The head is still the event that was posted: new ones join the tail, and postMessage
        // drops nothing while a reply is pending.
        if (!messageQueue.isEmpty())
            messageQueue.dequeue();
        postMessage();
        return;
    }
    restartTimer();
}

GAnalytics* GAnalytics::instance() {
    static GAnalytics* client = new GAnalytics;
    return client;
}

GAnalytics::GAnalytics(QObject* parent) : QObject(parent), d(new GAnalyticsWorker(this)) {}

GAnalytics::~GAnalytics() {
    // The worker is also a QObject child; deleting it here takes it off the child list, so the
    // base destructor does not delete it again.
    delete d;
}

// Copied into each event when sendEvent builds it, so a new id does not reach events already
// queued.
void GAnalytics::setClientID(const QString& clientID) { d->clientID = clientID; }
void GAnalytics::setMeasurementId(const QString& measurementId) { d->measurementId = measurementId; }
void GAnalytics::setApiSecret(const QString& apiSecret) { d->apiSecret = apiSecret; }
void GAnalytics::setCollectionHost(const QString& host) { d->collectionHost = host; }
QString GAnalytics::collectionHost() const { return d->collectionHost; }
void GAnalytics::enable(bool state) { d->enable(state); }
bool GAnalytics::isEnabled() const { return d->isEnabled; }
void GAnalytics::setSendInterval(int milliseconds) { d->timer.setInterval(milliseconds); }
int GAnalytics::sendInterval() const { return d->timer.interval(); }
void GAnalytics::setLogLevel(LogLevel level) { d->logLevel = level; }
GAnalytics::LogLevel GAnalytics::logLevel() const { return d->logLevel; }
void GAnalytics::setLanguage(const QString& language) { d->language = language; }
QString GAnalytics::language() const { return d->language; }
void GAnalytics::setViewportSize(const QString& viewportSize) { d->viewportSize = viewportSize; }
QString GAnalytics::viewportSize() const { return d->viewportSize; }
void GAnalytics::setAnonymizeIPs(bool anonymize) { d->anonymizeIp = anonymize; }
bool GAnalytics::anonymizeIPs() const { return d->anonymizeIp; }
void GAnalytics::setVertion(int version) { d->version = version; }
int GAnalytics::version() const { return d->version; }

// A manager set before the first post is used in place of the one postMessage would create. Only a
// plain pointer is kept, so it must outlive its use here.
void GAnalytics::setNetworkAccessManager(QNetworkAccessManager* networkAccessManager) {
    if (d->networkManager != networkAccessManager) {
        if (d->networkManager && d->networkManager->parent() == this)
            d->networkManager->deleteLater();
        d->networkManager = networkAccessManager;
    }
}

QNetworkAccessManager* GAnalytics::networkAccessManager() const {
    return d->networkManager;
}

// A non-empty value becomes part of the event name: "open" with "pdf" is sent as "open_pdf".
void GAnalytics::sendEvent(const QString& category, const QString& eventName, const QString& eventParamName,
                           const QString& eventParamValue) {
    Q_UNUSED(eventParamName)
    const QString name = eventParamValue.isEmpty() ? eventName : eventName + QLatin1Char('_') + eventParamValue;
    QJsonObject params;
    params.insert(QStringLiteral("category"), category);
    params.insert(QStringLiteral("engagement_time_msec"), 100);
    // The collection side groups by this value; it stays as the service knows it.
    params.insert(QStringLiteral("operation_system"), QStringLiteral("Mac"));
    params.insert(QStringLiteral("session_id"), d->clientID);
    QJsonObject event;
    event.insert(QStringLiteral("name"), name);
    event.insert(QStringLiteral("params"), params);
    QJsonObject doc;
    doc.insert(QStringLiteral("client_id"), d->clientID);
    doc.insert(QStringLiteral("events"), QJsonArray{event});
    doc.insert(QStringLiteral("user_id"), d->clientID);
    d->enqueQueryWithCurrentTime(doc);
}

void GAnalytics::sendEvent(const QString& eventName) {
    sendEvent(QString(), eventName, QString(), QString());
}

QDataStream& operator<<(QDataStream& outStream, const GAnalytics& analytics) {
    outStream << analytics.d->persistMessageQueue();
    return outStream;
}

QDataStream& operator>>(QDataStream& inStream, GAnalytics& analytics) {
    QList<QString> dataList;
    inStream >> dataList;
    // A stream that failed restores nothing; the events already queued stay.
    if (inStream.status() != QDataStream::Ok)
        dataList.clear();
    analytics.d->readMessagesFromFile(dataList);
    return inStream;
}
