/*
 * Connects the about form to its callers: the setters fill in its labels, and the update button
 * reports through both a signal and a public flag. The shared aboutbox helpers build the form in
 * the content frame and renew its texts.
 */
#include "stdaboutdialog.h"

#include <QEvent>

#include "aboutbox.h"
#include "ui_stdaboutdialog.h"

StdAboutDialog::StdAboutDialog(QWidget* parent) : BaseDialog(parent, true), ui(new Ui::StdAboutDialog) {
    aboutbox::build(this, ui, m_mainFrame, &m_bKeysAllowed);
    connect(ui->closeBtn, &QPushButton::clicked, this, &StdAboutDialog::onCloseClicked);
    connect(ui->checkUpdateBtn, &QPushButton::clicked, this, &StdAboutDialog::onCheckUpdateBtnClicked);
}

StdAboutDialog::~StdAboutDialog() {
    delete ui;
}

void StdAboutDialog::setAppName(const QString& name) {
    ui->label_2->setText(name);
}

void StdAboutDialog::setAppVersion(const QString& version) {
    ui->label_5->setText(version);
}

void StdAboutDialog::setUpgradeDate(const QString& date) {
    ui->labelDate->setText(date);
}

void StdAboutDialog::setAppLogo(const QPixmap& logo) {
    ui->label_logo->setPixmap(logo);
}

void StdAboutDialog::onCloseClicked() {
    close();
}

void StdAboutDialog::onCheckUpdateBtnClicked() {
    // Emitted before the flag is set, so a directly connected slot still reads m_bCheckUpdate as
    // it was; code that runs after the dialog has closed sees true.
    emit sCheckUpdate();
    m_bCheckUpdate = true;
    close();
}

void StdAboutDialog::resizeEvent(QResizeEvent* event) {
    ui->closeBtn->move(20, 20);
    BaseDialog::resizeEvent(event);
}

void StdAboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Language changes end here and are not passed on to the base class.
        aboutbox::retranslate(ui, m_mainFrame);
        return;
    }
    BaseDialog::changeEvent(event);
}
