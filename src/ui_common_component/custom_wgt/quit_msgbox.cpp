/*
 * Asks whether closing the window should minimise or quit, and starts from the stored choice. The
 * buttons only accept or reject; the choice reaches the configuration when save_setting() is
 * called.
 */
#include "quit_msgbox.h"

#include <QFrame>

#include "ui_quit_msgbox.h"

#include "record_config.h"

namespace {
constexpr int close_minimise = 1;
constexpr int close_exit = 2;
constexpr int language_italian = 6;
}  // namespace

quit_msgbox::quit_msgbox(QWidget* parent) : BaseDialog(parent, true), ui(new Ui::quit_msgboxClass) {
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(365);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(16);
    // Any stored value other than close_exit selects minimise.
    if (record_config::instance()->click_close_state == close_exit)
        ui->radio_quit->setChecked(true);
    else
        ui->radio_min->setChecked(true);
    ui->horizontalLayout_4->setSpacing(16);
    connect(ui->btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
}

quit_msgbox::~quit_msgbox() {
    delete ui;
}

void quit_msgbox::save_setting() {
    record_config* cfg = record_config::instance();
    cfg->click_close_state = ui->radio_min->isChecked() ? close_minimise : close_exit;
    // Inverted: a ticked box stores false.
    cfg->is_close_tip = !ui->check_again->isChecked();
    cfg->write_db_setting();
}

// The height is chosen at each show, so a language changed since the last one is taken into
// account.
void quit_msgbox::showEvent(QShowEvent* e) {
    // Italian texts need the extra line.
    setFixedHeight(record_config::instance()->language == language_italian ? 260 : 240);
    BaseDialog::showEvent(e);
}

void quit_msgbox::changeEvent(QEvent* e) {
    // The texts live in m_mainFrame, the widget given to setupUi().
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_mainFrame);
    BaseDialog::changeEvent(e);
}
