#pragma once
// Login cookies of the sites the download engine works on, read from the web
// engine's cookie database and kept per host, so the bridge can hand a site's
// cookies to the engine with each request. Also holds one waiting request per
// site, replayed when its login completes. Main thread.
//
// Cookies go where RFC 6265 lets them: a host-only cookie to its own host
// alone (www.example.com is not example.com), a domain cookie (".example.com")
// to the domain and every host below it. So a record is filed by the full host.

#include <QMap>
#include <QMutex>
#include <QNetworkCookie>
#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

class CookiesManage : public QObject {
    Q_OBJECT
public:
    // Which engine request waits for a login.
    enum MarlomobileOperate { OP_NONE = 0, OP_SEARCH = 1, OP_PAGE_PARSE = 2, OP_PARSE = 4, OP_PAGE_PARSE_LIST = 8,
                              OP_REPARSE = 16 };
    Q_ENUM(MarlomobileOperate)

    class DomaionInfo {
    public:
        // name=value pairs in name order, joined by ";"; whether there were any.
        bool cookies(QString& out);
        void pushCookies(const QString& name, const QString& value);
        void removeCookies(const QString& name);
        void restCookies(const DomaionInfo& other);
        void clear();

        QString webUrl;
        QString param;
        int op = OP_NONE;
        QMap<QString, QString> cookieMap;
        mutable QMutex mutex;
        bool login = false;
        QString key;  // the host the record is filed under
    };
    using DomaionInfoPtr = QSharedPointer<DomaionInfo>;

    static CookiesManage* Instance(QObject* parent = nullptr);

    // The login cookies of the address's host; false and empty when it has none.
    bool checkCookies(const QString& url, QString& cookies, const QString& param, MarlomobileOperate op);
    DomaionInfoPtr getCookieInfo(const QString& domain);
    void openWebLogin(const QString& url, const QString& webUrl, const QString& param, MarlomobileOperate op);
    void clearGoogleCookie();
    // Deletes every cookie whose host contains `domain`, taken literally.
    void clearCookiesOf(const QString& domain);
    void connectPageCookies();
    QString siteLoginUrl(const QString& site) const;

    static QString serail(int n, QString& text);
    static QString serialStr(const QString& value, QString& text);
    // The engine's name for a site: its host's last two labels.
    static QString siteKey(const QString& host);
    // Whether a cookie filed for hostKey may go to host (RFC 6265 domain match).
    static bool domainMatches(const QString& host, const QString& hostKey);
    // The record key of an address or host: the host in lower case, without a leading dot.
    static QString hostOf(const QString& urlOrHost);

public slots:
    void onSitesLoginUrlInfo(QString json);

private slots:
    void onCookieAdded(QNetworkCookie cookie);
    void onCookieRemoved(QNetworkCookie cookie);

signals:
    void toWebLogin(QString url);
    void toPage(int page);
    void toMarloMobileOpearate(QString webUrl, QString cookies, CookiesManage::MarlomobileOperate op, QString param);
    void toDownloadingWindow(QString sourceUrl);

private:
    explicit CookiesManage(QObject* parent);
    bool openDatabase();
    bool isLoginCookie(const QString& host, const QString& name) const;
    // The records of every host a cookie of that domain (a leading dot: a domain cookie) goes to.
    QList<DomaionInfoPtr> recordsFor(const QString& cookieDomain);
    void onCookieAddedTo(const DomaionInfoPtr& info, const QNetworkCookie& cookie);

    QSqlDatabase m_db;
    QMutex m_mutex;
    QMap<QString, DomaionInfoPtr> m_sites;
    QMap<QString, QString> m_siteLoginUrls;
};
