#include "stdupgrademgr.h"

#include <QDebug>

StdUpgradeMgr* StdUpgradeMgr::getInstance() {
    static StdUpgradeMgr* mgr = new StdUpgradeMgr;
    return mgr;
}

void StdUpgradeMgr::setUpgradeParam(const STUpgrade& param) { m_param = param; }

void StdUpgradeMgr::checkForUpdates() { qDebug() << "update check is not built yet"; }

void StdUpgradeMgr::checkForUpdatesSilently() { qDebug() << "silent update check is not built yet"; }

void StdUpgradeMgr::setFirstShowUpgradeSuccessDialog(bool show) { m_first_show_success = show; }
