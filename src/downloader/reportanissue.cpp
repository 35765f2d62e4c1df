/*
 * Shows a failed download's details in a frameless dialog and posts them, with the user's e-mail
 * and description, as a form body. The product and error setters redraw the summary; submitting
 * locks the form behind a loading widget until onNetworkFinished gets the reply. Acceptance closes
 * the dialog, and any other outcome of a request goes through backToEditing. The report address
 * starts empty, so setReportUrl has to be called before the user submits.
 */
#include "reportanissue.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>

#include "downloader_settings.h"
#include "downloaderdatamanage.h"
#include "loadingwd.h"
#include "marlo_file_utils.h"
#include "ui_reportanissue.h"

ReportAnIssue::ReportAnIssue(QWidget* parent)
    : QDialog(parent), ui(new Ui::ReportAnIssue), m_network(new QNetworkAccessManager(this)) {
    ui->setupUi(this);
    // Made in code, not in the form, and raised so that no widget from setupUi() covers it.
    m_close = new QPushButton(this);
    m_close->setObjectName("btnClose");
    m_close->setFixedSize(40, 40);
    m_close->setStyleSheet("border:0px;");
    m_close->setToolTip(tr("Close"));
    m_close->setIcon(QIcon(":/image/icon_close_n.png"));
    m_close->setIconSize(QSize(20, 20));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->move(0, 0);
    m_close->raise();
    connect(m_close, &QPushButton::clicked, this, &ReportAnIssue::onBtnCloseClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &ReportAnIssue::onBtnCloseClicked);
    connect(ui->btnSubmit, &QPushButton::clicked, this, &ReportAnIssue::onBtnSubmitClicked);
    connect(m_network, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_loading = new LoadingWd(this);
    m_loading->hide();
    m_loading->move((width() - m_loading->width()) / 2, (height() - m_loading->height()) / 2);
    ui->label->setText(buildDisplayReportData());
    ui->reportAnIssure_errorLabel->clear();
}

ReportAnIssue::~ReportAnIssue() { delete ui; }

QString ReportAnIssue::defaultReportUrl() {
    return QStringLiteral("https://" REKORA_DL_FEEDBACK_HOST ":8086/feedback/addFeedback");
}

void ReportAnIssue::setReportUrl(const QString& address) { m_reportUrl = address; }
void ReportAnIssue::setUserEmail(const QString& email) { ui->emailLineEdit->setText(email); }

void ReportAnIssue::setProductInfo(const QString& name, const QString& version, const QString& platform) {
    m_product = name;
    m_version = version;
    m_platform = platform;
    ui->label->setText(buildDisplayReportData());
}

void ReportAnIssue::setDownloadError(int errorCode, QString url, QString format, int quality) {
    m_errorCode = errorCode;
    m_url = url;
    m_format = format;
    m_quality = quality;
    ui->label->setText(buildDisplayReportData());
}

QString ReportAnIssue::buildDisplayReportData() const {
    // This arg() overload fills all three places in one pass, so a "%1" inside the product name is
    // not replaced in turn.
    return QStringList{"Product: " + QString("%1 %2 %3").arg(m_product, m_platform, m_version),
                       "Os Version: " + QSysInfo::prettyProductName(),
                       "ErrorCode: " + QString::number(m_errorCode),
                       "Url: " + m_url,
                       "Format: " + m_format,
                       "Quality: " + QString::number(m_quality)}
        .join("\n");
}

QByteArray ReportAnIssue::buildReportUrlData(int code, QString url, QString description, QString email,
                                             QString format, int quality) const {
    const QJsonObject info{{"ErrorCode", code},
                           {"Os Version", QSysInfo::prettyProductName()},
                           {"Product", QString("%1 %2 %3").arg(m_product, m_platform, m_version)},
                           {"Url", url}};
    // simplified() turns each run of whitespace into one space, which puts the indented JSON on a
    // single line.
    const QString systemInfo = QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Indented)).simplified();
    // Each value is encoded on its own so that its characters cannot split the body: a description
    // "a&b=c" goes out as "a%26b%3Dc".
    auto value = [](const QString& v) { return QUrl::toPercentEncoding(v); };
    return "system_info=" + value(systemInfo) + "&description=" + value(description) + "&email=" + value(email) +
           "&format=" + value(format) + "&quality=" + value(QString::number(quality));
}

void ReportAnIssue::onBtnCloseClicked() { reject(); }

void ReportAnIssue::onBtnSubmitClicked() {
    ui->reportAnIssure_errorLabel->clear();
    if (ui->emailLineEdit->text().isEmpty()) {
        ui->reportAnIssure_errorLabel->setText(tr("Email can't be empty."));
        return;
    }
    // Disabled before the request starts, so a second click cannot post the report again while the
    // first is pending.
    ui->btnSubmit->setEnabled(false);
    m_loading->show();
    m_loading->raise();
    reportIssue();
}

void ReportAnIssue::reportIssue() {
    const QByteArray body = buildReportUrlData(m_errorCode, m_url, ui->questionTextEdit->toPlainText(),
                                               ui->emailLineEdit->text(), m_format, m_quality);
    // The address and the size only: the body holds the user's e-mail and words.
    qDebug("ReportAnIssue::reportIssue() = %s ? %d bytes",
           qPrintable(DownloaderDataManage::loggableUrl(m_reportUrl)), int(body.size()));
    // No request is made for an empty or malformed address, so onNetworkFinished would not run;
    // the form has to be unlocked here.
    const QUrl url(m_reportUrl);
    if (!url.isValid() || !is_url(m_reportUrl)) {
        backToEditing(tr("Network error. Please try again."));
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    m_network->post(request, body);
}

// Undoes both steps of onBtnSubmitClicked, the disabled button and the visible loading widget.
// What the user typed stays, and an empty message leaves the error label blank.
void ReportAnIssue::backToEditing(const QString& message) {
    ui->reportAnIssure_errorLabel->setText(message);
    ui->btnSubmit->setEnabled(true);
    m_loading->hide();
}

void ReportAnIssue::onNetworkFinished(QNetworkReply* reply) {
    // The reply is freed only after control returns to the event loop, so scheduling it first
    // covers every return below while the body can still be read.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        backToEditing(tr("Network error. Please try again."));
        return;
    }
    const QByteArray body = reply->readAll().trimmed();
    if (body.isEmpty()) {
        backToEditing(QString());
        return;
    }
    qDebug("[Json]: %d bytes", int(body.size()));
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject()) {
        backToEditing(tr("Network error. Please try again."));
        return;
    }
    // A missing "code" gives an empty object, whose "error" and "msg" read as empty strings: the
    // report counts as refused.
    const QJsonObject code = doc.object().value("code").toObject();
    // Success is the string "00000"; a JSON number 0 would read as an empty string and not match.
    if (code.value("error").toString() == QLatin1String("00000")) {
        m_loading->hide();
        accept();
        return;
    }
    backToEditing(code.value("msg").toString());
}
