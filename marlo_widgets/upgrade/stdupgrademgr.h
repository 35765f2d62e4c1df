#pragma once
// The update service: keeps the update parameters every update window reads and
// starts version checks, silent ones at start-up and user-requested ones.

#include <QObject>
#include <QString>
#include <QWidget>

#include "marlo_widgets_global.h"

class MARLO_WIDGETS_EXPORT StdUpgradeMgr : public QObject {
    Q_OBJECT
public:
    struct STUpgrade {
        QString ClientSingleAppName;
        QString ClientFileName;  // lower case; names the installer file
        QString ClientCurrentVersion;
        QString IntallerDownloadDefaultCachePath;        // folder of the forced-update installer
        QString IntallerDownloadDefaultDownloadingPath;  // folder of the optional-update installer
        QString ServerVersionJsonUrlWin;
        QString ServerVersionJsonUrlMac;  // the version document the check reads
        QString IntallerDownloadUrlWin;
        QString IntallerDownloadUrlMac;  // the installer both downloads fetch
        QString IntallerDownloadWebUrlWin;
        QString IntallerDownloadWebUrlMac;  // the manual-download page
        QWidget* ShowDialogParent = nullptr;  // not owned; update windows centre on it
    };

    static StdUpgradeMgr* getInstance();

    void setUpgradeParam(const STUpgrade& param);
    const STUpgrade& upgradeParam() const { return m_param; }

    // Shows the checking dialog and runs its check; returns when that dialog's run ends.
    void checkForUpdates();
    // Starts a check that shows nothing unless a newer version is found; returns at once.
    void checkForUpdatesSilently();

    void setFirstShowUpgradeSuccessDialog(bool show) { m_bFirstShowUpgradeSuccess = show; }
    bool getFirstShowUpgradeSuccessDialog() const { return m_bFirstShowUpgradeSuccess; }

    void setShowDialogParent(QWidget* parent) { m_param.ShowDialogParent = parent; }
    QWidget* getShowDialogParent() const { return m_param.ShowDialogParent; }

    void setClientSingleAppName(const QString& v) { m_param.ClientSingleAppName = v; }
    QString getClientSingleAppName() const { return m_param.ClientSingleAppName; }
    void setClientFileName(const QString& v) { m_param.ClientFileName = v; }
    QString getClientFileName() const { return m_param.ClientFileName; }
    void setClientCurrentVersion(const QString& v) { m_param.ClientCurrentVersion = v; }
    QString getClientCurrentVersion() const { return m_param.ClientCurrentVersion; }
    void setServerVersionJsonUrlWin(const QString& v) { m_param.ServerVersionJsonUrlWin = v; }
    QString getServerVersionJsonUrlWin() const { return m_param.ServerVersionJsonUrlWin; }
    void setServerVersionJsonUrlMac(const QString& v) { m_param.ServerVersionJsonUrlMac = v; }
    QString getServerVersionJsonUrlMac() const { return m_param.ServerVersionJsonUrlMac; }
    void setIntallerDownloadUrlWin(const QString& v) { m_param.IntallerDownloadUrlWin = v; }
    QString getIntallerDownloadUrlWin() const { return m_param.IntallerDownloadUrlWin; }
    void setIntallerDownloadUrlMac(const QString& v) { m_param.IntallerDownloadUrlMac = v; }
    QString getIntallerDownloadUrlMac() const { return m_param.IntallerDownloadUrlMac; }
    void setIntallerDownloadWebUrlWin(const QString& v) { m_param.IntallerDownloadWebUrlWin = v; }
    QString getIntallerDownloadWebUrlWin() const { return m_param.IntallerDownloadWebUrlWin; }
    void setIntallerDownloadWebUrlMac(const QString& v) { m_param.IntallerDownloadWebUrlMac = v; }
    QString getIntallerDownloadWebUrlMac() const { return m_param.IntallerDownloadWebUrlMac; }
    void setIntallerDownloadDefaultCachePath(const QString& v) { m_param.IntallerDownloadDefaultCachePath = v; }
    QString getIntallerDownloadDefaultCachePath() const { return m_param.IntallerDownloadDefaultCachePath; }
    void setIntallerDownloadDefaultDownloadingPath(const QString& v) {
        m_param.IntallerDownloadDefaultDownloadingPath = v;
    }
    QString getIntallerDownloadDefaultDownloadingPath() const { return m_param.IntallerDownloadDefaultDownloadingPath; }

signals:
    // A download window opened a downloaded installer.
    void sFirstShowUpgrade();

private:
    StdUpgradeMgr();
    STUpgrade m_param;
    bool m_bFirstShowUpgradeSuccess = false;
};
