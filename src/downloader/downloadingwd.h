#pragma once
// The page of downloads in progress: one row per unfinished library item, kept
// in step with the library manager; Start All, Pause All, clear-all with a
// question, and the download folder. With no rows it shows a guide instead.

#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include "libraryitem.h"

namespace Ui {
class DownloadingWdClass;
}
class QListWidgetItem;
class DownloadingListItemWidget;

class DownloadingWd : public QWidget {
    Q_OBJECT
public:
    struct DownloadingWdItemsInfo {
        DownloadingListItemWidget* row = nullptr;
        QListWidgetItem* entry = nullptr;
        LibraryItemPtr item;
    };
    using ItemsInfoPtr = QSharedPointer<DownloadingWdItemsInfo>;

    explicit DownloadingWd(QWidget* parent = nullptr);
    ~DownloadingWd() override;

    // The download page's clear button, after its own question.
    void deleteAllItem();
    int getDownloadCnt() const;
    DownloadingListItemWidget* rowAt(int index) const;

signals:
    void sig_go_home();
    void sig_enable_delete_all(bool enabel);
    void sig_downlad_finish();

public slots:
    void onInsertLibraryBatchItems(QVector<LibraryItemPtr> items);
    void onInsertLibraryItem(LibraryItemPtr item);
    void onUpdateLibraryItem(LibraryItemPtr item);
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onStoragePathChanged(QString location);
    void onSettingMaxDownloadTasksChange(int taskCount);
    void onPauseAll();
    void onStartall();
    void onSelectDownloadDir();
    void onOprateBtnClicked(int fileId, TavloDownloader::ProgressState type);
    void onRemoveDowloadingItem(int fileId);
    void onEmptyall();

protected:
    void changeEvent(QEvent* event) override;

private:
    void loadHistoryTask();
    void addLibraryItem(LibraryItemPtr item);
    bool newItem(LibraryItemPtr item);
    ItemsInfoPtr getDownloadWdItemsInfo(int fileId);
    void updateUI();
    void deleteDownloadingDirIfNoItem();
    void showRecordPath();
    void showStepTwo();
    void dropRow(int fileId);
    void renumber();

    Ui::DownloadingWdClass* ui;
    mutable QMutex m_mutex;
    QMap<int, ItemsInfoPtr> m_items;
};
