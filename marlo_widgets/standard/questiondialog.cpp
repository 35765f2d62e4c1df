#include "questiondialog.h"

#include <QPushButton>

#include "ui_questiondialog.h"

QuestionDialog::QuestionDialog(const QString& text, QWidget* parent)
    : BaseDialog(parent, true), ui(new Ui::QuestionDialog) {
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(44);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(16);
    ui->msgLabel->setText(text);
    ui->msgLabel->adjustSize();
    // A window's layout ignores height-for-width: reserve the wrapped height so
    // a long text makes the box grow instead of being cut off.
    ui->msgLabel->setMinimumHeight(ui->msgLabel->heightForWidth(ui->msgLabel->width()));
    // Centred at the size the text gives it, not at the size before.
    resize(width(), qMax(height(), sizeHint().height()));
    centerWindow(false);
    connect(ui->yesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QuestionDialog::~QuestionDialog() {
    delete ui;
}

void QuestionDialog::setYesButtonText(const QString& text) {
    ui->yesBtn->setText(text);
}

void QuestionDialog::setNoButtonText(const QString& text) {
    ui->cancelBtn->setText(text);
}
