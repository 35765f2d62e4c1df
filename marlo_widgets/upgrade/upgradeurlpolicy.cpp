/*
 * Keeps a process-wide set of loopback hosts cleared for plain http and judges URLs against it. A
 * request goes through prepare(), which makes the reply ask before each redirect, and its reply
 * then goes to guardRedirects(), which answers by checking every hop. Both need the same policy.
 * Callers read the outcome with the status helpers, or drop the reply with discard().
 */
#include "upgradeurlpolicy.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <memory>

namespace {

QSet<QString>& plainHttpHosts() {
    static QSet<QString> hosts;
    return hosts;
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Parses numeric addresses only, without a name lookup; any other name gives a null address
    // and is refused.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

bool UpgradeUrlPolicy::allowPlainHttpHost(const QString& host) {
    if (!isLoopbackHost(host))
        return false;
    plainHttpHosts().insert(host.toLower());
    return true;
}

void UpgradeUrlPolicy::clearPlainHttpHosts() {
    plainHttpHosts().clear();
}

bool UpgradeUrlPolicy::isAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // Ports are not compared: one allowed host covers all its ports.
    return scheme == QLatin1String("http") && plainHttpHosts().contains(url.host().toLower());
}

bool UpgradeUrlPolicy::isRedirectAllowed(const QUrl& from, const QUrl& to) {
    if (!isAllowed(to))
        return false;
    const bool fromSecure = from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const bool toSecure = to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    // From https only https may follow, even if the http target is an allowed loopback host.
    return toSecure || !fromSecure;
}

void UpgradeUrlPolicy::prepare(QNetworkRequest& request, QNetworkRequest::RedirectPolicy policy) {
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         policy == QNetworkRequest::ManualRedirectPolicy ? QNetworkRequest::ManualRedirectPolicy
                                                                         : QNetworkRequest::UserVerifiedRedirectPolicy);
}

void UpgradeUrlPolicy::guardRedirects(QNetworkReply* reply, QNetworkRequest::RedirectPolicy policy) {
    QPointer<QNetworkReply> guard(reply);
    // The reply may already name the target when it asks, so the origin of each
    // hop is kept here.
    auto current = std::make_shared<QUrl>(reply->request().url());
    QObject::connect(reply, &QNetworkReply::redirected, reply, [guard, policy, current](const QUrl& target) {
        if (!guard)
            return;
        const QUrl from = *current;
        // A relative target takes its missing pieces from the hop before, so "/b" keeps the scheme
        // and host.
        const QUrl to = from.resolved(target);
        const bool sameOrigin = from.scheme() == to.scheme() && from.host() == to.host() && from.port() == to.port();
        if (isRedirectAllowed(from, to) && (policy != QNetworkRequest::SameOriginRedirectPolicy || sameOrigin)) {
            *current = to;
            emit guard->redirectAllowed();
            return;
        }
        qDebug() << "[upgrade] redirect refused:" << from.toString() << "->" << to.toString();
        // Not from inside the reply's own signal; it waits for an answer meanwhile.
        QTimer::singleShot(0, guard.data(), [guard] {
            if (guard)
                guard->abort();
        });
    });
}

int UpgradeUrlPolicy::httpStatus(const QNetworkReply* reply) {
    // Without an HTTP answer the attribute is invalid and reads as 0, which is no success.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool UpgradeUrlPolicy::hasSuccessStatus(const QNetworkReply* reply) {
    const int status = httpStatus(reply);
    return status >= 200 && status < 300;
}

void UpgradeUrlPolicy::discard(QNetworkReply* reply, QObject* receiver) {
    if (!reply)
        return;
    // Must precede abort(), which emits finished() and would call receiver.
    QObject::disconnect(reply, nullptr, receiver, nullptr);
    reply->abort();
    reply->deleteLater();
}
