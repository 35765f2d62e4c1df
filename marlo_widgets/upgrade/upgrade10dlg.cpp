/*
 * Shows an offered version with its notes and, on Update, hands over to a separate download
 * window. The caller fills in version and remark before running the dialog.
 */
#include "upgrade10dlg.h"

#include "stdupgrademgr.h"
#include "ui_upgrade10dlg.h"
#include "upgrade.h"
#include "upgradeprogress10dlg.h"

Upgrade10Dlg::Upgrade10Dlg(QWidget* parent) : ugBaseDialog(parent), ui(new Ui::Upgrade10Dlg) {
    ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->closeBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(ui->updateBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onUpdateClicked);
    // Comes after setupUi(), since centring needs the size the form gives.
    Upgrade::setCenterPosition(this);
    setShadowEffect(ui->widget);
}

Upgrade10Dlg::~Upgrade10Dlg() {
    delete ui;
}

void Upgrade10Dlg::setVersion(const QString& version) {
    // Kept so that a language change can rebuild the sentence around it.
    m_version = version;
    ui->versionText->setText(tr("A new version %1 is available.").arg(version));
}

void Upgrade10Dlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() puts the form's own texts back, so the notes are saved first and
        // restored after it.
        const QString notes = ui->releaseNotesText->toHtml();
        ui->retranslateUi(this);
        ui->releaseNotesText->setHtml(notes);
        setVersion(m_version);
    }
    ugBaseDialog::changeEvent(event);
}

void Upgrade10Dlg::setRemark(const QString& remark) {
    ui->releaseNotesText->setHtml(remark);
}

void Upgrade10Dlg::onUpdateClicked() {
    // Hiding ends the dialog's exec() loop, but exec() returns only after this slot does, so the
    // notice still exists for the lines below.
    hide();
    // Lives on after this notice; it deletes itself when closed.
    auto* window = new UpgradeProgress10Dlg(nullptr);
    Upgrade::setCenterPosition(window);
    window->showMinimized();
    window->showNormal();
    window->raise();
    close();
}

void Upgrade10Dlg::onCloseClicked() {
    close();
}
