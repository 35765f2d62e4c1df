/*
 * Shows a modal failure notice with a link to the manual download page. It starts no request
 * itself: the retry and close buttons share one slot that closes the dialog, and the link leaves
 * it open.
 */
#include "upgradenetfaildlg.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>

#include "stdupgrademgr.h"
#include "ui_upgradenetfaildlg.h"
#include "upgrade.h"

UpgradeNetFailDlg::UpgradeNetFailDlg(QWidget* parent) : ugBaseDialog(parent), ui(new Ui::UpgradeNetFailDlg) {
    ui->setupUi(this);
    setModal(true);
    // The popup bits make it a frameless tool window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->retryBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onCloseClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onCloseClicked);
    connect(ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onClickHereDownloadClicked);
    Upgrade::setCenterPosition(this);
    setShadowEffect(ui->widget);
}

UpgradeNetFailDlg::~UpgradeNetFailDlg() {
    delete ui;
}

void UpgradeNetFailDlg::onRetryBtnClicked() {
    close();
}

void UpgradeNetFailDlg::onClickHereDownloadClicked() {
    QDesktopServices::openUrl(QUrl(StdUpgradeMgr::getInstance()->getIntallerDownloadWebUrlMac()));
}

void UpgradeNetFailDlg::onCloseClicked() {
    close();
}

// The texts come from the form alone, so retranslateUi() is enough here.
void UpgradeNetFailDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    ugBaseDialog::changeEvent(event);
}

// Both buttons go through close(), which hides the dialog only if this event is accepted. Ignoring
// it, as the forced dialogs do, would leave the buttons without effect.
void UpgradeNetFailDlg::closeEvent(QCloseEvent* event) {
    event->accept();
}

void UpgradeNetFailDlg::keyPressEvent(QKeyEvent* event) {
    // No key reaches the dialog base, so Escape does not close the notice.
    event->accept();
}
