/*
 * Loads the auto-stop settings into a frameless application-modal popup and stores them when the
 * user confirms. The controls are filled from record_config in the constructor, and the OK button
 * hides the popup before reset_save_timer_task() copies them back and writes them. Cancel and
 * close only hide it, leaving the settings as they were.
 */
#include "record_task_bar.h"
#include "ui_record_task_bar.h"

#include <QTime>

#include "record_config.h"

record_task_bar::record_task_bar(QWidget* parent) : base_wgt(parent), ui(new Ui::record_task_barClass) {
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    set_wgt_shadow(ui->main_wgt);
    enable_move(true);

    const record_config* config = record_config::instance();
    ui->check_auto_stop->setChecked(config->is_auto_stop);
    // A QTime holds less than one day, so the remainder drops whole days: 90000 seconds shows as
    // 01:00:00.
    ui->edit_time->setTime(QTime(0, 0).addSecs(int(config->record_duration % 86400)));
    if (config->record_is_one_time)
        ui->radio_one_time->setChecked(true);
    else
        ui->radio_alawys->setChecked(true);
    // Called by hand because the stateChanged connection does not exist yet when setChecked() runs
    // above.
    enable_choices(config->is_auto_stop);

    connect(ui->check_auto_stop, &QCheckBox::stateChanged, this,
            [this](int state) { enable_choices(state == Qt::Checked); });
    connect(ui->btn_ok, &QPushButton::clicked, this, [this]() {
        hide();
        reset_save_timer_task();
    });
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->btn_close, &QPushButton::clicked, this, &QWidget::hide);
}

record_task_bar::~record_task_bar() {
    delete ui;
}

void record_task_bar::enable_choices(bool enable) {
    ui->edit_time->setEnabled(enable);
    ui->radio_one_time->setEnabled(enable);
    ui->radio_alawys->setEnabled(enable);
}

void record_task_bar::reset_save_timer_task() {
    record_config* config = record_config::instance();
    config->is_auto_stop = ui->check_auto_stop->isChecked();
    config->record_is_one_time = ui->radio_one_time->isChecked();
    // Milliseconds since midnight become whole seconds: 00:30:00 gives 1800000 / 1000 = 1800.
    config->record_duration = ui->edit_time->time().msecsSinceStartOfDay() / 1000;
    config->write_timer_task();
}

void record_task_bar::on_click_ok() {
    hide();
}

void record_task_bar::on_click_cancel() {
    hide();
}

void record_task_bar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    base_wgt::changeEvent(event);
}
