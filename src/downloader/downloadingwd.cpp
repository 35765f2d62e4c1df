/*
 * Keeps a list of download rows in step with DownloaderDataManage. The manager's signals add,
 * refresh and archive rows; clicks in a row come back as signals and are passed on to the manager.
 * m_items maps a file id to its row, list entry and library item, and has to change together with
 * the list widget: newItem() fills both, dropRow() and deleteAllItem() empty both. m_mutex guards
 * the map only and is released before the manager or the widgets are called.
 */
#include "downloadingwd.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QMutexLocker>
#include <QTimer>

#include "cwgt_utils.h"
#include "downloaderrecordfolder.h"
#include "downloaderconfig.h"
#include "downloaderdatamanage.h"
#include "downloaderstoragepath.h"
#include "downloadinglistitemwidget.h"
#include "ganalytics.h"
#include "marlomobileutil.h"
#include "questiondialog.h"
#include "record_config.h"
#include "ui_downloadingwd.h"

DownloadingWd::DownloadingWd(QWidget* parent) : QWidget(parent), ui(new Ui::DownloadingWdClass) {
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->downloading_guide_page);
    showStepTwo();
    loadHistoryTask();
    ui->downloading_tab->setSpacing(0);
    showRecordPath();
    connect(ui->btn_go_pre_record, &QPushButton::clicked, this, &DownloadingWd::sig_go_home);
    DownloaderDataManage* manage = DownloaderDataManage::instance();
    connect(manage, &DownloaderDataManage::sInsertLibraryBatchItems, this, &DownloadingWd::onInsertLibraryBatchItems);
    connect(manage, &DownloaderDataManage::sInsertLibraryItem, this, &DownloadingWd::onInsertLibraryItem);
    connect(manage, &DownloaderDataManage::sUpdateLibraryItem, this, &DownloadingWd::onUpdateLibraryItem);
    connect(manage, &DownloaderDataManage::sArchivesLibraryItem, this, &DownloadingWd::onArchivesLibraryItem);
    connect(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged, this,
            &DownloadingWd::onStoragePathChanged);
    connect(ui->downloading_startallBtn, &QPushButton::clicked, this, &DownloadingWd::onStartall);
    connect(ui->downloading_pauseallBtn, &QPushButton::clicked, this, &DownloadingWd::onPauseAll);
    connect(ui->downloading_changeBtn, &QPushButton::clicked, this, &DownloadingWd::onSelectDownloadDir);
    connect(DownloaderConfig::Instance(), &DownloaderConfig::sSettingMaxDownloadTasksChange, this,
            &DownloadingWd::onSettingMaxDownloadTasksChange);
    // Set after the connect above, so that a change signalled by this call reaches
    // onSettingMaxDownloadTasksChange() and goes on to the bridge.
    DownloaderConfig::Instance()->setSettingMaxDownloadTasks(6);
}

DownloadingWd::~DownloadingWd() { delete ui; }

// The coloured text is put together here, so changeEvent() has to call this again after a language
// change. Both placeholders are filled by one arg() call, so a percent sign in a translation is
// not taken for a placeholder.
void DownloadingWd::showStepTwo() {
    const QString span = "<span style=\"font-family:Poppins; font-size:14px; color:%1;\">%2</span>";
    ui->label_3->setText("<p align=\"center\">" + span.arg("#101417", tr("Step 2: Paste the URL in the search box and click") + " \"") +
                         span.arg("#FF7D38", "REC.") + span.arg("#101417", "\"") + "</p>");
}

// The path is shortened to the field's width less 20 pixels, so a field 300 wide gets at most
// about 280 of text. What the field shows may therefore be incomplete; take the real path from
// record_config.
void DownloadingWd::showRecordPath() {
    ui->path_edit->setText(cwgt_utils::elided_text(record_config::instance()->record_path, ui->path_edit->font(),
                                                   ui->path_edit->width() - 20));
}

int DownloadingWd::getDownloadCnt() const { return ui->downloading_tab->count(); }

// Gives null for an index outside the list and for an entry that has no row widget yet, so callers
// check the result.
DownloadingListItemWidget* DownloadingWd::rowAt(int index) const {
    QListWidgetItem* entry = ui->downloading_tab->item(index);
    return entry ? qobject_cast<DownloadingListItemWidget*>(ui->downloading_tab->itemWidget(entry)) : nullptr;
}

// Goes by the list's row count and not by m_items, so call it after the list itself has changed.
void DownloadingWd::updateUI() {
    const bool rows = getDownloadCnt() > 0;
    ui->stackedWidget->setCurrentWidget(rows ? ui->downloading_list_page : ui->downloading_guide_page);
    ui->downloading_startallBtn->setEnabled(rows);
    ui->downloading_pauseallBtn->setEnabled(rows);
}

void DownloadingWd::loadHistoryTask() {
    const QVector<LibraryItemPtr> items = DownloaderDataManage::instance()->allDownloadingLibrarys();
    // Rows are appended, so walking backwards puts the last item on top: A, B, C from the manager
    // become rows C, B, A, numbered 1, 2, 3.
    for (int i = items.size() - 1; i >= 0; --i)
        addLibraryItem(items[i]);
    updateUI();
}

void DownloadingWd::addLibraryItem(LibraryItemPtr item) {
    if (newItem(item))
        updateUI();
}

// More than a lookup: it also copies the manager's current callback id into the stored item, so
// that a later pause or start uses the right one. Returns null for an id without a row.
DownloadingWd::ItemsInfoPtr DownloadingWd::getDownloadWdItemsInfo(int fileId) {
    ItemsInfoPtr info;
    {
        // The lock ends with this block, before the manager is called. QMutex is not recursive, so
        // a manager signal that led back here while it was held would deadlock.
        QMutexLocker lock(&m_mutex);
        info = m_items.value(fileId);
    }
    if (info && info->item) {
        if (LibraryItemPtr current = DownloaderDataManage::instance()->getLibraryItemPtr(fileId, true))
            info->item->setDownloadCallbackId(current->getCallbackId());
    }
    return info;
}

// Adds a row and returns true, or returns false for a null item, one that is not downloading or is
// fetching subtitles, and one already listed. It leaves updateUI() to the caller, so a batch can
// refresh once.
bool DownloadingWd::newItem(LibraryItemPtr item) {
    GAnalytics::instance()->sendEvent("streaming_download");
    if (!item || !item->isDownloading() || item->isDownloadingSubtitles())
        return false;
    {
        QMutexLocker lock(&m_mutex);
        if (m_items.contains(item->fileId))
            return false;
    }
    DownloaderDataManage::instance()->saveDownloadingLibraryItem(item);
    // Passing the list to the constructor appends the entry at once. The count read for setIndex()
    // below therefore already includes it: the first row gets 1, not 0.
    auto* entry = new QListWidgetItem(ui->downloading_tab);
    entry->setSizeHint(QSize(0, 127));
    auto* row = new DownloadingListItemWidget(item->fileId, item->getProgressState(), entry, this);
    row->setProgress(item->getDownloadProgress());
    row->setTitle(item->title);
    row->setFileSize(item->getFormatFileSize());
    row->setFormat(item->format);
    row->setDuration(item->duration);
    row->setSnapshot(item->snapshot);
    row->setFavicon(item->favicon);
    if (item->isVideo() && item->quality >= 720) {
        row->showQuality(true);
        row->setQuality(QString::number(item->quality) + "P");
    } else {
        row->showQuality(false);
    }
    row->showCC(item->has_cc == 1);
    row->setIndex(getDownloadCnt());
    // From here on the list owns the row, and removing the entry removes the row too.
    ui->downloading_tab->setItemWidget(entry, row);
    connect(row, &DownloadingListItemWidget::oprateBtnClicked, this, &DownloadingWd::onOprateBtnClicked);
    connect(row, &DownloadingListItemWidget::sRemoveItem, this, &DownloadingWd::onRemoveDowloadingItem);
    connect(row, &DownloadingListItemWidget::sClearTasks, this, &DownloadingWd::onEmptyall);
    auto info = ItemsInfoPtr::create();
    info->row = row;
    info->entry = entry;
    info->item = item;
    {
        // The entry is registered only when its row is complete, so a lookup never finds one with
        // a null row.
        QMutexLocker lock(&m_mutex);
        m_items.insert(item->fileId, info);
    }
    emit sig_enable_delete_all(true);
    return true;
}

// The list is hidden while rows are added, which saves a layout and repaint for each one. Items
// already listed are skipped by newItem().
void DownloadingWd::onInsertLibraryBatchItems(QVector<LibraryItemPtr> items) {
    ui->downloading_tab->hide();
    for (const LibraryItemPtr& item : items)
        newItem(item);
    ui->downloading_tab->show();
    updateUI();
}

void DownloadingWd::onInsertLibraryItem(LibraryItemPtr item) { addLibraryItem(item); }

void DownloadingWd::onUpdateLibraryItem(LibraryItemPtr item) {
    if (!item)
        return;
    ItemsInfoPtr info = getDownloadWdItemsInfo(item->fileId);
    if (!info)
        return;
    // The given item may be another object than the stored one, so the state is copied over. This
    // comes before the check below, so the stored item also learns of states that end the
    // download; the row itself then stays as it was.
    info->item->setProgressState(item->getProgressState());
    if (!item->isDownloading())
        return;
    DownloadingListItemWidget* row = info->row;
    row->setHttpLive(item->isLive());
    row->setDuration(item->duration);
    row->setTitle(item->title);
    if (item->isVideo()) {
        row->showQuality(item->quality > 720);
        row->setQuality(QString::number(item->quality) + "P");
    } else {
        row->showQuality(false);
    }
    row->showCC(item->has_cc != 0);
    row->setSpeed(item->getDownloadSpeedString());
    row->setFileSize(item->getFormatFileSize());
    row->setFormat(item->format);
    row->setProgress(item->getDownloadProgress());
    row->setSourceUrl(item->source_url);
    row->setState(item->getProgressState());
    row->setErrorCode(item->getHttpCode());
    row->setDownloadFormat(item->isVideo() ? "MP4" : "MP3");
    row->setDownloadSpecQuality(item->spec_quality);
    // The snapshot is replaced only when the item asks for it; otherwise the row keeps the picture
    // set earlier.
    if (item->show_snapshot == 1)
        row->setSnapshot(item->snapshot);
    row->setFavicon(item->favicon);
    // Four states have a fixed text. In the others the status line is hidden while the item is
    // fine, and shows its error otherwise.
    switch (item->getProgressState()) {
    case TavloDownloader::Paused: row->setStatusText(tr("Paused")); break;
    case TavloDownloader::Waiting: row->setStatusText(tr("Waiting in queue")); break;
    case TavloDownloader::ConvertingMusic: row->setStatusText(tr("Converting music ...")); break;
    case TavloDownloader::MergingVideo: row->setStatusText(tr("Merging video ...")); break;
    default:
        if (item->isOk())
            row->showStatusText(false);
        else
            row->setErrorText(item->getDownloadErrorString());
        break;
    }
}

// Closes the gap in the shown positions after a removal: with row 2 of 4 gone, the old rows 3 and
// 4 become 2 and 3.
void DownloadingWd::renumber() {
    for (int i = 0; i < getDownloadCnt(); ++i) {
        if (DownloadingListItemWidget* row = rowAt(i))
            row->setIndex(i + 1);
    }
}

// Takes the id out of the map first, so a second call for it does nothing. Afterwards the row and
// entry pointers in a copy of the info held elsewhere are dead; only its item may still be used.
void DownloadingWd::dropRow(int fileId) {
    ItemsInfoPtr info;
    {
        QMutexLocker lock(&m_mutex);
        info = m_items.take(fileId);
    }
    if (!info)
        return;
    // takeItem() hands the entry to the caller, so it must be deleted here.
    delete ui->downloading_tab->takeItem(ui->downloading_tab->row(info->entry));  // the row widget goes with it
}

// Cancels one download. The row goes before removeLibrary(), so if the manager reports on this id
// meanwhile, the handlers find no entry and return. An unknown id changes nothing and sends no
// event.
void DownloadingWd::onRemoveDowloadingItem(int fileId) {
    if (!getDownloadWdItemsInfo(fileId))
        return;
    dropRow(fileId);
    DownloaderDataManage::instance()->removeLibrary(fileId, true);
    updateUI();
    deleteDownloadingDirIfNoItem();
    renumber();
    emit sig_enable_delete_all(getDownloadCnt() > 0);
    GAnalytics::instance()->sendEvent("Download_cancel");
}

// Takes the row of an archived item away but, unlike a removal, leaves the item with the manager.
// The finish signal goes out even when the item has no row here.
void DownloadingWd::onArchivesLibraryItem(LibraryItemPtr item) {
    emit sig_downlad_finish();
    if (!item || !getDownloadWdItemsInfo(item->fileId))
        return;
    dropRow(item->fileId);
    updateUI();
    deleteDownloadingDirIfNoItem();
    renumber();
}

void DownloadingWd::onEmptyall() {
    if (getDownloadCnt() == 0)
        return;
    QuestionDialog box(tr("Do you really want to delete the list?"), window());
    if (box.exec() != QDialog::Accepted)
        return;
    // The count is read again because downloads can finish while the question is open. Going down
    // matters as each removal shifts the rows below it up: with three rows the indexes are 2, 1,
    // 0, while counting up would skip every second row.
    for (int i = getDownloadCnt() - 1; i >= 0; --i) {
        if (DownloadingListItemWidget* row = rowAt(i))
            onRemoveDowloadingItem(row->fileId());
    }
    updateUI();
}

// Asks nothing itself. The ids are copied and the map is emptied under the lock, then the manager
// is called without it, so its signals find no entries for these ids.
void DownloadingWd::deleteAllItem() {
    QList<int> ids;
    {
        QMutexLocker lock(&m_mutex);
        ids = m_items.keys();
        m_items.clear();
    }
    for (int id : ids)
        DownloaderDataManage::instance()->removeLibrary(id, true);
    ui->downloading_tab->clear();
    updateUI();
}

// Called after a row is dropped; it acts only once the list is empty, so the order dropRow() and
// then this call matters.
void DownloadingWd::deleteDownloadingDirIfNoItem() {
    if (getDownloadCnt() > 0)
        return;
    const QDir dir(DownloaderStoragePath::defaultDownloadingPath());
    if (!dir.exists())
        return;
    // Only an empty folder goes: a file in it may still belong to a download.
    if (!dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        return;
    qDebug() << "deleteDownloadingDirIfNoItem()";
    QDir().rmdir(dir.absolutePath());
}

// The type is the state wanted, not the present one: Paused pauses the download, Waiting puts it
// in the queue. Other values only refresh the page.
void DownloadingWd::onOprateBtnClicked(int fileId, TavloDownloader::ProgressState type) {
    ItemsInfoPtr info = getDownloadWdItemsInfo(fileId);
    if (info) {
        if (type == TavloDownloader::Paused)
            DownloaderDataManage::instance()->downloadPause(info->item);
        else if (type == TavloDownloader::Waiting)
            DownloaderDataManage::instance()->download(info->item);
    }
    updateUI();
}

void DownloadingWd::onStartall() {
    for (int i = 0; i < getDownloadCnt(); ++i) {
        DownloadingListItemWidget* row = rowAt(i);
        // Goes through the row's own button handler, so the row decides which state to ask for.
        // Rows already downloading are left out, since a click would act on a running download.
        if (row && row->state() != TavloDownloader::Downloading)
            row->onOperateBtnClicked();
    }
    // Refreshes once more after a second, when the requests have had time to act. With this page
    // as context, the timer is dropped if the page is destroyed first.
    QTimer::singleShot(1000, this, &DownloadingWd::updateUI);
}

// Asks for Paused directly instead of clicking each button, so the row's present state does not
// matter.
void DownloadingWd::onPauseAll() {
    if (getDownloadCnt() == 0)
        return;
    for (int i = 0; i < getDownloadCnt(); ++i) {
        if (DownloadingListItemWidget* row = rowAt(i))
            onOprateBtnClicked(row->fileId(), TavloDownloader::Paused);
    }
    QTimer::singleShot(1000, this, &DownloadingWd::updateUI);
}

void DownloadingWd::onSelectDownloadDir() {
    if (chooseRecordFolder())
        showRecordPath();
}

void DownloadingWd::onStoragePathChanged(QString) { showRecordPath(); }

// Without a bridge the new limit is not passed on, and nothing here repeats it later.
void DownloadingWd::onSettingMaxDownloadTasksChange(int taskCount) {
    if (Marlomobileutil* bridge = Marlomobileutil::Instance())
        bridge->SetDownloadTask(taskCount);
}

void DownloadingWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Must follow retranslateUi(), which can put the form's own text back into the label.
        showStepTwo();
        for (QWidget* w : {static_cast<QWidget*>(ui->btn_go_pre_record), static_cast<QWidget*>(ui->downloading_startallBtn),
                           static_cast<QWidget*>(ui->downloading_pauseallBtn), static_cast<QWidget*>(ui->label_7)})
            w->adjustSize();
        // adjustSize() fits the widgets to the new text but changes the height as well, so the
        // label is set back to the height of its surrounding bar.
        ui->label_7->setFixedHeight(ui->widget_location->height());
    }
    QWidget::changeEvent(event);
}
