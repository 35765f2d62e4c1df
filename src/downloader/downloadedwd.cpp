/*
 * Runs the page of finished downloads: a video and an audio list, each with its own search box, of
 * which one is open at a time. Items come from DownloaderDataManage, at start through loadDbMedia
 * and later through its archive signal; addLibraryItem makes a row for each and connects the row's
 * signals to the handlers here. Those handlers look the item up again by fileId, so an id that is
 * no longer known ends quietly. checkTab, fuzzySearch and showListOrEmpty share m_videoTab to
 * decide which page shows.
 */
#include "downloadedwd.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QTimer>
#include <QUrl>

#include "autoclosefloattip.h"
#include "converter.h"
#include "cwgt_utils.h"
#include "download_tip_widget.h"
#include "downloadedlistitemwidget.h"
#include "downloaderdatamanage.h"
#include "downloaderdialogframe.h"
#include "ganalytics.h"
#include "mask_wgt.h"
#include "stddeletefilequestiondialog.h"
#include "ui_downloadedwd.h"

namespace {
const char* const kClearMarker = "clear";
const char* const kCountOn = "color: #FF7D38; font-family: Poppins; font-size: 14px;  font-weight: 500;";
const char* const kCountOff = "color: #5C5C5C; font-family: Poppins; font-size: 14px;  font-weight: 500;";
}  // namespace

DownloadedWd::DownloadedWd(QWidget* parent) : QWidget(parent), ui(new Ui::DownloadedWdClass) {
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(0);
    ui->seach_stack_wgt->setCurrentIndex(1);
    ui->stacked_wgt->setCurrentIndex(0);
    ui->vListwidget->setSpacing(0);
    ui->aListwidget->setSpacing(0);
    showStepTwo();
    loadDbMedia();
    // Both tabs read their counts from the start, not blank until the timer.
    showCounts();
    // Loading leaves the tab of the last added item open, so the start tab is chosen afterwards.
    // Signals sent from here have no outside listener yet; getDownloadCnt and isShowSeacher let
    // the owner ask later.
    checkTab(video);
    QTimer::singleShot(1000, this, &DownloadedWd::showCounts);
    connect(ui->video_btn, &QPushButton::clicked, this, &DownloadedWd::onCheckTab);
    connect(ui->audio_btn, &QPushButton::clicked, this, &DownloadedWd::onCheckTab);
    DownloaderDataManage* manage = DownloaderDataManage::instance();
    connect(manage, &DownloaderDataManage::sArchivesLibraryItem, this, &DownloadedWd::onArchiveLibraryItem);
    connect(manage, &DownloaderDataManage::sRemoveLibraryItem, this, &DownloadedWd::onRemoveLibraryItem);
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &DownloadedWd::onSeachEditChange);
    connect(ui->audio_edit, &QLineEdit::textChanged, this, &DownloadedWd::onSeachEditChange2);
    // One button serves as magnifier and as clear button; the property set by searchButtonState
    // tells which it is now.
    connect(ui->btn_icon, &QPushButton::clicked, this, [this] {
        if (ui->btn_icon->property(kClearMarker).toBool())
            ui->lineEdit->clear();
    });
    connect(ui->btn_icon2, &QPushButton::clicked, this, [this] {
        if (ui->btn_icon2->property(kClearMarker).toBool())
            ui->audio_edit->clear();
    });
    connect(ui->btn_go_pre_record, &QPushButton::clicked, this, &DownloadedWd::sig_go_home);
}

DownloadedWd::~DownloadedWd() { delete ui; }

void DownloadedWd::showStepTwo() {
    const QString span = "<span style=\"font-family:Poppins; font-size:14px; color:%1;\">%2</span>";
    ui->label_9->setText("<p align=\"center\">" +
                         span.arg("#101417", tr("Step 2: Paste the URL in the search box and click") + " \"") +
                         span.arg("#FF7D38", "REC.") + span.arg("#101417", "\"") + "</p>");
}

QListWidget* DownloadedWd::list(media_tab tab) const { return tab == video ? ui->vListwidget : ui->aListwidget; }

// Null for an index out of range or an entry with no row widget.
DownloadedListItemWidget* DownloadedWd::rowOf(QListWidget* list, int index) const {
    QListWidgetItem* entry = list->item(index);
    return entry ? qobject_cast<DownloadedListItemWidget*>(list->itemWidget(entry)) : nullptr;
}

// Counts whole lists, including rows hidden by a search, whereas checkTab and the search handlers
// put the number of matches here.
void DownloadedWd::showCounts() {
    ui->lab_video_cnt->setText(tr("Video (%1)").arg(ui->vListwidget->count()));
    ui->lab_audio_cnt->setText(tr("Audio (%1)").arg(ui->aListwidget->count()));
}

void DownloadedWd::loadDbMedia() {
    const QVector<LibraryItemPtr> items = DownloaderDataManage::instance()->allDownloadedLibrarys();
    // Rows go in at the top, so walking backwards keeps the given order: A, B, C are added as C,
    // B, A and A ends up first.
    for (int i = items.size() - 1; i >= 0; --i) {
        DownloadedListItemWidget* row = addLibraryItem(items[i]);
        if (row && !items[i]->fileExists())
            row->setIsDeleted(true);
    }
}

DownloadedListItemWidget* DownloadedWd::addLibraryItem(LibraryItemPtr item) {
    if (!item)
        return nullptr;
    const media_tab tab = item->isVideo() ? video : audio;
    QListWidget* lw = list(tab);
    ui->stacked_wgt->setCurrentWidget(tab == video ? ui->video_page : ui->audio_page);
    auto* entry = new QListWidgetItem();
    entry->setSizeHint(QSize(0, 115));
    // The entry has to be in the list before setItemWidget can attach a row to it.
    lw->insertItem(0, entry);
    // This widget is the parent for the moment only; setItemWidget hands the row over to the list.
    auto* row = new DownloadedListItemWidget(item->fileId, entry, this);
    row->setIsNew(item->isNewFile());
    row->setFileName(item->downloaded_path);
    row->setDate(item->createtm);
    row->setSize(item->getFormatFileSize());
    row->setFormat(item->format);
    row->setIsMusic(item->isMusic());
    // The badge text is set for any known quality but shown from 720 up: 1080 shows 1080P, 480
    // stays hidden.
    if (item->isVideo() && item->quality > 0) {
        row->showQuality(item->quality >= 720);
        row->setQuality(QString::number(item->quality) + "P");
    }
    row->showCC(item->has_cc == 1);
    row->setDuration(item->duration);
    if (item->show_snapshot == 1)
        row->setSnapshot(item->snapshot);
    row->setFavicon(item->favicon);
    lw->setItemWidget(entry, row);
    connect(row, &DownloadedListItemWidget::sPlayItem, this, &DownloadedWd::onPlayItem);
    connect(row, &DownloadedListItemWidget::sOpenFileLocation, this, &DownloadedWd::onOpenFileLocation);
    connect(row, &DownloadedListItemWidget::sCopyLink, this, &DownloadedWd::onCopyLink);
    connect(row, &DownloadedListItemWidget::sOpenLinkInBrowser, this, &DownloadedWd::onOpenLinkInBrowser);
    connect(row, &DownloadedListItemWidget::sRemoveItem, this, &DownloadedWd::onOperateWdRemoveItem);
    connect(row, &DownloadedListItemWidget::sClickedItem, this, &DownloadedWd::onClickedItem);
    connect(row, &DownloadedListItemWidget::sRightClickedItem, this, &DownloadedWd::onRightClickedItem);
    // Also runs the tab's search again, so a new row that does not match the typed text is hidden
    // at once.
    checkTab(tab);
    // The insertion moved the other rows down by one, so the whole list is numbered anew from 1.
    for (int i = 0; i < lw->count(); ++i) {
        if (DownloadedListItemWidget* r = rowOf(lw, i))
            r->setIndex(i + 1);
    }
    return row;
}

void DownloadedWd::checkTab(media_tab tab) {
    // Set before the search, because fuzzySearch picks the page by it.
    m_videoTab = tab == video;
    ui->stackedWidget->setCurrentWidget(ui->list_page);
    ui->lab_video->setStyleSheet("border-image:url(:/image/download/icon_video_n.png)");
    ui->lab_audio->setStyleSheet("border-image:url(:/image/download/icon_audio_n.png)");
    ui->lab_video_cnt->setStyleSheet(kCountOff);
    ui->lab_audio_cnt->setStyleSheet(kCountOff);
    QLineEdit* edit = m_videoTab ? ui->lineEdit : ui->audio_edit;
    // n is the number of matches, not of rows: with 12 videos and 3 of them matching, the tab
    // reads Video (3).
    const int n = fuzzySearch(edit->text(), list(tab));
    ui->seach_stack_wgt->setCurrentWidget(m_videoTab ? ui->video_tab : ui->audio_tab);
    if (m_videoTab) {
        ui->lab_video->setStyleSheet("border-image:url(:/image/download/icon_video_p.png)");
        ui->lab_video_cnt->setStyleSheet(kCountOn);
        ui->lab_video_cnt->setText(tr("Video (%1)").arg(n));
    } else {
        ui->lab_audio->setStyleSheet("border-image:url(:/image/download/icon_audio_p.png)");
        ui->lab_audio_cnt->setStyleSheet(kCountOn);
        ui->lab_audio_cnt->setText(tr("Audio (%1)").arg(n));
    }
    // No match with text typed is a failed search; no match without it means an empty list, as an
    // empty text matches every row.
    if (n > 0)
        ui->stacked_wgt->setCurrentWidget(m_videoTab ? ui->video_page : ui->audio_page);
    else if (edit->text().isEmpty())
        ui->stacked_wgt->setCurrentWidget(ui->empy_page);
    else
        ui->stacked_wgt->setCurrentWidget(ui->search_guid_page);
    emit sEnableDeleteBtn(n > 0);
    emit sVisibleSearchCtl(n != 0);
}

void DownloadedWd::onCheckTab() { checkTab(sender() == ui->video_btn ? video : audio); }

void DownloadedWd::searchButtonState(QPushButton* button, bool clear) {
    button->setProperty(kClearMarker, clear);
    if (clear) {
        button->setStyleSheet("QPushButton{border-image:url(:/image/download/icon_search_close.png)}");
        button->setToolTip(tr("clear"));
    } else {
        button->setStyleSheet("QPushButton{border-image:url(:/image/download/icon_serach_n.png)}"
                              "QPushButton:hover{border-image:url(:/image/download/icon_serach_p.png)}");
        button->setToolTip(tr("search"));
    }
}

void DownloadedWd::onSeachEditChange(const QString& text) {
    searchButtonState(ui->btn_icon, !text.isEmpty());
    ui->lab_video_cnt->setText(tr("Video (%1)").arg(fuzzySearch(text, ui->vListwidget)));
}

void DownloadedWd::onSeachEditChange2(const QString& text) {
    searchButtonState(ui->btn_icon2, !text.isEmpty());
    ui->lab_audio_cnt->setText(tr("Audio (%1)").arg(fuzzySearch(text, ui->aListwidget)));
}

// Hides the rows whose file name lacks the text and returns how many remain. Despite its name it
// looks for a plain substring, ignoring case: CAT finds My cat, but ct does not.
int DownloadedWd::fuzzySearch(QString text, QListWidget* lw) {
    const QString needle = text.toLower();
    int n = 0;
    for (int i = 0; i < lw->count(); ++i) {
        DownloadedListItemWidget* row = rowOf(lw, i);
        if (!row)
            continue;
        // fileName leaves out the last suffix, so typing mp4 does not find clip.mp4.
        const bool match = row->fileName().toLower().contains(needle);
        lw->item(i)->setHidden(!match);
        n += match ? 1 : 0;
    }
    // The page follows the open tab, whichever list was filtered; clearing the other tab's box
    // must not bring up that tab's page.
    QListWidget* current = list(m_videoTab ? video : audio);
    QWidget* listPage = m_videoTab ? ui->video_page : ui->audio_page;
    if (!text.isEmpty()) {
        if (n > 0) {
            ui->stacked_wgt->setCurrentWidget(listPage);
        } else {
            ui->stacked_wgt->setCurrentWidget(ui->search_guid_page);
            // The label renders HTML, so the typed term is escaped to show as written.
            ui->lab_search_result->setText(
                // The runs of blanks between the three parts show as the spaces around the term.
                tr("<font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'>We couldn't find a match for "
                   "\"</font>                                 <font font color='#FF7D38' font-family= 'Poppins' "
                   "font-size ='12px'>%1</font>                                 <font font color='#9C9C9C' "
                   "font-family= 'Poppins' font-size ='12px'>\"</font>")
                    .arg(text.toHtmlEscaped()));
        }
    } else {
        ui->stacked_wgt->setCurrentWidget(current->count() > 0 ? listPage : ui->empy_page);
    }
    return n;
}

void DownloadedWd::onArchiveLibraryItem(const LibraryItemPtr& item) {
    addLibraryItem(item);
    // A new toast replaces the last one, so that finished downloads do not pile up windows.
    if (m_toast)
        m_toast->deleteLater();
    m_toast = new download_tip_widget(nullptr);
    const QRect screen = cwgt_utils::get_default_screen_rect(true);
    // Bottom right corner, with gaps of 10 and 50: in a 1920 by 1040 area, a 340 by 160 toast goes
    // to 1570, 830.
    m_toast->move(screen.width() - m_toast->width() - 10, screen.height() - m_toast->height() - 50);
    m_toast->show();
    GAnalytics::instance()->sendEvent("streaming_download_success");
}

void DownloadedWd::onRemoveLibraryItem(const LibraryItemPtr& item) {
    if (!item || item->isDownloading())
        return;
    QListWidget* lw = list(item->isVideo() ? video : audio);
    // Backwards, because taking an entry out moves the later ones up. takeItem gives the entry to
    // the caller, who has to delete it.
    for (int i = lw->count() - 1; i >= 0; --i) {
        DownloadedListItemWidget* row = rowOf(lw, i);
        if (row && row->fileId() == item->fileId)
            delete lw->takeItem(i);
    }
    showListOrEmpty();
    showCounts();
}

// Goes by the total number of rows, not by matches.
void DownloadedWd::showListOrEmpty() {
    QListWidget* current = list(m_videoTab ? video : audio);
    ui->stacked_wgt->setCurrentWidget(current->count() > 0 ? (m_videoTab ? ui->video_page : ui->audio_page)
                                                           : ui->empy_page);
}

void DownloadedWd::onItemCountChanged() { showListOrEmpty(); }

void DownloadedWd::onPlayItem(int fileId) {
    LibraryItemPtr item = DownloaderDataManage::instance()->getLibraryItemPtr(fileId, false);
    if (!item)
        return;
    // Marked before the file check, so that trying to open a missing file also counts as having
    // seen the item.
    item->setNotNewFile();
    if (!QFileInfo::exists(item->downloaded_path)) {
        AutoCloseFloatTip::message(window(), tr("The file has been deleted!"), true, 2000);
        return;
    }
    // When the system cannot open the file, it is shown in its folder instead.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(item->downloaded_path)))
        converter::open_file_folder_and_select_file(item->downloaded_path);
}

void DownloadedWd::onOpenFileLocation(int fileId) {
    LibraryItemPtr item = DownloaderDataManage::instance()->getLibraryItemPtr(fileId, false);
    if (!item)
        return;
    item->setNotNewFile();
    if (!QFileInfo::exists(item->downloaded_path)) {
        AutoCloseFloatTip::message(window(), tr("The file has been deleted!"), true, 2000);
        return;
    }
    converter::open_file_folder_and_select_file(QFileInfo(item->downloaded_path).absoluteFilePath());
}

void DownloadedWd::onCopyLink(int fileId) {
    LibraryItemPtr item = DownloaderDataManage::instance()->getLibraryItemPtr(fileId, false);
    if (!item)
        return;
    item->setNotNewFile();
    DownloaderDataManage::instance()->copySourceLink(fileId);
}

void DownloadedWd::onOpenLinkInBrowser(int fileId) {
    LibraryItemPtr item = DownloaderDataManage::instance()->getLibraryItemPtr(fileId, false);
    if (!item)
        return;
    item->setNotNewFile();
    DownloaderDataManage::instance()->viewSourceLink(fileId);
}

void DownloadedWd::onClickedItem(int fileId) {
    if (LibraryItemPtr item = DownloaderDataManage::instance()->getLibraryItemPtr(fileId, false))
        item->setNotNewFile();
}

void DownloadedWd::onRightClickedItem(int fileId) { onClickedItem(fileId); }

void DownloadedWd::onOperateWdRemoveItem(int fileId) {
    if (!DownloaderDataManage::instance()->getLibraryItemPtr(fileId, false))
        return;
    QWidget* frame = downloaderDialogFrame(this);
    // Both are on the stack: exec blocks until the answer, and the mask goes when the method ends.
    mask_wgt mask(QStringList{"record_main_frame"}, frame, nullptr);
    StdDeleteFileQuestionDialog box(frame);
    box.setDeleteFileCheckboxText(tr("Also delete the downloaded file"));
    // The row is not taken out here; that is left to onRemoveLibraryItem, which runs on the
    // manager's signal.
    if (box.exec() == QDialog::Accepted)
        DownloaderDataManage::instance()->removeLibrary(fileId, box.isAlsoDeleteFile());
}

// Clears both tabs, including rows hidden by a search, and passes true where the delete question
// would pass the user's choice about the file. It asks nothing itself, so a question is up to the
// caller.
void DownloadedWd::deleteAllItem() {
    QList<int> ids;
    for (QListWidget* lw : {ui->vListwidget, ui->aListwidget}) {
        for (int i = 0; i < lw->count(); ++i) {
            if (DownloadedListItemWidget* row = rowOf(lw, i))
                ids << row->fileId();
        }
    }
    // The ids were collected beforehand, because removeLibrary can lead to onRemoveLibraryItem,
    // which would change the lists during the loop.
    for (int id : ids)
        DownloaderDataManage::instance()->removeLibrary(id, true);
    ui->vListwidget->clear();
    ui->aListwidget->clear();
    showCounts();
    ui->stacked_wgt->setCurrentWidget(ui->empy_page);
}

int DownloadedWd::getDownloadCnt() const { return list(m_videoTab ? video : audio)->count(); }

// Emptying a filled box fires its textChanged handler, which shows the rows again and resets the
// button.
void DownloadedWd::clearSeacher() {
    ui->lineEdit->clear();
    ui->audio_edit->clear();
}

// Despite its name it returns nothing: it asks for the search box to be shown and stays silent
// when the open tab has no rows.
void DownloadedWd::isShowSeacher() {
    if (list(m_videoTab ? video : audio)->count() > 0)
        emit sVisibleSearchCtl(true);
}

void DownloadedWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back, so the coloured step and the counts have to be written
        // again after it.
        ui->retranslateUi(this);
        showStepTwo();
        ui->btn_go_pre_record->adjustSize();
        showCounts();
    }
    QWidget::changeEvent(event);
}
