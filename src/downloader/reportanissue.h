#pragma once
// The form in which the user reports a failed stream download to the maker's
// feedback service: a read-only summary, an optional description, a required
// e-mail address; it closes itself once the service accepts the report.

#include <QDialog>
#include <QString>

namespace Ui {
class ReportAnIssue;
}
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class LoadingWd;

class ReportAnIssue : public QDialog {
    Q_OBJECT
public:
    explicit ReportAnIssue(QWidget* parent = nullptr);
    ~ReportAnIssue() override;

    // The feedback service's address, from the build setting of its host.
    static QString defaultReportUrl();

    void setReportUrl(const QString& address);
    void setUserEmail(const QString& email);
    void setProductInfo(const QString& name, const QString& version, const QString& platform);
    void setDownloadError(int errorCode, QString url, QString format, int quality);

    QString buildDisplayReportData() const;
    QByteArray buildReportUrlData(int code, QString url, QString description, QString email, QString format,
                                  int quality) const;

public slots:
    void onBtnCloseClicked();
    void onBtnSubmitClicked();
    void onNetworkFinished(QNetworkReply* reply);

private:
    void reportIssue();
    void backToEditing(const QString& message);

    Ui::ReportAnIssue* ui;
    QPushButton* m_close;
    LoadingWd* m_loading;
    int m_errorCode = 0;
    QString m_url;
    QString m_format;
    int m_quality = 0;
    QString m_product;
    QString m_platform;
    QString m_version;
    QString m_reportUrl;
    QNetworkAccessManager* m_network;
};
