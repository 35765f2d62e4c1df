#pragma once
// The optional-update download window: fetches the installer through the HTTP
// client kit with progress, continues it after a failure, can run in the
// background, and opens the installer once it is verified.

#include <QMainWindow>

#include "marlo_widgets_global.h"
#include "ugwindowdrag.h"

class HttpClient;

namespace Ui {
class UpgradeProgress10Dlg;
}

class MARLO_WIDGETS_EXPORT UpgradeProgress10Dlg : public QMainWindow {
    Q_OBJECT
public:
    explicit UpgradeProgress10Dlg(QWidget* parent = nullptr);
    ~UpgradeProgress10Dlg() override;

    // The existing window, or null.
    static UpgradeProgress10Dlg* Instance() { return S_instance; }

    // One download attempt; fresh deletes any earlier file first.
    void downloadInstall(bool fresh);
    void openInstaller();

    QString installerPath() const { return m_strInstallerPath; }

public slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();
    void onRetryBtnClicked();
    void onDownloading(qint64 downloadedSize, qint64 totoalSize);
    void onDownloadFinished();
    void onDownloadFailed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Closed from its window frame (after "Run in Background"): the same as Cancel.
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitRetryButton(int padding);
    void addFramelessHint();
    // Keeps why the last attempt failed, to show in place of the page's text.
    void showFailure(const QString& why);
    // The texts that follow the state: the second button, the page's note.
    void showStateTexts();

    static UpgradeProgress10Dlg* S_instance;

    Ui::UpgradeProgress10Dlg* ui;
    HttpClient* m_client;
    QString m_strInstallerPath;
    QString m_strFailure;
    bool m_bFinished = false;
    bool m_bFailed = false;
    bool m_bClosing = false;
    UgWindowDrag m_drag;
};
