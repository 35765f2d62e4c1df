/*
 * Shows the two hotkeys in a translucent floating panel whose layout comes from the generated
 * form. The owner supplies the key texts through setKeywordText, and the panel keeps them across a
 * language change.
 */
#include "cutdown_tip_widget.h"
#include "ui_cutdown_tip_widget.h"

#include <QIcon>

#include "floating_window.h"
#include "window_shaper.h"

cutdown_tip_widget::cutdown_tip_widget(QWidget* parent) : QWidget(parent), ui(new Ui::cutdown_tip_widgetClass) {
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    floating_window::make(this, floating_window::layer_bars);
    window_shaper::shape_to_paint(this);
    setWindowIcon(QIcon(QStringLiteral(":/image/logo.png")));
    setWindowTitle(tr("Rekora"));
}

cutdown_tip_widget::~cutdown_tip_widget() {
    delete ui;
}

void cutdown_tip_widget::setKeywordText(QString start_stop_key, QString pause_key) {
    ui->label_3->setText(start_stop_key);
    ui->label_4->setText(pause_key);
}

void cutdown_tip_widget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi can overwrite the labels with the form's own texts, so the hotkeys are
        // read before it and put back after it.
        const QString start = ui->label_3->text(), pause = ui->label_4->text();
        ui->retranslateUi(this);
        setWindowTitle(tr("Rekora"));
        setKeywordText(start, pause);
    }
    QWidget::changeEvent(event);
}
