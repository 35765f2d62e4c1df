#include "capturescreen_messagebox.h"

#include <QEvent>
#include <QFrame>

#include "record_config.h"
#include "ui_capturescreen_messagebox.h"

capturescreen_messagebox::capturescreen_messagebox(QWidget* parent) : BaseDialog(parent, true), ui(new Ui_capturescreen_messageboxClass) {
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(365);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(16);
    ui->horizontalLayout_4->setSpacing(28);
    fit_open_button();
    connect(ui->btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->check_again, &QCheckBox::stateChanged, this, [](int state) {
        record_config* config = record_config::instance();
        config->capture_tool_messagebox = state != Qt::Checked;
        config->write_db_setting();
    });
}

capturescreen_messagebox::~capturescreen_messagebox() { delete ui; }

void capturescreen_messagebox::fit_open_button() {
    // Measured in the button's own (style-sheet) font; a wider button or a
    // wrapped message widens or lengthens the box instead of cutting them.
    ui->btn_ok->ensurePolished();
    // Beside the text: the style sheet's padding (24 px a side) and the style's own frame.
    ui->btn_ok->setMinimumWidth(qMax(120, ui->btn_ok->fontMetrics().horizontalAdvance(ui->btn_ok->text()) + 52));
    fitFrameToContents();
}

void capturescreen_messagebox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(m_mainFrame);
        fit_open_button();
    }
}
