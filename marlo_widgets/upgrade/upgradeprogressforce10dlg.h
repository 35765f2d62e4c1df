#pragma once
// The forced-update download: fetches the installer from scratch on each
// attempt, opens it once verified and is accepted, after which the program ends.
// It cannot be dismissed: its close button ends the program.

#include <QPointer>

#include "ugbasedialog.h"

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class UpgradeProgressForce10Dlg;
}

class MARLO_WIDGETS_EXPORT UpgradeProgressForce10Dlg : public ugBaseDialog {
    Q_OBJECT
public:
    explicit UpgradeProgressForce10Dlg(QWidget* parent = nullptr);
    ~UpgradeProgressForce10Dlg() override;

    void downloadInstall(bool fresh);
    void openInstaller();

    QString installerPath() const { return m_strInstallerPath; }

public slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();
    void onDownloading(qint64 downloadedSize, qint64 totoalSize);
    void onDownloadFinished();
    void onDownloadFailed();
    void onWrite(QByteArray arry);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void closeFile();
    void abortTransfer();

    Ui::UpgradeProgressForce10Dlg* ui;
    QString m_strInstallerPath;
    bool m_bFinished = false;
    QNetworkAccessManager* m_network = nullptr;
    QFile* m_file = nullptr;
    QPointer<QNetworkReply> m_reply;
};
