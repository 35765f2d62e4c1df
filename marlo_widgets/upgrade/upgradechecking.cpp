/*
 * Starts a version check while being built and stays open until the checker signals an outcome or
 * the user cancels. The bar follows a timer, not the request's real progress.
 */
#include "upgradechecking.h"

#include "ui_upgradechecking.h"
#include "upgrade.h"

UpgradeChecking::UpgradeChecking(QWidget* parent) : ugBaseDialog(parent), ui(new Ui::UpgradeChecking) {
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(tr("Check for Updates"));
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(Upgrade::Instance(), &Upgrade::sOverCheckdlg, this, &UpgradeChecking::onOverCheckUpgrade);
    Upgrade::setCenterPosition(this);
    setShadowEffect(ui->widget);
    // Connected to the outcome signal beforehand. Even a refused address reports through the event
    // loop, so the outcome cannot arrive inside this constructor.
    Upgrade::Instance()->checkUpdate();
    connect(&m_timer, &QTimer::timeout, this, &UpgradeChecking::onTimeout);
    m_timer.start(1000);
}

UpgradeChecking::~UpgradeChecking() {
    m_timer.stop();
    delete ui;
}

void UpgradeChecking::onTimeout() {
    // Three ticks show 30; from the tenth on it stays at 100, as a check may take 15 seconds.
    m_nTick = qMin(m_nTick + 1, 10);
    ui->progressBar->setValue(m_nTick * 10);
}

void UpgradeChecking::onCloseClicked() {
    Upgrade::Instance()->m_bCanceled = true;
    close();
}

void UpgradeChecking::onOverCheckUpgrade() {
    hide();
    close();
}
