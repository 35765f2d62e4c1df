/*
 * Keeps cookies per host, decides whether a site is logged in, and resumes work that waited for a
 * login. checkCookies answers from the host's record in memory, or from the SQLite store when that
 * record is empty. openWebLogin notes the pending operation in the record and asks for a login
 * page; cookies then arrive through onCookieAdded, and once one is recognised as a login cookie
 * the operation is announced by signals. m_mutex guards the table of records, while each record's
 * own mutex guards its cookie map.
 */
#include "cookiesmanage.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include "downloader_settings.h"
#include "downloaderstoragepath.h"
#include "marlomobileutil.h"

// Joins the cookies in name order, for example "a=1;b=2". False means that there are none.
bool CookiesManage::DomaionInfo::cookies(QString& out) {
    QMutexLocker lock(&mutex);
    QStringList pairs;
    for (auto it = cookieMap.cbegin(); it != cookieMap.cend(); ++it)
        pairs << it.key() + "=" + it.value();
    out = pairs.join(";");
    return !out.isEmpty();
}

// The inner block releases the mutex before Marlomobileutil is called, so the lock covers only the
// map. Once login is set, further cookies are not tested.
void CookiesManage::DomaionInfo::pushCookies(const QString& name, const QString& value) {
    {
        QMutexLocker lock(&mutex);
        cookieMap.insert(name, value);
    }
    Marlomobileutil* bridge = Marlomobileutil::Instance();
    if (!login && bridge)
        login = bridge->IsLoginCookiesTagMatched(CookiesManage::siteKey(key), name);
}

void CookiesManage::DomaionInfo::removeCookies(const QString& name) {
    {
        QMutexLocker lock(&mutex);
        cookieMap.remove(name);
    }
    Marlomobileutil* bridge = Marlomobileutil::Instance();
    if (bridge && bridge->IsLoginCookiesTagMatched(CookiesManage::siteKey(key), name))
        login = false;
}

// Copies under the other record's lock and stores under its own, never holding both. Holding both
// could deadlock when two records copy from each other, or when other is this same record, which
// happens if the login page and the cookie share a host. The login flag is not copied.
void CookiesManage::DomaionInfo::restCookies(const DomaionInfo& other) {
    QMap<QString, QString> copy;
    {
        QMutexLocker lock(&other.mutex);
        copy = other.cookieMap;
    }
    QMutexLocker lock(&mutex);
    cookieMap = copy;
}

// Forgets only the pending operation; the cookies and the login state stay.
void CookiesManage::DomaionInfo::clear() {
    op = OP_NONE;
    webUrl.clear();
    param.clear();
}

// The parent matters only in the call that creates the object; later ones are ignored.
CookiesManage* CookiesManage::Instance(QObject* parent) {
    static CookiesManage* manage = new CookiesManage(parent);
    return manage;
}

CookiesManage::CookiesManage(QObject* parent) : QObject(parent) {}

// Appends to the caller's text and also returns it: "1" followed by 2 becomes "1;2".
QString CookiesManage::serail(int n, QString& text) {
    if (!text.isEmpty())
        text += ';';
    text += QString::number(n);
    return text;
}

QString CookiesManage::serialStr(const QString& value, QString& text) {
    if (!text.isEmpty())
        text += ';';
    text += value;
    return text;
}

QString CookiesManage::siteKey(const QString& host) {
    const QStringList parts = host.split('.', Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return host;
    QString last = parts.last();
    const int slash = last.indexOf('/');
    if (slash >= 0)
        last.truncate(slash);
    return parts[parts.size() - 2] + "." + last;
}

bool CookiesManage::domainMatches(const QString& host, const QString& hostKey) {
    // A leading dot marks a domain cookie (the domain and its subdomains);
    // without it the cookie belongs to that one host.
    const QString h = host.toLower();
    const QString key = hostKey.toLower();
    if (!key.startsWith('.'))
        return !key.isEmpty() && h == key;
    const QString domain = key.mid(1);
    return !domain.isEmpty() && (h == domain || h.endsWith(key));
}

QString CookiesManage::hostOf(const QString& urlOrHost) {
    QString host = urlOrHost.contains("://") ? QUrl::fromEncoded(urlOrHost.toUtf8()).host(QUrl::FullyDecoded)
                                             : urlOrHost;
    while (host.startsWith('.'))
        host.remove(0, 1);
    return host.toLower();
}

CookiesManage::DomaionInfoPtr CookiesManage::getCookieInfo(const QString& domain) {
    qDebug() << "getCookieInfo: " << domain;
    // Filed by the full host: two hosts never share a record, nor its cookies.
    const QString key = hostOf(domain);
    // Held across lookup and insertion, so two callers asking for a new host get the same record.
    QMutexLocker lock(&m_mutex);
    DomaionInfoPtr info = m_sites.value(key);
    if (!info) {
        info = DomaionInfoPtr::create();
        info->key = key;
        m_sites.insert(key, info);
    }
    return info;
}

bool CookiesManage::openDatabase() {
    if (m_db.isOpen())
        return true;
    // The named connection is registered once; a later call after a failed open reuses it.
    if (!m_db.isValid())
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cookies"));
    m_db.setDatabaseName(DownloaderStoragePath::cookiesPath());
    return m_db.open();
}

bool CookiesManage::isLoginCookie(const QString& host, const QString& name) const {
    Marlomobileutil* bridge = Marlomobileutil::Instance();
    return bridge && bridge->IsLoginCookiesTagMatched(siteKey(host), name);
}

// True only when a login cookie is known, and only then does cookies hold text. Cookies in memory
// without a login end the search with false, before the database is opened.
bool CookiesManage::checkCookies(const QString& url, QString& cookies, const QString&, MarlomobileOperate) {
    cookies.clear();
    const QString host = hostOf(QUrl::fromEncoded(url.toUtf8()).host(QUrl::FullyDecoded));
    if (host.isEmpty())
        return false;
    DomaionInfoPtr info = getCookieInfo(host);
    info->cookies(cookies);
    if (!cookies.isEmpty()) {
        if (info->login)
            return true;
        cookies.clear();
        return false;
    }
    if (!openDatabase())
        return false;
    // Matched here, not by LIKE: "%ample.com" would take example.com's cookies,
    // and the host-only ones of other hosts would come along.
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT host_key, name, value FROM cookies")))
        return false;
    QStringList pairs;
    while (query.next()) {
        if (!domainMatches(host, query.value(0).toString()))
            continue;
        const QString name = query.value(1).toString();
        const QString value = query.value(2).toString();
        {
            // Rows also go into the record, so the next call for this host is answered from
            // memory. The lock covers just the insertion.
            QMutexLocker lock(&info->mutex);
            info->cookieMap.insert(name, value);
        }
        if (!info->login)
            info->login = isLoginCookie(host, name);
        pairs << name + "=" + value;
    }
    if (info->login) {
        cookies = pairs.join(";");
        return true;
    }
    return false;
}

void CookiesManage::openWebLogin(const QString& url, const QString& webUrl, const QString& param,
                                 MarlomobileOperate op) {
    // The record is prepared before the signal goes out, because a directly connected slot can
    // deliver cookies before emit returns. Login is reset so that the next matching cookie counts
    // as a new login.
    DomaionInfoPtr info = getCookieInfo(hostOf(url));
    info->webUrl = webUrl;
    info->param = param;
    info->op = op;
    info->login = false;
    emit toWebLogin(url);
}

void CookiesManage::clearGoogleCookie() { clearCookiesOf(QStringLiteral(REKORA_DL_SEARCH_DOMAIN)); }

void CookiesManage::clearCookiesOf(const QString& site) {
    if (!openDatabase())
        return;
    // In the replacement the backslash must come first, or it would double those added for the
    // other two: "a_b" becomes "a\_b".
    QString domain = site;
    // The domain is matched literally: its "_" or "%" are no wildcards.
    domain.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_");
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM cookies WHERE host_key LIKE :pattern ESCAPE '\\'"));
    // Matches the text anywhere in the host, so subdomains go too. Only database rows are deleted;
    // records in memory keep their cookies.
    query.bindValue(":pattern", "%" + domain + "%");
    query.exec();
}

void CookiesManage::connectPageCookies() {}

QString CookiesManage::siteLoginUrl(const QString& site) const { return m_siteLoginUrls.value(site); }

// Expects an array of pairs such as [["site", "login page"]]. Entries of another shape are
// skipped, and a repeated site replaces the earlier page.
void CookiesManage::onSitesLoginUrlInfo(QString json) {
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isArray())
        return;
    for (const QJsonValue& v : doc.array()) {
        const QJsonArray pair = v.toArray();
        if (v.isArray() && pair.size() == 2)
            m_siteLoginUrls.insert(pair[0].toString(), pair[1].toString());
    }
}

QList<CookiesManage::DomaionInfoPtr> CookiesManage::recordsFor(const QString& cookieDomain) {
    // Must run before the lock below, since getCookieInfo takes the same mutex, which is not
    // recursive. It also makes sure that a cookie for a new host finds a record.
    getCookieInfo(cookieDomain);  // the domain's own record
    QList<DomaionInfoPtr> records;
    // The shared pointers are copied into the result, so callers work on the records and emit
    // signals with this mutex released.
    QMutexLocker lock(&m_mutex);
    for (const DomaionInfoPtr& info : qAsConst(m_sites))
        if (domainMatches(info->key, cookieDomain))
            records << info;
    return records;
}

void CookiesManage::onCookieAdded(QNetworkCookie cookie) {
    qDebug() << "onCookieAdded" << cookie.domain() << cookie.name();  // never the value
    for (const DomaionInfoPtr& info : recordsFor(cookie.domain()))
        onCookieAddedTo(info, cookie);
}

void CookiesManage::onCookieAddedTo(const DomaionInfoPtr& info, const QNetworkCookie& cookie) {
    info->pushCookies(QString::fromUtf8(cookie.name()), QString::fromUtf8(cookie.value()));
    // Continues only when a login has been recognised and an operation with a page is waiting;
    // otherwise the cookie is just stored.
    if (!info->login || info->op == OP_NONE || info->webUrl.isEmpty())
        return;
    QString text;
    info->cookies(text);
    // The page may be on another host than the cookie, so its record receives the cookies as well.
    getCookieInfo(info->webUrl)->restCookies(*info);
    const int op = info->op;
    emit toMarloMobileOpearate(info->webUrl, text, MarlomobileOperate(op), info->param);
    // The operation is tested as bit flags, and the first matching group alone decides which
    // window signal follows.
    if (op & (OP_SEARCH | OP_PARSE))
        emit toPage(2);
    else if (op & OP_PAGE_PARSE_LIST)
        emit toPage(4);
    else if (op & OP_REPARSE)
        emit toDownloadingWindow(info->webUrl);
    // With the operation forgotten, later cookies of the same login are stored without announcing
    // it again.
    info->clear();
}

void CookiesManage::onCookieRemoved(QNetworkCookie cookie) {
    // Uses the same matching as adding, so a domain cookie is taken out of the subdomain records
    // too.
    for (const DomaionInfoPtr& info : recordsFor(cookie.domain()))
        info->removeCookies(QString::fromUtf8(cookie.name()));
}
