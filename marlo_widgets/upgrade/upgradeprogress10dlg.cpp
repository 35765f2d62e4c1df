/*
 * Runs the optional installer download in its own window, starting it from the constructor.
 * HttpClient callbacks drive the state: progress moves the bar, a finish is checked against the
 * published digest and opens the installer, and a failure turns the second button into Retry.
 * m_bFailed and m_strFailure must be set before showStateTexts(), which derives the texts from
 * them. Cancel, the close button and a window close all hide the window and delete it later; the
 * destructor then clears S_instance and the upgrading flag.
 */
#include "upgradeprogress10dlg.h"

#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include "httpclient.h"
#include "stdupgrademgr.h"
#include "ugstyle.h"
#include "ui_upgradeprogress10dlg.h"
#include "upgrade.h"
#include "upgradeinstaller.h"
#include "upgradeprogress.h"

// Set by the constructor and cleared by the destructor, so it still points to a window that is
// hidden and waiting for deleteLater().
UpgradeProgress10Dlg* UpgradeProgress10Dlg::S_instance = nullptr;

UpgradeProgress10Dlg::UpgradeProgress10Dlg(QWidget* parent)
    : QMainWindow(parent), ui(new Ui::UpgradeProgress10Dlg), m_client(new HttpClient(this)) {
    S_instance = this;
    Upgrade::setIsUpgrading(true);
    ui->setupUi(this);
    UgStyle::apply(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Page 0 of both stacks is the running download; onDownloadFinished() turns both to page 1.
    ui->stackedWidget->setCurrentIndex(0);
    ui->stackedWidget_2->setCurrentIndex(0);
    ui->failedLabel->hide();
    ui->progressBar->setValue(0);
    ui->retryBtn->show();
    connect(ui->retryBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onRetryBtnClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onClickHereDownloadClicked);
    connect(ui->installBtn, &QPushButton::clicked, this, [this] {
        emit StdUpgradeMgr::getInstance()->sFirstShowUpgrade();
        openInstaller();
    });
    // Comes after the form and its connections are set up, because downloadInstall() already
    // writes texts into the form.
    downloadInstall(true);
    Upgrade::setCenterPosition(this);
    UgStyle::shadow(this, ui->objectWidget);
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg() {
    // The transfer ends before anything it would call back into goes away.
    delete m_client;
    m_client = nullptr;
    delete ui;
    S_instance = nullptr;
    Upgrade::setIsUpgrading(false);
}

// The path is worked out again on each attempt from the service's current values. Without fresh
// the partial file stays, which gives the resume option something to continue from.
void UpgradeProgress10Dlg::downloadInstall(bool fresh) {
    StdUpgradeMgr* service = StdUpgradeMgr::getInstance();
    const QUrl address(service->getIntallerDownloadUrlMac());
    m_strInstallerPath = UpgradeInstaller::installerPath(service->getIntallerDownloadDefaultDownloadingPath(),
                                                         service->getClientFileName(), address);
    if (fresh)
        QFile::remove(m_strInstallerPath);
    m_client->get(address)
        .redirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy)
        .downloadToFile(m_strInstallerPath)
        .enableResume(true)
        .onDownloadProgress([this](qint64 received, qint64 total) { onDownloading(received, total); })
        .onDownloadFinished([this](const QString&) { onDownloadFinished(); })
        .onDownloadFailed([this](const QString&) { onDownloadFailed(); })
        .download();
    showStateTexts();
}

void UpgradeProgress10Dlg::onDownloading(qint64 downloadedSize, qint64 totoalSize) {
    if (!S_instance)
        return;
    const int percent = UpgradeProgress::percent(downloadedSize, totoalSize);
    ui->progressLabel->setText(QStringLiteral("%1%").arg(percent));
    ui->progressBar->setValue(percent);
    update();
}

void UpgradeProgress10Dlg::onDownloadFinished() {
    QString why;
    UpgradeInstaller::checkDownloaded(m_strInstallerPath, Upgrade::Instance()->getUpdateSha256(), &why);
    // The reason is stored before onDownloadFailed(), whose showStateTexts() call puts it on the
    // page. The rejected file is already deleted, so Retry has no bytes to resume from.
    if (!why.isEmpty()) {
        showFailure(why);
        onDownloadFailed();
        return;
    }
    m_bFinished = true;
    ui->progressLabel->setText(QStringLiteral("100%"));
    ui->progressBar->setValue(100);
    ui->stackedWidget->setCurrentIndex(1);
    ui->stackedWidget_2->setCurrentIndex(1);
    // The installer opens 100 ms later, after the finished page is set. Cancel within that time
    // sets m_bClosing and stops it; if the window is gone, the timer's context object drops the
    // call.
    QTimer::singleShot(100, this, [this] {
        if (m_bClosing)
            return;
        emit StdUpgradeMgr::getInstance()->sFirstShowUpgrade();
        openInstaller();
    });
}

void UpgradeProgress10Dlg::onDownloadFailed() {
    m_bFailed = true;
    showStateTexts();
    ui->failedLabel->show();
    ui->progressLabel->hide();
}

void UpgradeProgress10Dlg::showFailure(const QString& why) {
    m_strFailure = why;
}

// Works from the flags alone, so it can be called again after each state change and after a
// translation.
void UpgradeProgress10Dlg::showStateTexts() {
    ui->retryBtn->setText(m_bFailed ? tr("Retry") : tr("Run in Background"));
    ui->textBrowser->setPlainText(m_strFailure.isEmpty()
                                      ? tr("Available updates will be downloaded and installed automatically, or "
                                           "you can manually download updates from our website.")
                                      : m_strFailure);
}

// One button with three roles. The finished state is tested first because m_bFailed is false then
// too, and the click would otherwise minimise the window instead of opening the installer.
void UpgradeProgress10Dlg::onRetryBtnClicked() {
    if (m_bFinished) {
        openInstaller();
        return;
    }
    if (!m_bFailed) {
        // "Run in Background": a normal frame so the window manager can minimise it.
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showMinimized();
        return;
    }
    ui->failedLabel->hide();
    ui->progressLabel->show();
    // The failure state is cleared before the new attempt, since downloadInstall() ends in
    // showStateTexts() and would otherwise show Retry and the old reason again.
    m_bFailed = false;
    m_strFailure.clear();
    downloadInstall(false);
}

void UpgradeProgress10Dlg::onCloseClicked() {
    m_bClosing = true;
    // Deletion waits for the event loop because this runs inside the window's own button click or
    // close event.
    deleteLater();
    hide();
}

void UpgradeProgress10Dlg::onClickHereDownloadClicked() {
    QDesktopServices::openUrl(QUrl(StdUpgradeMgr::getInstance()->getIntallerDownloadWebUrlMac()));
}

void UpgradeProgress10Dlg::openInstaller() {
    UpgradeInstaller::open(m_strInstallerPath);
}

void UpgradeProgress10Dlg::addFramelessHint() {
    if (windowFlags() & Qt::FramelessWindowHint)
        return;
    // Changing the flags re-creates the window: keep it shown as it was.
    const bool visible = isVisible();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Changing the flags hides the window. The show is queued because this can run from inside
    // showEvent().
    if (visible)
        QMetaObject::invokeMethod(this, "showNormal", Qt::QueuedConnection);
}

// A text 150 pixels wide gives a button of 200; one of 190 gives 222 with padding 32, or 206 with
// padding 16.
void UpgradeProgress10Dlg::fitRetryButton(int padding) {
    const int width = ui->retryBtn->fontMetrics().horizontalAdvance(ui->retryBtn->text());
    ui->retryBtn->setFixedWidth(width < 180 ? 200 : width + padding);
}

void UpgradeProgress10Dlg::showEvent(QShowEvent* event) {
    UgStyle::tightenTextBrowsers(this);
    // Sent to the task bar it keeps its frame, so the window manager can minimise it.
    if (!isMinimized()) {
        addFramelessHint();
        Upgrade::setCenterPosition(this);
    }
    fitRetryButton(32);
    QMainWindow::showEvent(event);
}

void UpgradeProgress10Dlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's own texts came back: say again what the window is doing.
        showStateTexts();
        // Measures the button's current text, so it must follow showStateTexts().
        fitRetryButton(16);
    } else if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        // Back from the task bar: frameless again and centred.
        QTimer::singleShot(0, this, [this] {
            addFramelessHint();
            Upgrade::setCenterPosition(this);
        });
    }
    QMainWindow::changeEvent(event);
}

void UpgradeProgress10Dlg::closeEvent(QCloseEvent* event) {
    onCloseClicked();
    QMainWindow::closeEvent(event);
}

// A frameless window has no title bar to drag, so press, move and release are all passed to m_drag
// before the base class sees them.
void UpgradeProgress10Dlg::mousePressEvent(QMouseEvent* event) {
    m_drag.press(this, event);
    QMainWindow::mousePressEvent(event);
}

void UpgradeProgress10Dlg::mouseMoveEvent(QMouseEvent* event) {
    m_drag.move(this, event);
    QMainWindow::mouseMoveEvent(event);
}

void UpgradeProgress10Dlg::mouseReleaseEvent(QMouseEvent* event) {
    m_drag.release(event);
    QMainWindow::mouseReleaseEvent(event);
}
