/*
 * Downloads the installer for a forced update with QNetworkAccessManager and writes it to m_file
 * as it arrives. The network handlers post onWrite(), onDownloadFinished() and onDownloadFailed()
 * through the event queue. A non-null m_file marks an attempt that can still be written; while it
 * is null, onWrite() and onDownloadFinished() return at once. A finish leads to the digest check,
 * then to opening the installer and accept(), while a failure shows Retry, which starts again from
 * zero bytes.
 */
#include "upgradeprogressforce10dlg.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "stdupgrademgr.h"
#include "ui_upgradeprogressforce10dlg.h"
#include "upgrade.h"
#include "upgradeinstaller.h"
#include "upgradeprogress.h"
#include "upgradeurlpolicy.h"

UpgradeProgressForce10Dlg::UpgradeProgressForce10Dlg(QWidget* parent)
    : ugBaseDialog(parent), ui(new Ui::UpgradeProgressForce10Dlg) {
    ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->stackedWidget->setCurrentIndex(0);
    ui->failedLabel->hide();
    ui->progressLabel->show();
    ui->retryBtn->hide();
    connect(ui->retryBtn, &QPushButton::clicked, this, &UpgradeProgressForce10Dlg::onRetryBtnClicked);
    connect(ui->clickHereDownloadBtn, &QPushButton::clicked, this,
            &UpgradeProgressForce10Dlg::onClickHereDownloadClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgressForce10Dlg::onCloseClicked);
    // Can call onDownloadFailed() directly when the file does not open, so the labels and the
    // retry button must have their starting state by now.
    downloadInstall(true);
    Upgrade::setCenterPosition(this);
    setShadowEffect(ui->widget);
}

UpgradeProgressForce10Dlg::~UpgradeProgressForce10Dlg() {
    // The transfer is dropped before the file and the form that its handlers use.
    abortTransfer();
    closeFile();
    delete ui;
}

void UpgradeProgressForce10Dlg::abortTransfer() {
    UpgradeUrlPolicy::discard(m_reply.data(), this);
    m_reply = nullptr;
}

// Resets m_file to null as well as closing it, since the null is what tells later slots that the
// attempt is over. Calling it twice does nothing more.
void UpgradeProgressForce10Dlg::closeFile() {
    if (!m_file)
        return;
    m_file->close();
    delete m_file;
    m_file = nullptr;
}

void UpgradeProgressForce10Dlg::downloadInstall(bool fresh) {
    StdUpgradeMgr* service = StdUpgradeMgr::getInstance();
    const QUrl address(service->getIntallerDownloadUrlMac());
    m_strInstallerPath = UpgradeInstaller::installerPath(service->getIntallerDownloadDefaultCachePath(),
                                                         service->getClientFileName(), address);
    // The previous attempt's transfer and file are let go before the same path is removed and
    // opened again.
    abortTransfer();
    closeFile();
    if (fresh) {
        QFile::remove(m_strInstallerPath);
        qDebug() << "remove file:" << m_strInstallerPath;
    }
    m_file = new QFile(m_strInstallerPath);
    // WriteOnly empties an existing file, so even an attempt without fresh starts at byte 0.
    if (!m_file->open(QIODevice::WriteOnly)) {
        qDebug() << "file open fail ..." << m_strInstallerPath << m_file->errorString();
        closeFile();
        onDownloadFailed();
        return;
    }
    if (m_network)
        m_network->deleteLater();
    m_network = new QNetworkAccessManager(this);

    if (!UpgradeUrlPolicy::isAllowed(address)) {
        qDebug() << "[upgrade] installer address refused (https only):" << address.toString();
        // Posted rather than called, so a refusal during construction is reported after the
        // constructor has finished. onDownloadFailed() then closes the file opened above.
        QTimer::singleShot(0, this, &UpgradeProgressForce10Dlg::onDownloadFailed);
        return;
    }
    QNetworkRequest request(address);
    // Aborts the transfer when no bytes move for 5000 ms; it does not limit the whole download to
    // that time.
    request.setTransferTimeout(5000);
    UpgradeUrlPolicy::prepare(request);
    QNetworkReply* reply = m_network->get(request);
    if (!reply) {
        qDebug() << "m_reply is null";
        return;
    }
    UpgradeUrlPolicy::guardRedirects(reply);
    m_reply = reply;
    // Chunks and the end travel through one queue, so every chunk is written first.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (!UpgradeUrlPolicy::hasSuccessStatus(reply)) {
            // A non-2xx body (a 3xx page among them) is never saved as the installer.
            qDebug() << "Download error: HTTP status" << UpgradeUrlPolicy::httpStatus(reply);
            // abort() raises errorOccurred, and that handler reports the failure.
            reply->abort();
            return;
        }
        // readAll() runs now and only the write is queued, so the bytes no longer depend on the
        // reply.
        QMetaObject::invokeMethod(this, "onWrite", Qt::QueuedConnection, Q_ARG(QByteArray, reply->readAll()));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // A reply with an error is only cleaned up here, because errorOccurred has already posted
        // the failure.
        if (reply->error() == QNetworkReply::NoError) {
            if (UpgradeUrlPolicy::hasSuccessStatus(reply)) {
                QMetaObject::invokeMethod(this, "onDownloadFinished", Qt::QueuedConnection);
            } else {
                // Catches a non-2xx answer with no body, which never raises readyRead and so
                // misses the check there.
                qDebug() << "Download error: HTTP status" << UpgradeUrlPolicy::httpStatus(reply);
                QMetaObject::invokeMethod(this, "onDownloadFailed", Qt::QueuedConnection);
            }
        }
        // m_reply is cleared only if it still names this reply, so a newer attempt's pointer
        // survives a late finish.
        if (m_reply == reply)
            m_reply = nullptr;
        reply->deleteLater();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        onDownloading(received, total);
        qDebug() << "Download progress:" << received << "/" << total;
    });
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply](QNetworkReply::NetworkError) {
        qDebug() << "Download error:" << reply->errorString();
        // Queued like the chunks, so those posted earlier are handled before the failure closes
        // the file.
        QMetaObject::invokeMethod(this, "onDownloadFailed", Qt::QueuedConnection);
    });
}

void UpgradeProgressForce10Dlg::onWrite(QByteArray arry) {
    if (!m_file)
        return;
    // A short write, as on a full disk, ends the attempt, since later chunks would land after a
    // gap.
    if (m_file->write(arry) != arry.size()) {
        qDebug() << "write file failed:" << m_file->errorString();
        abortTransfer();
        onDownloadFailed();
        return;
    }
    qDebug() << "write file:" << arry.size();
}

void UpgradeProgressForce10Dlg::onDownloading(qint64 downloadedSize, qint64 totoalSize) {
    const int percent = UpgradeProgress::percent(downloadedSize, totoalSize);
    ui->progressLabel->setText(QStringLiteral("%1%").arg(percent));
    ui->progressBar->setValue(percent);
    update();
}

void UpgradeProgressForce10Dlg::onDownloadFinished() {
    if (!m_file)
        return;  // the attempt failed meanwhile
    // Closing flushes buffered bytes to disk; hashing before that could read an incomplete file
    // and report a mismatch.
    closeFile();
    QString why;
    UpgradeInstaller::checkDownloaded(m_strInstallerPath, Upgrade::Instance()->getUpdateSha256(), &why);
    if (!why.isEmpty()) {
        // onDownloadFailed() leaves this text alone, so the reason stays until Retry restores the
        // usual note.
        ui->textBrowser->setPlainText(why);
        onDownloadFailed();
        return;
    }
    m_bFinished = true;
    ui->progressLabel->setText(QStringLiteral("100%"));
    ui->progressBar->setValue(100);
    ui->stackedWidget->setCurrentIndex(1);
    QTimer::singleShot(100, this, [this] {
        ui->retryBtn->setText(tr("Install"));
        ui->retryBtn->show();
        emit StdUpgradeMgr::getInstance()->sFirstShowUpgrade();
        openInstaller();
    });
}

void UpgradeProgressForce10Dlg::onDownloadFailed() {
    // A failure that arrives after success must not bring back Retry over a verified or accepted
    // installer.
    if (m_bFinished)
        return;
    closeFile();
    ui->retryBtn->setText(tr("Retry"));
    ui->retryBtn->show();
    ui->failedLabel->show();
    ui->progressLabel->hide();
}

// accept() ends the dialog whether or not the system managed to open the file, as open() returns
// no result.
void UpgradeProgressForce10Dlg::openInstaller() {
    UpgradeInstaller::open(m_strInstallerPath);
    accept();
}

// After success the button reads Install and opens the saved file again; otherwise it clears the
// failure display and downloads afresh.
void UpgradeProgressForce10Dlg::onRetryBtnClicked() {
    if (m_bFinished) {
        openInstaller();
        ui->stackedWidget->setCurrentIndex(1);
        return;
    }
    ui->failedLabel->hide();
    ui->progressLabel->show();
    ui->retryBtn->hide();
    ui->textBrowser->setPlainText(tr("Available updates will be downloaded and installed automatically, or you can "
                                     "manually download updates from our website."));
    downloadInstall(true);
}

void UpgradeProgressForce10Dlg::onClickHereDownloadClicked() {
    QDesktopServices::openUrl(QUrl(StdUpgradeMgr::getInstance()->getIntallerDownloadWebUrlMac()));
}

void UpgradeProgressForce10Dlg::onCloseClicked() {
    Upgrade::endProcess();
}

void UpgradeProgressForce10Dlg::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void UpgradeProgressForce10Dlg::keyPressEvent(QKeyEvent* event) {
    // Escape must not reject the dialog; no key goes on to the dialog base.
    event->ignore();
}
