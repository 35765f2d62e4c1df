/*
 * Fills the shared about-box form, sets its texts and logo, and reports a click on the update
 * button. Both buttons close the box; the update button also emits a signal and sets a flag. A
 * language change re-translates the form and is not passed on to BaseDialog.
 */
#include "aboutdialog.h"

#include <QEvent>

#include "aboutbox.h"
#include "ui_aboutdialog.h"

AboutDialog::AboutDialog(QWidget* parent) : BaseDialog(parent, true), ui(new Ui::AboutDialog) {
    aboutbox::build(this, ui, m_mainFrame, &m_bKeysAllowed);
    connect(ui->closeBtn, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(ui->checkUpdateBtn, &QPushButton::clicked, this, &AboutDialog::onCheckUpdateBtnClicked);
}

AboutDialog::~AboutDialog() {
    delete ui;
}

void AboutDialog::setAppName(const QString& name) {
    ui->label_2->setText(name);
}

void AboutDialog::setAppVersion(const QString& version) {
    ui->label_5->setText(version);
}

void AboutDialog::setUpgradeDate(const QString& date) {
    ui->labelDate->setText(date);
}

void AboutDialog::setAppLogo(const QPixmap& logo) {
    ui->label_logo->setPixmap(logo);
}

void AboutDialog::onCloseClicked() {
    close();
}

void AboutDialog::onCheckUpdateBtnClicked() {
    emit sCheckUpdate();
    // Set after the signal, so a directly connected slot still sees the old value; code that runs
    // after the box has closed reads true.
    m_bCheckUpdate = true;
    close();
}

void AboutDialog::resizeEvent(QResizeEvent* event) {
    ui->closeBtn->move(20, 20);
    BaseDialog::resizeEvent(event);
}

void AboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        aboutbox::retranslate(ui, m_mainFrame);
        return;
    }
    BaseDialog::changeEvent(event);
}
