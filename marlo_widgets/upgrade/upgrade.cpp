/*
 * Runs a version check from request to notice. checkUpdate() sends the request and gathers the
 * body on the reply, onNetworkFinished() separates failures from answers, and readDocument()
 * validates the JSON and stores the offer. The result of isNeedUpdate() then selects one of two
 * signals, which the constructor wires to the slots that open the notices. The cancelled and
 * silent flags are shared with the checking dialog and the update service, and the outcome
 * handlers read them. Notices run with exec(), so other events, even another check, can be handled
 * while one of these slots is still active.
 */
#include "upgrade.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "stdupgrademgr.h"
#include "upgrade10dlg.h"
#include "upgradeforce10dlg.h"
#include "upgradelatestversion.h"
#include "upgradenetfaildlg.h"
#include "upgradeprogressforce10dlg.h"
#include "upgradeurlpolicy.h"

Upgrade* Upgrade::S_UpgradeIns = nullptr;
bool Upgrade::S_bUpgrading = false;
int Upgrade::S_nCheckTimeLimitMs = Upgrade::kCheckTimeLimitMs;

namespace {
// Why the checker itself ended a reply, for the log.
const char* const kRefusedProperty = "rekoraRefused";

void refuse(QNetworkReply* reply, const char* why) {
    // A finished reply can outlive its check: deleteLater() waits until control is back in the
    // outer event loop, which an open notice delays. The time limit may fire in that span and must
    // then do nothing.
    if (!reply->isRunning())
        return;
    // Set before abort(), because aborting finishes the reply and onNetworkFinished() logs this
    // property.
    reply->setProperty(kRefusedProperty, QString::fromLatin1(why));
    reply->abort();
}

// Unbounded, the network thread reads on at full speed while this thread is
// busy (hundreds of MB before a size check could run): it may read this far
// ahead of what the check has taken.
constexpr qint64 kReadAheadBytes = 64 * 1024;

// The version document as it arrives, kept on its reply.
const char* const kDocumentProperty = "rekoraDocument";

// Present with another type than the document's makes the whole document invalid.
bool hasType(const QJsonObject& o, const char* key, QJsonValue::Type type) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isUndefined() || v.type() == type;
}
}  // namespace

Upgrade::Upgrade() {
    S_UpgradeIns = this;
    connect(&m_network, &QNetworkAccessManager::finished, this, &Upgrade::onNetworkFinished);
    connect(this, &Upgrade::sNeedUpgrade, this, &Upgrade::onNeedUpgrade);
    connect(this, &Upgrade::sNotNeedUpgrade, this, &Upgrade::onNotNeedUpgrade);
}

Upgrade* Upgrade::Instance() {
    // The result is not stored here because the constructor itself sets S_UpgradeIns.
    if (!S_UpgradeIns)
        new Upgrade;
    return S_UpgradeIns;
}

QString Upgrade::getVersion() {
    return StdUpgradeMgr::getInstance()->getClientCurrentVersion();
}

void Upgrade::checkUpdate() {
    const QString address = StdUpgradeMgr::getInstance()->getServerVersionJsonUrlMac();
    qDebug("[checkUpdate] %s", address.toLocal8Bit().constData());
    const QUrl url(address);
    // Set before the address test, so a refused address also counts as a running check until its
    // timer fires.
    m_bRequesting = true;
    if (!UpgradeUrlPolicy::isAllowed(url)) {
        qDebug() << "[checkUpdate] address refused (https only)";
        // Same road as a failed request, after the caller has returned.
        QTimer::singleShot(0, this, [this] {
            m_bRequesting = false;
            onCheckFailed();
        });
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(10000);
    UpgradeUrlPolicy::prepare(request);
    QNetworkReply* reply = m_network.get(request);
    reply->setReadBufferSize(kReadAheadBytes);
    UpgradeUrlPolicy::guardRedirects(reply);
    // The transfer time-out counts only silence: a trickling server is cut at a
    // fixed total, and a body larger than any version document is not read on,
    // whether it announces its length or comes in chunks without one.
    QTimer::singleShot(S_nCheckTimeLimitMs, reply, [reply] { refuse(reply, "took too long"); });
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        // An answer without a length converts to 0 and passes here; the count in the readyRead
        // handler covers it.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxDocumentBytes)
            refuse(reply, "too large");
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        // Taking the bytes at once also frees the bounded read buffer; left unread, a body above
        // 64 KiB would stall.
        const QByteArray document = reply->property(kDocumentProperty).toByteArray() + reply->readAll();
        reply->setProperty(kDocumentProperty, document);
        if (document.size() > kMaxDocumentBytes)
            refuse(reply, "too large");
    });
}

void Upgrade::onNetworkFinished(QNetworkReply* reply) {
    reply->deleteLater();
    // Cleared before any outcome is shown, since a notice blocks here and a new check must be
    // possible meanwhile.
    m_bRequesting = false;
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError"
                 << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())
                 << reply->property(kRefusedProperty).toString();
        onCheckFailed();
        return;
    }
    if (!UpgradeUrlPolicy::hasSuccessStatus(reply)) {
        qDebug() << "[checkUpdate] HTTP status" << UpgradeUrlPolicy::httpStatus(reply);
        onCheckFailed();
        return;
    }
    // Adds whatever arrived after the last readyRead to the part already gathered.
    readDocument(reply->property(kDocumentProperty).toByteArray() + reply->readAll());
}

void Upgrade::onCheckFailed() {
    // The flag is used up here so that the next check reports again. No signal is needed, as the
    // cancelled dialog has closed itself.
    if (m_bCanceled) {
        m_bCanceled = false;
        return;
    }
    if (m_bSilent) {
        m_bSilent = false;
        return;
    }
    // Emitted first so that the checking dialog is gone before the notice opens.
    emit sOverCheckdlg();
    UpgradeNetFailDlg notice(nullptr);
    notice.exec();
}

void Upgrade::readDocument(const QByteArray& body) {
    // Only the text before the first NUL byte is parsed; anything after it is ignored.
    const int nul = body.indexOf('\0');
    const QByteArray text = nul < 0 ? body : body.left(nul);
    // The round trip through QString turns malformed UTF-8 into replacement characters, so one bad
    // byte in the remark does not make the parser reject the document.
    const QJsonDocument document = QJsonDocument::fromJson(QString::fromUtf8(text).toUtf8());
    const QJsonObject object = document.object();
    // Anything but a version document is a failed check, never a silent wait or "up to date".
    const bool valid = document.isObject() && object.value(QStringLiteral("version")).isString() &&
                       !object.value(QStringLiteral("version")).toString().isEmpty() &&
                       hasType(object, "forceUpdate", QJsonValue::Bool) && hasType(object, "date", QJsonValue::String) &&
                       hasType(object, "remark", QJsonValue::String) && hasType(object, "sha256", QJsonValue::String);
    if (!valid) {
        qDebug() << "[checkUpdate] the answer is not a version document";
        onCheckFailed();
        return;
    }
    // Fields are stored only after validation, so a failed check leaves the previous offer as it
    // was. Without forceUpdate the update is optional.
    m_bForceUpdate = object.value(QStringLiteral("forceUpdate")).toBool(false);
    m_strUpdateVersion = object.value(QStringLiteral("version")).toString();
    m_strUpdateTime = object.value(QStringLiteral("date")).toString();
    m_strUpdateRemark = object.value(QStringLiteral("remark")).toString();
    m_strUpdateSha256 = object.value(QStringLiteral("sha256")).toString().trimmed();
    if (isNeedUpdate(getVersion()))
        emit sNeedUpgrade();
    else
        emit sNotNeedUpgrade();
}

// The first differing part decides: 1.10.0 is newer than 1.9.5 because 10 > 9, though text order
// says otherwise. Different part counts never compare as newer, so 2.0 against 1.9.5 gives false.
bool Upgrade::isNeedUpdate(const QString& local) const {
    const QStringList offered = m_strUpdateVersion.split(QLatin1Char('.'));
    const QStringList running = local.split(QLatin1Char('.'));
    if (offered.size() != running.size() || offered.isEmpty())
        return false;
    for (int i = 0; i < offered.size(); ++i) {
        const qlonglong a = offered[i].toLongLong();  // not a number: 0
        const qlonglong b = running[i].toLongLong();
        if (a != b)
            return a > b;
    }
    return false;
}

void Upgrade::onNeedUpgrade() {
    emit sOverCheckdlg();
    if (m_bCanceled) {
        m_bCanceled = false;
        return;
    }
    // The program ends only if both the notice and the download dialog return Accepted; any other
    // result leaves it running.
    if (m_bForceUpdate) {
        UpgradeForce10Dlg notice(nullptr);
        notice.setVersion(m_strUpdateVersion);
        notice.setRemark(m_strUpdateRemark);
        if (notice.exec() != QDialog::Accepted)
            return;
        UpgradeProgressForce10Dlg download(nullptr);
        if (download.exec() == QDialog::Accepted)
            endProcess();
        return;
    }
    Upgrade10Dlg notice(nullptr);
    notice.setVersion(m_strUpdateVersion);
    notice.setRemark(m_strUpdateRemark);
    notice.exec();
}

void Upgrade::onNotNeedUpgrade() {
    emit sOverCheckdlg();
    // A set first-show flag overrides both cancelled and silent, so even a silent check then shows
    // the notice. It is cleared before exec(), which makes that happen once.
    StdUpgradeMgr* service = StdUpgradeMgr::getInstance();
    if (m_bCanceled) {
        m_bCanceled = false;
        if (!service->getFirstShowUpgradeSuccessDialog())
            return;
    }
    if (m_bSilent) {
        m_bSilent = false;
        if (!service->getFirstShowUpgradeSuccessDialog())
            return;
    }
    service->setFirstShowUpgradeSuccessDialog(false);
    UpgradeLatestVersion notice(nullptr);
    notice.setVersion(getVersion());
    notice.exec();
}

void Upgrade::setCenterPosition(QWidget* w) {
    const QWidget* parent = StdUpgradeMgr::getInstance()->getShowDialogParent();
    if (!parent || !w)
        return;
    // Uses the current size of w, so size it first. A parent at x 100, 800 wide, puts a 400 wide
    // window at 100 + 200 = 300.
    w->move(parent->x() + (parent->width() - w->width()) / 2, parent->y() + (parent->height() - w->height()) / 2);
}

void Upgrade::endProcess() {
    qDebug() << "[upgrade] forced update: the program ends";
    std::fflush(nullptr);
    // std::exit() destroys static objects but does not unwind the stack, so the dialogs still open
    // in onNeedUpgrade() are not destroyed.
    std::exit(0);
}
