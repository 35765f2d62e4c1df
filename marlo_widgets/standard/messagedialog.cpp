#include "messagedialog.h"

#include <QDesktopServices>
#include <QPushButton>

#include "ui_messagedialog.h"

MessageDialog::MessageDialog(const QString& text, QWidget* parent)
    : BaseDialog(parent, true), ui(new Ui::MessageDialog) {
    // Popup bits on a dialog make a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(24);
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
    connect(ui->msgLabel, &StdLabel::sClicked, this, [this] {
        if (!m_url.isEmpty())
            QDesktopServices::openUrl(m_url);
    });
    ui->closeBtn->raise();
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
}

MessageDialog::~MessageDialog() {
    delete ui;
}

void MessageDialog::information(const QString& text, QWidget* parent) {
    MessageDialog dialog(text, parent);
    dialog.exec();
}

bool MessageDialog::information(const QString& text, const QString& okText, QWidget* parent) {
    MessageDialog dialog(text, parent);
    dialog.ui->okBtn->setText(okText);
    return dialog.exec() == QDialog::Accepted;
}

void MessageDialog::information(const QString& text, const QUrl& url, QWidget* parent) {
    MessageDialog dialog(text, parent);
    dialog.setOpenExternalLink(url);
    dialog.exec();
}

void MessageDialog::setOpenExternalLink(const QUrl& url) {
    ui->msgLabel->setTextFormat(Qt::RichText);
    ui->msgLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    ui->msgLabel->setOpenExternalLinks(true);
    ui->msgLabel->setCursor(Qt::PointingHandCursor);
    m_url = url;
}
