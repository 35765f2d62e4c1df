#pragma once
// The finished downloads: a video tab and an audio tab, each searchable, one
// row per finished library item; play, open the folder, copy or open the
// source link, delete with or without the file, and the completion toast.

#include <QPointer>
#include <QWidget>

#include "download_tip_widget.h"
#include "libraryitem.h"

namespace Ui {
class DownloadedWdClass;
}
class QListWidget;
class DownloadedListItemWidget;

class DownloadedWd : public QWidget {
    Q_OBJECT
public:
    enum media_tab { video = 0, audio = 1 };

    explicit DownloadedWd(QWidget* parent = nullptr);
    ~DownloadedWd() override;

    // The page's clear-list, after its own question: the files go too.
    void deleteAllItem();
    int getDownloadCnt() const;
    void clearSeacher();
    void isShowSeacher();
    QListWidget* list(media_tab tab) const;
    download_tip_widget* lastToast() const { return m_toast; }

signals:
    void sVisibleSearchCtl(bool visible);
    void sig_go_home();
    void sEnableDeleteBtn(bool enable);

public slots:
    void onArchiveLibraryItem(const LibraryItemPtr& item);
    void onRemoveLibraryItem(const LibraryItemPtr& item);
    void onCheckTab();
    void onSeachEditChange(const QString& text);
    void onSeachEditChange2(const QString& text);
    void onPlayItem(int fileId);
    void onOpenFileLocation(int fileId);
    void onCopyLink(int fileId);
    void onOpenLinkInBrowser(int fileId);
    void onOperateWdRemoveItem(int fileId);
    void onClickedItem(int fileId);
    void onRightClickedItem(int fileId);
    void onItemCountChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void loadDbMedia();
    DownloadedListItemWidget* addLibraryItem(LibraryItemPtr item);
    void checkTab(media_tab tab);
    int fuzzySearch(QString text, QListWidget* list);
    void showCounts();
    void showListOrEmpty();
    void searchButtonState(class QPushButton* button, bool clear);
    void showStepTwo();
    DownloadedListItemWidget* rowOf(QListWidget* list, int index) const;

    Ui::DownloadedWdClass* ui;
    bool m_videoTab = true;
    QPointer<download_tip_widget> m_toast;
};
