// The automatic stop of the General area and the scheduled-recording hooks:
// the Task Scheduler, the title-bar countdown and the start when it is due.

#include <QEventLoop>
#include <QMouseEvent>
#include <QPushButton>
#include <QTime>
#include <glog/logging.h>

#include "main_frame_services.h"
#include "mask_wgt.h"
#include "record_config.h"
#include "record_gmain.h"
#include "record_main_frame.h"
#include "record_task.h"
#include "record_task_logic.h"
#include "record_task_setting.h"

void record_main_frame::init_global_ui() {
    // Setting a control saves all three values at once, so the stored values are
    // read first: a time change must not overwrite the repeat choice still to load.
    const record_config* config = record_config::instance();
    const bool on = config->is_auto_stop;
    const qint64 duration = config->record_duration;
    const bool one_time = config->record_is_one_time;
    ui.check_auto_stop->setChecked(on);
    ui.edit_record_time->setEnabled(on);
    // The stored duration is in seconds and is added to midnight in milliseconds: 5400 becomes
    // 5400000 and shows as 01:30:00. QTime wraps after a day, so 86400 would show as 00:00:00.
    ui.edit_record_time->setTime(QTime(0, 0).addMSecs(static_cast<int>(duration * 1000)));
    ui.radio_one_time->setChecked(one_time);
    ui.radio_always->setChecked(!one_time);
    ui.radio_one_time->setEnabled(on);
    ui.radio_always->setEnabled(on);
    // This function runs again on each reload. Qt does not install the same filter twice on an
    // object, so one click still gives one call.
    ui.wgt_task->installEventFilter(this);
}

// Saves the three General values together from what the controls show now, so it must not run
// while they are only partly loaded.
void record_main_frame::reset_save_timer_task() {
    record_config* config = record_config::instance();
    config->is_auto_stop = ui.check_auto_stop->isChecked();
    config->record_is_one_time = ui.radio_one_time->isChecked();
    // The reverse of the conversion in init_global_ui: 01:30:00 is 5400000 ms and is stored as
    // 5400. Fractions of a second are dropped.
    config->record_duration = ui.edit_record_time->time().msecsSinceStartOfDay() / 1000;
    config->write_timer_task();
}

// Gives the scheduler row the hover look and click of a single button, though it consists of an
// icon and a label. The events are watched, not consumed: they still go to base_wgt.
bool record_main_frame::eventFilter(QObject* obj, QEvent* e) {
    if (obj == ui.wgt_task) {
        if (e->type() == QEvent::Enter) {
            ui.btn_task_setting->setStyleSheet(
                QStringLiteral("QPushButton{border:0px;border-image:url(:/image/icon_global_setting_h.png);}"));
            ui.lab_task->setStyleSheet(
                QStringLiteral("color: #FF7D38;font-family: Poppins;font-size: 14px;font-weight: 400;"));
        } else if (e->type() == QEvent::Leave) {
            ui.btn_task_setting->setStyleSheet(
                QStringLiteral("QPushButton{border:0px;border-image:url(:/image/icon_global_setting_n.png);}"));
            ui.lab_task->setStyleSheet(
                QStringLiteral("color: #5C5C5C;font-family: Poppins;font-size: 14px;font-weight: 400;"));
        } else if (e->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // This call waits in a nested event loop, so the handling of the mouse press ends only
            // after the scheduler has closed.
            popup_task_setting();
        }
    }
    return base_wgt::eventFilter(obj, e);
}

// Shows the scheduler and waits in a local event loop, while timers and the countdown keep
// running. The wait ends through on_task_setting_closed, called by the dialog's clicked signal or
// by a task falling due.
void record_main_frame::popup_task_setting() {
    // One scheduler at a time: a second click while it is open only raises it.
    if (m_task_setting) {
        m_task_setting->raise();
        return;
    }
    main_frame_services::current()->send_event(QStringLiteral("global_scheduled_task"));
    auto* loop = new QEventLoop(this);
    // Stored before the dialog is shown, because on_task_setting_closed finds the loop to end
    // through this member.
    m_task_loop = loop;
    auto* mask = new mask_wgt(QStringList{QStringLiteral("record_main_frame")}, ui.main_frame);
    auto* dialog = new record_task_setting(this);
    m_task_setting = dialog;
    connect(dialog, &record_task_setting::clicked, this, &record_main_frame::on_task_setting_closed,
            Qt::DirectConnection);
    dialog->show();
    loop->exec();
    dialog->deleteLater();
    // deleteLater() leaves the dialog alive for a moment, and the QPointer with it. Clearing it
    // here lets the next click open a new scheduler instead of raising the one about to go.
    m_task_setting = nullptr;
    delete mask;
}

void record_main_frame::on_task_setting_closed() {
    if (!m_task_loop)
        return;
    m_task_loop->quit();
    // The loop is still inside exec() in popup_task_setting, so it may only be deleted later.
    // Clearing the member at once turns a second call into a no-op.
    m_task_loop->deleteLater();
    m_task_loop = nullptr;
}

// Loads the stored task, starts its timer and links the countdown to the title bar. Call it once:
// a second call would connect the signals again and start a due recording twice.
void record_main_frame::judge_is_record_task() {
    record_task* task = record_task::instance();
    task->read_task_config();
    task->start_record_task_timer();
    connect(task, &record_task::sig_record_task_cutdown, this, &record_main_frame::on_record_task_cutdown);
    connect(task, &record_task::sig_visible_title_cutdown, this, [this](bool) { ui.wgt_title->set_record_task_cutdown(0); });
}

void record_main_frame::on_record_task_cutdown(qint64 seconds) {
    ui.wgt_title->set_record_task_cutdown(seconds);
    // Other values only refresh the title bar: 5 shows the countdown and returns, 0 goes on to
    // start the recording.
    if (seconds != 0)
        return;
    record_gmain::instance()->close_record_task_msgbox();
    if (m_task_setting) {
        m_task_setting->hide();
        m_task_setting->visible_child_control(false);
        // Hidden without its answer: end the wait as a cancel would, so the mask goes.
        on_task_setting_closed();
    }
    record_task* task = record_task::instance();
    // Cleared and written before the check for a running recording, so a task that falls due at a
    // busy moment is used up and not kept for later.
    task->is_exist_task = false;
    task->write_task_config();
    if (record_config::instance()->record_is_running) {
        LOG(INFO) << "scheduled recording due while another recording runs; the task is dropped";
        return;
    }
    // Reached only when no other recording runs, so the page is not reset under one.
    ui.record_desktop->reset_logic(false);
    record_task_logic::instance()->start_record();
}
