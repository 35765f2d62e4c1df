/*
 * Switches high-speed mode for downloads.
 */
#include "downloadersetting.h"

#include "hightspeedmanage.h"

DownloaderSetting* DownloaderSetting::Instance() {
    static DownloaderSetting* setting = new DownloaderSetting();
    return setting;
}

DownloaderSetting::DownloaderSetting() {
    if (!HightSpeedManage::Instance()->isEnabled())
        HightSpeedManage::Instance()->highSpeedUp();
}

// highSpeedUp serves as the switch in both directions, so it is called only when the state
// differs.
void DownloaderSetting::enableHighSpeedDownload(bool on) {
    if (HightSpeedManage::Instance()->isEnabled() != on)
        HightSpeedManage::Instance()->highSpeedUp();
}
