/*
 * Shows a modal notice that Update ends as accepted, while the close button calls
 * Upgrade::endProcess(). Close requests and key presses are ignored, which leaves the two buttons
 * as the user's way out.
 */
#include "upgradeforce10dlg.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "ui_upgradeforce10dlg.h"
#include "upgrade.h"

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget* parent) : ugBaseDialog(parent), ui(new Ui::UpgradeForce10Dlg) {
    ui->setupUi(this);
    setModal(true);
    // Qt::Popup joined to a dialog's own type bits gives Qt::Tool, not a popup that closes on an
    // outside click.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->updateBtn, &QPushButton::clicked, this, &UpgradeForce10Dlg::onUpdateClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeForce10Dlg::onCloseClicked);
    Upgrade::setCenterPosition(this);
    setShadowEffect(ui->widget);
}

UpgradeForce10Dlg::~UpgradeForce10Dlg() {
    delete ui;
}

void UpgradeForce10Dlg::setVersion(const QString&) {}

void UpgradeForce10Dlg::setRemark(const QString& remark) {
    ui->releaseNotesText->setHtml(remark);
}

void UpgradeForce10Dlg::onUpdateClicked() {
    accept();
}

void UpgradeForce10Dlg::onCloseClicked() {
    Upgrade::endProcess();
}

// accept() does not pass through here, so ignoring close requests does not hold back Update.
void UpgradeForce10Dlg::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void UpgradeForce10Dlg::keyPressEvent(QKeyEvent* event) {
    // Escape must not reject the notice; no key goes on to the dialog base.
    event->ignore();
}
