/*
 * Holds the process-wide update parameters and decides how a check starts. Both entry points set
 * the checker's silent flag first, because the outcome handlers read it later.
 */
#include "stdupgrademgr.h"

#include "upgrade.h"
#include "upgradechecking.h"
#include "upgradeprogress10dlg.h"

StdUpgradeMgr::StdUpgradeMgr() {
    // A single part: until parameters are set, an offer such as 1.2.0 never counts as newer, since
    // isNeedUpdate() wants equal part counts.
    m_param.ClientCurrentVersion = QStringLiteral("0");
}

StdUpgradeMgr* StdUpgradeMgr::getInstance() {
    static StdUpgradeMgr mgr;
    return &mgr;
}

void StdUpgradeMgr::setUpgradeParam(const STUpgrade& param) {
    // Replaces the whole set, so a field left empty in param clears an earlier value.
    m_param = param;
}

void StdUpgradeMgr::checkForUpdates() {
    Upgrade* checker = Upgrade::Instance();
    checker->m_bSilent = false;
    if (Upgrade::isUpgrading()) {
        // A download window exists: bring it back instead of checking again.
        checker->m_bSilent = false;
        if (UpgradeProgress10Dlg* window = UpgradeProgress10Dlg::Instance()) {
            window->showMinimized();
            window->showNormal();
        }
        return;
    }
    if (checker->m_bRequesting) {
        // The running request now reports like a user-requested one.
        checker->m_bSilent = false;
        return;
    }
    UpgradeChecking dialog(nullptr);
    dialog.exec();
}

void StdUpgradeMgr::checkForUpdatesSilently() {
    Upgrade* checker = Upgrade::Instance();
    checker->m_bSilent = true;
    checker->checkUpdate();
}
