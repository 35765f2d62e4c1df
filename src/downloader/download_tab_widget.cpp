/*
 * Shows which of three tabs is chosen and reports it. A click goes through on_check_tab, which
 * turns the sending button into a number, to check_tab, which marks the button and its line and
 * emits sig_check_tab; code can call check_tab directly. The red dot is in no layout, so it is
 * placed by hand on show and after a language change.
 */
#include "download_tab_widget.h"

#include <QEvent>
#include <QTimer>

#include "ui_download_tab_widget.h"

download_tab_widget::download_tab_widget(QWidget* parent) : QWidget(parent), ui(new Ui::download_tab_widgetClass) {
    ui->setupUi(this);
    ui->lab_recording->hide();
    ui->lab_recorded->hide();
    m_redPoint = new QLabel(ui->widget_3);
    m_redPoint->setObjectName("red_point");
    m_redPoint->setFixedSize(6, 6);
    m_redPoint->setStyleSheet("border-radius:3px;background:red;");
    m_redPoint->hide();
    for (QPushButton* b : {ui->btn_record_pre, ui->btn_recording, ui->btn_recorded})
        connect(b, &QPushButton::clicked, this, &download_tab_widget::on_check_tab);
}

download_tab_widget::~download_tab_widget() { delete ui; }

void download_tab_widget::on_check_tab() {
    int tab = 0;
    if (sender() == ui->btn_recording) {
        tab = 1;
    } else if (sender() == ui->btn_recorded) {
        // A click clears the dot, while check_tab(2) called from code leaves it as it is.
        m_redPoint->hide();
        tab = 2;
    }
    check_tab(tab);
}

void download_tab_widget::check_tab(int tab) {
    QPushButton* buttons[] = {ui->btn_record_pre, ui->btn_recording, ui->btn_recorded};
    QLabel* lines[] = {ui->lab_pre_record, ui->lab_recording, ui->lab_recorded};
    for (int i = 0; i < 3; ++i) {
        lines[i]->hide();
        buttons[i]->setChecked(false);
    }
    // A number outside 0 to 2 leaves no tab marked but is still emitted.
    if (tab >= 0 && tab < 3) {
        buttons[tab]->setChecked(true);
        lines[tab]->show();
    }
    emit sig_check_tab(tab);
}

void download_tab_widget::show_red_point(bool on) { m_redPoint->setVisible(on); }

void download_tab_widget::placeRedPoint() { m_redPoint->move(ui->widget_3->width() - 15, 3); }

void download_tab_widget::showEvent(QShowEvent* event) {
    placeRedPoint();
    QWidget::showEvent(event);
}

void download_tab_widget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // After the new texts have been laid out.
        QTimer::singleShot(40, this, &download_tab_widget::placeRedPoint);
    }
    QWidget::changeEvent(event);
}
