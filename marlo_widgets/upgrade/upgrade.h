#pragma once
// The version checker: fetches the version document, compares its version with
// the running one and shows the notice for the outcome. Also keeps whether an
// optional-update download window exists and centres the update windows.

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include "marlo_widgets_global.h"

class QNetworkReply;
class QWidget;

class MARLO_WIDGETS_EXPORT Upgrade : public QObject {
    Q_OBJECT
public:
    static Upgrade* Instance();

    // Sends one GET for the version document; the outcome arrives in onNetworkFinished.
    void checkUpdate();
    // Whether the document's version is newer than local (dotted parts, compared as numbers).
    bool isNeedUpdate(const QString& local) const;

    // Centres w on the update service's dialog parent; nothing without one.
    static void setCenterPosition(QWidget* w);
    static void setIsUpgrading(bool upgrading) { S_bUpgrading = upgrading; }
    static bool isUpgrading() { return S_bUpgrading; }

    static QString getVersion();
    QString getUpdateVersion() const { return m_strUpdateVersion; }
    QString getUpdateRemark() const { return m_strUpdateRemark; }
    QString getUpdatetime() const { return m_strUpdateTime; }
    // The installer's published SHA-256 (hex); empty when the document gives none.
    QString getUpdateSha256() const { return m_strUpdateSha256; }

    // A version document is a few hundred bytes: a larger answer is a failed check.
    static constexpr qint64 kMaxDocumentBytes = 256 * 1024;
    // Every check has its outcome within this time, however slowly the server answers.
    static constexpr int kCheckTimeLimitMs = 15000;
    // Tests shorten the limit; 0 or less restores it.
    static void setCheckTimeLimit(int ms) { S_nCheckTimeLimitMs = ms > 0 ? ms : kCheckTimeLimitMs; }

    // Ends the program after a forced update; nothing runs after it.
    [[noreturn]] static void endProcess();

    bool m_bCanceled = false;    // the checking dialog of the running check was cancelled
    bool m_bSilent = false;      // the running check is silent
    bool m_bRequesting = false;  // a version request is in flight
    bool m_bForceUpdate = false;
    QString m_strUpdateRemark;
    QString m_strUpdateVersion;
    QString m_strUpdateTime;
    QString m_strUpdateSha256;

    static Upgrade* S_UpgradeIns;
    static bool S_bUpgrading;
    static int S_nCheckTimeLimitMs;

signals:
    void sNeedUpgrade();
    void sNotNeedUpgrade();
    // The check has an outcome: an open checking dialog closes.
    void sOverCheckdlg();

public slots:
    void onNetworkFinished(QNetworkReply* reply);
    void onNeedUpgrade();
    void onNotNeedUpgrade();

private:
    Upgrade();
    // The failure outcome: a notice unless the check was cancelled or silent.
    void onCheckFailed();
    void readDocument(const QByteArray& body);

    QNetworkAccessManager m_network;
};
