#pragma once
// One row of the finished downloads: preview with duration and play button,
// site icon, title with quality badge, size, format and date, an open-folder
// button and a menu. Every action leaves as a signal with the row's fileId.

#include <QWidget>

#include "rowpicture.h"

namespace Ui {
class DownloadedListItemWidget;
}
class QListWidget;
class QListWidgetItem;

class DownloadedListItemWidget : public QWidget {
    Q_OBJECT
public:
    DownloadedListItemWidget(int fileId, QListWidgetItem* item, QWidget* parent = nullptr);
    ~DownloadedListItemWidget() override;

    void setFileName(const QString& path);
    void setDate(const QString& text);
    void setSize(const QString& text);
    void setFormat(const QString& text);
    void setIsMusic(bool music);
    void setQuality(const QString& text);
    void showQuality(bool show);
    void setDuration(const QString& text);
    void setSnapshot(const QString& address);
    void setFavicon(const QString& address);
    void setIndex(int n);
    void setIsNew(bool isNew);
    void setIsDeleted(bool deleted);
    void showCC(bool show);
    // The file's complete base name: what the list searches on.
    QString fileName() const;
    QListWidget* listWidget() const;
    using QWidget::show;
    // Shows or hides the row's entry in its list.
    void show(bool visible);
    bool isShow() const;
    int fileId() const { return m_fileId; }

signals:
    void sPlayItem(int fileId);
    void sOpenFileLocation(int fileId);
    void sCopyLink(int fileId);
    void sOpenLinkInBrowser(int fileId);
    void sRemoveItem(int fileId);
    void sClickedItem(int fileId);
    void sRightClickedItem(int fileId);

public slots:
    void onMoreBtnClicked();
    void onPlay();
    void onFileLocation();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onDelete();
    void onMenuClose();
    void onMenu(QPoint pt);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode, int totoalSize);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Picture = RowPicture;
    void setElidedTitle();
    void fetch(Picture& p, const QString& address, const QString& file);
    void touch();

    QListWidgetItem* m_item;
    Ui::DownloadedListItemWidget* ui;
    int m_fileId;
    QString m_path;
    Picture m_snapshot;
    Picture m_favicon;
    bool m_deleted = false;
};
