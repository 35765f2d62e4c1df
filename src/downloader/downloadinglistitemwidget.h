#pragma once
// One row of the active downloads: position, snapshot with duration, site icon,
// title with LIVE and quality badges, a status line, progress, and the end,
// operate and erase buttons. Start, pause and erase leave as signals for the
// list; the pictures come through the engine bridge.

#include <QWidget>

#include "rowpicture.h"

#include "libraryitem.h"

namespace Ui {
class DownloadingListItemWidget;
}
class QListWidgetItem;

class DownloadingListItemWidget : public QWidget {
    Q_OBJECT
public:
    // Restarts of a failing picture download stop after this many.
    static constexpr int kPictureRetries = 3;

    DownloadingListItemWidget(int fileId, TavloDownloader::ProgressState state, QListWidgetItem* item,
                              QWidget* parent = nullptr);
    ~DownloadingListItemWidget() override;

    void setIndex(int n);
    void setProgress(int percent);
    void setTitle(QString title);
    void setFormat(QString format);
    void setSpeed(QString speed);
    void setFileSize(QString size);
    void setQuality(QString quality);
    void showQuality(bool show);
    void showCC(bool show);
    void setDuration(QString duration);
    void setHttpLive(bool live);
    void setSnapshot(QString address);
    void setFavicon(QString address);
    void setState(TavloDownloader::ProgressState state);
    void setStatusText(QString text);
    void showStatusText(bool show);
    void setErrorText(QString text);
    void setSourceUrl(QString url);
    void setErrorCode(int code);
    void setDownloadFormat(QString format);
    void setDownloadSpecQuality(int quality);

    int fileId() const { return m_fileId; }
    TavloDownloader::ProgressState state() const { return TavloDownloader::ProgressState(m_state); }

signals:
    void oprateBtnClicked(int fileId, TavloDownloader::ProgressState type);
    void sRemoveItem(int fileId);
    void sClearTasks();

public slots:
    void onOperateBtnClicked();
    void onEraseBtnClicked();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onMenuClose();
    void onEndDownloadClicked();
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void onSDownloadOperateState(int callbackId, int operatecode);
    void onReportAnIssue();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Picture = RowPicture;

    void refreshOperateBtnStyleSheet();
    void refreshOperateBtn(const QString& normal, const QString& hover);
    QString stateTooltip() const;
    void setElidedTitle();
    // Starts (or restarts, within the bound) a picture download.
    void fetch(Picture& p, const QString& address, const QString& file);
    void retry(int callbackId);
    static QImage cropTo124x70(const QString& file);

    Ui::DownloadingListItemWidget* ui;
    QWidget* m_page;
    QListWidgetItem* m_item;
    int m_state;
    int m_fileId;
    QString m_title;
    QString m_sourceUrl;
    int m_errorCode = 0;
    QString m_downloadFormat;
    int m_specQuality = 0;
    Picture m_snapshot;
    Picture m_favicon;
    bool m_failureReported = false;
};
