#pragma once
// What the update tests share: the update service pointed at a loopback server,
// a stand-in for the desktop's URL handler, and a watcher that notes every
// update window as it appears.

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "stdupgrademgr.h"
#include "testkit/httpserver.h"
#include "upgrade.h"
#include "upgradeurlpolicy.h"

namespace upgradetest {

// Catches what the program would hand to the desktop, so nothing is launched.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlRecorder() override {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// The version document the server hands out.
inline QByteArray document(const QString& version, bool force = false, const QString& remark = QString(),
                           const QString& sha256 = QString()) {
    QJsonObject o{{"version", version}, {"forceUpdate", force}, {"date", "2026-12-01"}, {"remark", remark}};
    if (!sha256.isEmpty())
        o.insert("sha256", sha256);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

inline testkit::LoopbackHttpServer::Response answer(const QByteArray& body, int status = 200) {
    testkit::LoopbackHttpServer::Response r;
    r.status = status;
    r.body = body;
    return r;
}

// Points the update service at the server; folders in dir, running version 1.3.0.
inline void configure(const testkit::LoopbackHttpServer& server, const QTemporaryDir& dir, QWidget* parent) {
    StdUpgradeMgr::STUpgrade p;
    p.ClientSingleAppName = "Rekora";
    p.ClientFileName = "rekora";
    p.ClientCurrentVersion = "1.3.0";
    p.IntallerDownloadDefaultCachePath = dir.filePath("cache");
    p.IntallerDownloadDefaultDownloadingPath = dir.filePath("downloading");
    p.ServerVersionJsonUrlWin = server.url("/version.json").toString();
    p.ServerVersionJsonUrlMac = server.url("/version.json").toString();
    p.IntallerDownloadUrlWin = server.url("/rekora_1.4.0_amd64.deb").toString();
    p.IntallerDownloadUrlMac = server.url("/rekora_1.4.0_amd64.deb").toString();
    p.IntallerDownloadWebUrlWin = "https://download.example.invalid/rekora";
    p.IntallerDownloadWebUrlMac = "https://download.example.invalid/rekora";
    p.ShowDialogParent = parent;
    StdUpgradeMgr::getInstance()->setUpgradeParam(p);
}

// Clears what one check leaves in the process-wide checker.
inline void resetChecker() {
    Upgrade* u = Upgrade::Instance();
    u->m_bCanceled = false;
    u->m_bSilent = false;
    u->m_bRequesting = false;
    StdUpgradeMgr::getInstance()->setFirstShowUpgradeSuccessDialog(false);
}

// Notes the class of every update window as it shows; notices are answered by
// handle (by default: closed with Rejected) once their modal loop runs, the
// checking dialog and the download window are left alone.
class WindowWatcher : public QObject {
public:
    using Handler = std::function<void(QWidget*)>;
    explicit WindowWatcher(Handler handle = {}, int giveUpMs = 20000) : m_handle(std::move(handle)) {
        qApp->installEventFilter(this);
        // A failing test must not hang in a modal loop: whatever is left is closed.
        connect(&m_giveUp, &QTimer::timeout, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                    d->done(QDialog::Rejected);
        });
        m_giveUp.setSingleShot(true);
        m_giveUp.start(giveUpMs);
    }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            return false;
        const QString name = QString::fromLatin1(o->metaObject()->className());
        if (!name.startsWith("Upgrade"))
            return false;
        seen << name;
        if (name == "UpgradeChecking" || name == "UpgradeProgress10Dlg")
            return false;
        QPointer<QWidget> w = static_cast<QWidget*>(o);
        QTimer::singleShot(0, this, [this, w] {
            if (!w)
                return;
            if (m_handle)
                m_handle(w);
            else if (auto* d = qobject_cast<QDialog*>(w.data()))
                d->done(QDialog::Rejected);
        });
        return false;
    }

private:
    QTimer m_giveUp;
    Handler m_handle;
};

}  // namespace upgradetest
