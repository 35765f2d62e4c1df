/*
 * Tracks which download ids may use high-speed mode and tells the engine, through the bridge, when
 * to switch them. While the mode is on, an id is switched when inserted and again at its first
 * progress report. The mutex guards the map, while m_enabled is read outside it.
 */
#include "hightspeedmanage.h"

#include <QMutexLocker>

#include "marlomobileutil.h"

namespace {
HightSpeedManage* s_manage = nullptr;

void switchEngine(int id, bool on) {
    if (Marlomobileutil* bridge = Marlomobileutil::Instance())
        bridge->SetHightSpeedDownload(id, on);
}
}  // namespace

HightSpeedManage* HightSpeedManage::Instance(QObject* parent) {
    if (!s_manage)
        s_manage = new HightSpeedManage(parent);
    return s_manage;
}

HightSpeedManage::HightSpeedManage(QObject* parent) : QObject(parent) {
    if (Marlomobileutil* bridge = Marlomobileutil::Instance())
        connect(bridge, &Marlomobileutil::sDownloading, this, &HightSpeedManage::onDownloading);
}

void HightSpeedManage::insertDownloadId(int id) {
    {
        QMutexLocker lock(&m_mutex);
        // An id already switched by a progress report keeps its mark and causes no second engine
        // call.
        if (m_downloads.value(id, false))
            return;
        m_downloads.insert(id, false);
    }
    if (m_enabled)
        switchEngine(id, true);
}

void HightSpeedManage::eraseDownloadId(int id) {
    QMutexLocker lock(&m_mutex);
    m_downloads.remove(id);
}

bool HightSpeedManage::isTracked(int id) {
    QMutexLocker lock(&m_mutex);
    return m_downloads.contains(id);
}

void HightSpeedManage::onDownloading(int callbackId, int, int, qint64, qint64, qint64, int) {
    if (!m_enabled)
        return;
    {
        QMutexLocker lock(&m_mutex);
        if (m_downloads.isEmpty())
            return;
        auto it = m_downloads.find(callbackId);
        if (it == m_downloads.end() || it.value())
            return;
        // Marked before the engine call, so later reports for this id return above.
        it.value() = true;
    }
    switchEngine(callbackId, true);
}

void HightSpeedManage::setHightSpeedDownload(bool on) {
    QMutexLocker lock(&m_mutex);
    for (auto it = m_downloads.begin(); it != m_downloads.end(); ++it) {
        switchEngine(it.key(), on);
        // Clearing the mark lets the next progress report switch the id again once the mode is
        // back on.
        if (!on)
            it.value() = false;
    }
}

void HightSpeedManage::highSpeedUp() {
    if (m_enabled) {
        m_enabled = false;
        setHightSpeedDownload(false);
        return;
    }
    m_enabled = true;
    bool any;
    {
        // Needs its own scope: setHightSpeedDownload locks the same non-recursive mutex.
        QMutexLocker lock(&m_mutex);
        any = !m_downloads.isEmpty();
    }
    if (any)
        setHightSpeedDownload(true);
}
