#pragma once
// Which downloads run in the engine's high-speed (multi-connection) mode, and
// switching that mode per download.

#include <QMap>
#include <QMutex>
#include <QObject>

class HightSpeedManage : public QObject {
    Q_OBJECT
public:
    // The first call comes from the main thread (the bridge makes it).
    static HightSpeedManage* Instance(QObject* parent = nullptr);

    void insertDownloadId(int id);
    void eraseDownloadId(int id);
    void setHightSpeedDownload(bool on);
    void highSpeedUp();
    bool isEnabled() const { return m_enabled; }
    bool isTracked(int id);

public slots:
    void onDownloading(int callbackId, int threadbits, int threadIdx, qint64 totoalSize, qint64 threadBlocksize,
                       qint64 downloadedSize, int downloadSpeed);

private:
    explicit HightSpeedManage(QObject* parent);

    QMutex m_mutex;
    QMap<int, bool> m_downloads;  // id -> switched since its first progress report
    bool m_enabled = false;
};
