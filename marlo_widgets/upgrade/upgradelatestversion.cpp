/*
 * Tells the user that the running version is current, taking the version from
 * Upgrade::getVersion() in the constructor. Both buttons just close the dialog, and a language
 * change rebuilds the label from the stored version.
 */
#include "upgradelatestversion.h"

#include "ui_upgradelatestversion.h"
#include "upgrade.h"

UpgradeLatestVersion::UpgradeLatestVersion(QWidget* parent) : ugBaseDialog(parent), ui(new Ui::UpgradeLatestVersion) {
    ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    connect(ui->okBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    setVersion(Upgrade::getVersion());
    Upgrade::setCenterPosition(this);
    setShadowEffect(ui->widget);
}

UpgradeLatestVersion::~UpgradeLatestVersion() {
    delete ui;
}

void UpgradeLatestVersion::setVersion(const QString& version) {
    m_version = version;
    ui->versionLabel->setText(tr("You're on the latest version %1").arg(version));
}

void UpgradeLatestVersion::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() puts the form's own text back into the label, so the version has to be
        // filled in again after it.
        ui->retranslateUi(this);
        setVersion(m_version);
    }
    ugBaseDialog::changeEvent(event);
}

void UpgradeLatestVersion::onCloseClicked() {
    close();
}
