/*
 * Shows a frameless dialog whose send button hands a prepared mailto link to the system's mail
 * program and then closes the dialog as accepted.
 */
#include "help_us_translate.h"

#include <QFrame>

#include "ui_help_us_translate.h"

#include <QDesktopServices>
#include <QUrl>

#include "cwgt_utils.h"
#include "endpoint_settings.h"

namespace {
const char* product_name = "Rekora";
}

help_us_translate::help_us_translate(QWidget* parent) : BaseDialog(parent, true), ui(new Ui::help_us_translateClass) {
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(365);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(16);
    cwgt_utils::fit_label_texts(m_mainFrame);
    centerWindow(false);
    connect(ui->btn_send, &QPushButton::clicked, this, &help_us_translate::send_mail);
}

help_us_translate::~help_us_translate() {
    delete ui;
}

void help_us_translate::send_mail() {
    // The placeholders are filled by number, not by position: %1 is the product name, used in
    // subject and body, and %2 the address.
    const QString address =
        QString("mailto:%2?subject=Help to translate %1&body=I would like to translate %1 in { "
                "REPLACE THIS WITH LANGUAGE YOU WANT TO TRANLATE }")
            .arg(QLatin1String(product_name), QStringLiteral(REKORA_SUPPORT_MAIL));
    QDesktopServices::openUrl(QUrl(address));
    accept();
}
