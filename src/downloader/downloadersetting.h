#pragma once
// Downloader-wide switches; creating it turns high-speed mode on.

#include <QObject>

class DownloaderSetting : public QObject {
    Q_OBJECT
public:
    static DownloaderSetting* Instance();
    void enableHighSpeedDownload(bool on);

private:
    DownloaderSetting();
};
