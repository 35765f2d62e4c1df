#pragma once
// Which addresses the update may fetch from. The version document and the
// installer decide what the program runs next, so they come over https only;
// plain http is allowed solely for a loopback host named here (a local test
// server). Redirects are held to the same rule and never lead from https to http.

#include <QString>
#include <QUrl>

#include "marlo_widgets_global.h"

#include <QNetworkRequest>

class QNetworkReply;
class QObject;

class MARLO_WIDGETS_EXPORT UpgradeUrlPolicy {
public:
    // Allows plain http for one loopback host; false (and nothing allowed) for any other host.
    static bool allowPlainHttpHost(const QString& host);
    static void clearPlainHttpHosts();

    static bool isAllowed(const QUrl& url);
    // A redirect is followed when its target is allowed and no less safe than its origin.
    static bool isRedirectAllowed(const QUrl& from, const QUrl& to);

    // Lets the reply ask before each redirect; guardRedirects() answers. The manual
    // policy follows none (the 3xx answer then fails as any non-2xx one).
    static void prepare(QNetworkRequest& request,
                        QNetworkRequest::RedirectPolicy policy = QNetworkRequest::NoLessSafeRedirectPolicy);
    // Follows the reply's redirects within the rule and the policy, and aborts it at the first one outside.
    static void guardRedirects(QNetworkReply* reply,
                               QNetworkRequest::RedirectPolicy policy = QNetworkRequest::NoLessSafeRedirectPolicy);
    // The answer's HTTP status is 2xx (anything else is a failure, a 3xx body included).
    static bool hasSuccessStatus(const QNetworkReply* reply);
    static int httpStatus(const QNetworkReply* reply);
    // Ends a transfer without another word to receiver: disconnected, aborted, deleted later.
    static void discard(QNetworkReply* reply, QObject* receiver);
};
