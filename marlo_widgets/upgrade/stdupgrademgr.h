#pragma once
// The update service: version check, update notices and installer download.
// Least body for now: the interface the main window calls.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "marlo_widgets_global.h"

class MARLO_WIDGETS_EXPORT StdUpgradeMgr : public QObject {
    Q_OBJECT
public:
    struct STUpgrade {
        QString ClientSingleAppName;
        QString ClientFileName;
        QString ClientCurrentVersion;
        QString IntallerDownloadDefaultCachePath;
        QString IntallerDownloadDefaultDownloadingPath;
        QString ServerVersionJsonUrlWin;
        QString ServerVersionJsonUrlMac;
        QString IntallerDownloadUrlWin;
        QString IntallerDownloadUrlMac;
        QString IntallerDownloadWebUrlWin;
        QString IntallerDownloadWebUrlMac;
        QWidget* ShowDialogParent = nullptr;
    };

    static StdUpgradeMgr* getInstance();

    void setUpgradeParam(const STUpgrade& param);
    const STUpgrade& upgradeParam() const { return m_param; }
    void checkForUpdates();
    void checkForUpdatesSilently();
    void setFirstShowUpgradeSuccessDialog(bool show);

private:
    StdUpgradeMgr() = default;
    STUpgrade m_param;
    bool m_first_show_success = false;
};
