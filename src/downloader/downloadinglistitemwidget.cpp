/*
 * One row of the list of running downloads. Setters push in the title, sizes, progress and state;
 * m_state decides how the operate button looks and what a click on it does. Clicks, the Delete key
 * and the context menu become signals carrying the fileId, or calls to the library manager and the
 * engine bridge. The row loads its snapshot and favicon itself, from the cache file or else
 * through the bridge, and matches the bridge's signals to its own pictures by download id.
 */
#include "downloadinglistitemwidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>

#include "build_settings.h"
#include "converter.h"
#include "downloaderdatamanage.h"
#include "downloaderdialogframe.h"
#include "downloaderstoragepath.h"
#include "downloadingmenu.h"
#include "ganalytics.h"
#include "marlo_file_utils.h"
#include "marlo_text_utils.h"
#include "marlomobileutil.h"
#include "mask_wgt.h"
#include "reportanissue.h"
#include "ui_downloadinglistitemwidget.h"

namespace {
const char* const kStatusGrey = "QLabel#downloadingStatus \n{\ncolor: #9C9C9C;\nfont-size: 14px;\n}";
const char* const kStatusRed = "QLabel#downloadingStatus \n{\ncolor: #FF5555;\nfont-size: 14px;\n}";
}  // namespace

DownloadingListItemWidget::DownloadingListItemWidget(int fileId, TavloDownloader::ProgressState state,
                                                     QListWidgetItem* item, QWidget* parent)
    : QWidget(parent), ui(new Ui::DownloadingListItemWidget), m_page(parent), m_item(item), m_state(state),
      m_fileId(fileId) {
    // Needed for the type to travel through queued signal connections.
    qRegisterMetaType<TavloDownloader::ProgressState>();
    ui->setupUi(this);
    ui->downloadingQuality->hide();
    showStatusText(true);
    setStatusText(tr("Stopped"));
    ui->marlo_progesstxt->hide();
    ui->marlo_progesstxt_2->show();
    ui->downloading_op_btn->setToolTip(format_tooltip_text(tr("Download")));
    ui->download_erase_btn->setToolTip(format_tooltip_text(tr("Delete")));
    connect(ui->download_end_btn, &QPushButton::clicked, this, &DownloadingListItemWidget::onEndDownloadClicked);
    connect(ui->downloading_op_btn, &QPushButton::clicked, this, &DownloadingListItemWidget::onOperateBtnClicked);
    connect(ui->download_erase_btn, &QPushButton::clicked, this, &DownloadingListItemWidget::onEraseBtnClicked);
    // Runs after the "Stopped" text is set, so a row created as Waiting ends up with the queue
    // text instead. It also replaces the operate button's tooltip with the one for the state.
    refreshOperateBtnStyleSheet();
    ui->download_end_btn->setToolTip(format_tooltip_text(tr("End Download")));
    ui->download_end_btn->hide();
    ui->downloading_live_lab->hide();
    // The bridge is shared and its signals reach each row, for each download; the slots must
    // compare ids before acting.
    if (Marlomobileutil* bridge = Marlomobileutil::Instance()) {
        connect(bridge, &Marlomobileutil::sDownloadDone, this, &DownloadingListItemWidget::onDownloadDone);
        connect(bridge, &Marlomobileutil::sDownloadBegin, this, &DownloadingListItemWidget::onDownloadBegin);
        connect(bridge, &Marlomobileutil::sDownloadOperateState, this,
                &DownloadingListItemWidget::onSDownloadOperateState);
    }
    setFixedSize(792, 115);
    // Connected for the row's whole life; onReportAnIssue ignores clicks unless the state is
    // Failed.
    connect(ui->downloadingStatus, &StdLabel::sClicked, this, &DownloadingListItemWidget::onReportAnIssue);
}

DownloadingListItemWidget::~DownloadingListItemWidget() { delete ui; }

void DownloadingListItemWidget::setIndex(int n) {
    // Single digits are padded: 7 shows as "07", 12 as "12", and 0 stays "0".
    ui->lab_order->setText(n >= 1 && n <= 9 ? "0" + QString::number(n) : QString::number(n));
}

void DownloadingListItemWidget::setProgress(int percent) {
    ui->downloading_progressbar->setValue(percent);
    ui->marlo_progesstxt->setText(QString("%1%2").arg(percent).arg("%"));
}

void DownloadingListItemWidget::setTitle(QString title) {
    // The full title is kept because the label holds only a shortened one, which is cut afresh
    // from m_title on each resize.
    m_title = title;
    setElidedTitle();
    // Remote text: escaped so it shows as written and cannot style the tooltip.
    ui->downloadingTitle->setToolTip(format_tooltip_text(title.toHtmlEscaped()));
}

void DownloadingListItemWidget::setElidedTitle() {
    // The progress bar sets the room for the title: a 600 pixel bar leaves 568, and a visible
    // quality label of 50 leaves 518. The qMax below keeps a very narrow row from passing a
    // negative width.
    int width = ui->downloading_progressbar->width() - 32;
    if (ui->downloadingQuality->isVisible())
        width -= ui->downloadingQuality->width();
    ui->downloadingTitle->setText(
        ui->downloadingTitle->fontMetrics().elidedText(m_title, Qt::ElideRight, qMax(0, width)));
}

void DownloadingListItemWidget::setFormat(QString format) { ui->downloadingFormatLabel->setText(format.toUpper()); }
void DownloadingListItemWidget::setSpeed(QString speed) { ui->downloadingSpeedLabel->setText(speed); }
void DownloadingListItemWidget::setFileSize(QString size) { ui->downloadingSizeLabel->setText(size); }
void DownloadingListItemWidget::setQuality(QString quality) { ui->downloadingQuality->setText(quality); }
void DownloadingListItemWidget::showQuality(bool show) { ui->downloadingQuality->setVisible(show); }
void DownloadingListItemWidget::showCC(bool) {}

void DownloadingListItemWidget::setDuration(QString duration) {
    // One leading zero is dropped: "05:10" becomes "5:10" and "00:05:10" becomes "0:05:10". A
    // length of "00:00" becomes "0:00", which counts as unknown and hides the label.
    if (duration.startsWith('0'))
        duration.remove(0, 1);
    ui->downloadingDuration->setVisible(!duration.isEmpty() && duration != "0:00");
    ui->downloadingDuration->setText(duration);
}

void DownloadingListItemWidget::setHttpLive(bool live) {
    // isVisibleTo gives the label's own setting even while the row itself is not on screen, where
    // isVisible would be false. The title is set again only when the live mark really changes.
    if (ui->downloading_live_lab->isVisibleTo(this) != live) {
        ui->downloading_live_lab->setVisible(live);
        setTitle(m_title);
    }
    // A live stream can be ended but not paused, so the two buttons take turns.
    ui->download_end_btn->setVisible(live);
    ui->downloading_op_btn->setVisible(!live);
}

// Starts a picture download unless one is pending. A non-empty p.file is the pending mark: it is
// set here and cleared by onDownloadDone or retry, and p.id is what those two compare with the
// signal's id.
void DownloadingListItemWidget::fetch(Picture& p, const QString& address, const QString& file) {
    Marlomobileutil* bridge = Marlomobileutil::Instance();
    if (!bridge)
        return;
    if (p.file.isEmpty()) {
        p.address = address;
        p.file = file;
    } else {
        // One download at a time: a call while one is pending starts nothing new.
        return;
    }
    p.id = bridge->DownloadFile(p.address, p.file, QString(), false, 0, 0);
}

void DownloadingListItemWidget::setSnapshot(QString address) {
    if (m_snapshot.shown || !contains_url(address))
        return;
    // The cache name leaves out the query, so addresses differing only after "?" share one file,
    // while the download below uses the full address.
    const QString file = DownloaderStoragePath::urlSnapshotPath(address.section('?', 0, 0));
    const QImage image(file);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        // An unreadable leftover is removed before a new download, but not while this row's own
        // download is pending, since that file may still be being written.
        if (m_snapshot.file.isEmpty())
            QFile::remove(file);
        fetch(m_snapshot, address, file);
        return;
    }
    const QImage cropped = cropTo124x70(file);
    ui->downloadingSnapshot->setPixmap(
        converter::get_round_rect_pixmap(QPixmap::fromImage(cropped), ui->downloadingSnapshot->size(), 4));
    ui->downloadingSnapshot->setStyleSheet("QLabel#downloadingSnapshot{border-radius:4px;}");
    // From here on later updates return at once and neither read the file nor download again.
    m_snapshot.shown = true;
}

// Cuts equal strips off the top and bottom of a picture that is too tall for 124:70 and writes the
// result back to the cache file. The second time the height already fits, so the file is left as
// it is. An unreadable file gives a null image.
QImage DownloadingListItemWidget::cropTo124x70(const QString& file) {
    QImage image(file);
    // For 480x360, c is 270: 270 rows are kept, starting at row 45. For 1280x720, c is 722, more
    // than the height, and nothing is cut.
    const int c = int(image.width() * 70.0 / 124.0);
    if (c < image.height()) {
        image = image.copy(0, (image.height() - c) / 2, image.width(), c);
        image.save(file, "PNG");
    }
    return image;
}

void DownloadingListItemWidget::setFavicon(QString address) {
    if (m_favicon.shown || !contains_url(address))
        return;
    // Unlike the snapshot, the icon's cache name is made from the whole address, query included.
    const QString file = DownloaderStoragePath::urlSnapshotPath(address);
    if (QFile::exists(file)) {
        ui->downloadingFavicon->setPixmap(QPixmap(file));
        m_favicon.shown = true;
        return;
    }
    fetch(m_favicon, address, file);
}

void DownloadingListItemWidget::onDownloadDone(int callbackId, int threadIdx) {
    // Other values are a single thread's end; the picture is read only on the call with -1.
    if (threadIdx != -1)
        return;
    // Shown as it arrived, not yet marked shown: the next update of the row
    // finds the picture in the cache and shows it rounded (the icon as it is).
    if (callbackId == m_snapshot.id && !m_snapshot.file.isEmpty()) {
        const QImage image = cropTo124x70(m_snapshot.file);
        if (!image.isNull()) {
            ui->downloadingSnapshot->setPixmap(QPixmap::fromImage(image));
            ui->downloadingSnapshot->setStyleSheet("QLabel#downloadingSnapshot{border-radius:4px;}");
        }
        // Ends the pending mark, so that fetch can start again if the cached file turns out
        // unusable.
        m_snapshot.file.clear();
    } else if (callbackId == m_favicon.id && !m_favicon.file.isEmpty()) {
        const QPixmap icon(m_favicon.file);
        if (!icon.isNull())
            ui->downloadingFavicon->setPixmap(icon);
        m_favicon.file.clear();
    }
}

// Starts a failed picture again. Ids of other downloads match neither picture and are ignored.
void DownloadingListItemWidget::retry(int callbackId) {
    Picture* p = callbackId == m_snapshot.id ? &m_snapshot : callbackId == m_favicon.id ? &m_favicon : nullptr;
    // An id already reset to -1 is not retried.
    if (!p || p->id < 0)
        return;
    const QString address = p->address;
    // Both marks are cleared before the setter runs: with p->file still set, fetch would take the
    // download as pending and start nothing.
    p->file.clear();
    p->id = -1;
    // A picture that keeps failing (a 404 thumbnail) is given up after a few tries.
    if (++p->restarts > kPictureRetries)
        return;
    if (p == &m_snapshot)
        setSnapshot(address);
    else
        setFavicon(address);
}

void DownloadingListItemWidget::onDownloadBegin(int callbackId, int httpCode, qint64, bool) {
    // For a picture, any code but 200 counts as a failure; retry sorts out whose download it was.
    if (httpCode != 200)
        retry(callbackId);
}

void DownloadingListItemWidget::onSDownloadOperateState(int callbackId, int operatecode) {
    if (operatecode == TavloDownloader::Failed)
        retry(callbackId);
}

QString DownloadingListItemWidget::stateTooltip() const {
    switch (m_state) {
    case TavloDownloader::Downloading: return tr("Pause");
    case TavloDownloader::Waiting: return tr("Waiting in queue");
    case TavloDownloader::ConvertingMusic: return tr("Converting music");
    case TavloDownloader::MergingVideo: return tr("Mergeing video");
    default: return tr("Download");
    }
}

// The tooltip comes from m_state, so the state must be set before this is called.
void DownloadingListItemWidget::refreshOperateBtn(const QString& normal, const QString& hover) {
    ui->downloading_op_btn->setStyleSheet(
        QString("QPushButton#downloading_op_btn\t{ border: 0; image: url(%1); }QPushButton#downloading_op_btn:hover "
                "{ image: url(%2); }QToolTip {border: 1px solid gray;  border-radius: 0px; background: white}")
            .arg(normal, hover));
    ui->downloading_op_btn->setToolTip(format_tooltip_text(stateTooltip()));
}

void DownloadingListItemWidget::refreshOperateBtnStyleSheet() {
    // States not listed, such as EngineRestartable, keep the button as it was.
    switch (m_state) {
    case TavloDownloader::Idle:
    case TavloDownloader::Paused:
    case TavloDownloader::Failed:
        refreshOperateBtn(":/image/download/icon_download_n.png", ":/image/download/icon_download_p.png");
        ui->downloading_op_btn->setEnabled(true);
        ui->download_erase_btn->setEnabled(true);
        break;
    case TavloDownloader::Downloading:
        refreshOperateBtn(":/image/download/icon_pause_n.png", ":/image/download/icon_pause_p.png");
        ui->downloading_op_btn->setEnabled(true);
        ui->download_erase_btn->setEnabled(true);
        break;
    case TavloDownloader::Waiting:
        refreshOperateBtn(":/image/downloading_operate_wait.png", ":/image/downloading_operate_wait_active.png");
        // A queued download cannot be started by hand, only removed.
        ui->downloading_op_btn->setEnabled(false);
        ui->download_erase_btn->setEnabled(true);
        setStatusText(tr("Waiting in queue"));
        break;
    case TavloDownloader::ConvertingMusic:
    case TavloDownloader::MergingVideo:
        refreshOperateBtn(":/image/downloading_operate_wait.png", ":/image/downloading_operate_wait_active.png");
        ui->downloading_op_btn->setEnabled(false);
        // Converting and merging report their own progress, so the bar starts again from zero. The
        // erase button keeps whatever state it had.
        ui->downloading_progressbar->setValue(0);
        ui->downloading_progressbar->show();
        ui->marlo_progesstxt->setText("0%");
        break;
    default:
        break;
    }
}

void DownloadingListItemWidget::setState(TavloDownloader::ProgressState state) {
    // Repeated updates with the same state must not run the refresh: in the converting and merging
    // states it would throw the progress back to 0%.
    if (state != m_state) {
        m_state = state;
        refreshOperateBtnStyleSheet();
    }
    // Counted once per row, however often the download is retried and fails again.
    if (state == TavloDownloader::Failed && !m_failureReported) {
        GAnalytics::instance()->sendEvent("DownloadFailed");
        m_failureReported = true;
    }
}

void DownloadingListItemWidget::setStatusText(QString text) {
    ui->downloadingStatus->setText(text);
    ui->downloadingStatus->setVisible(true);
    ui->downloadingData->setVisible(false);
    ui->downloadingStatus->setStyleSheet(kStatusGrey);
}

void DownloadingListItemWidget::showStatusText(bool show) {
    ui->downloadingStatus->setVisible(show);
    ui->downloadingStatus->setCursor(Qt::ArrowCursor);
    // Status text and live figures share one place, so exactly one of the two is shown.
    ui->downloadingData->setVisible(!show);
}

void DownloadingListItemWidget::setErrorText(QString text) {
    // The message is escaped because the label also gets markup for the underlined link; a "<" in
    // it shows as written. The hand cursor set below goes back to an arrow in showStatusText, not
    // in setStatusText.
    ui->downloadingStatus->setText(text.toHtmlEscaped() + " " + tr("<u>Report</u> >"));
    ui->downloadingStatus->setVisible(true);
    ui->downloadingData->setVisible(false);
    ui->downloadingStatus->setCursor(Qt::PointingHandCursor);
    ui->downloadingStatus->setStyleSheet(kStatusRed);
}

// These four values are stored for the issue report that onReportAnIssue fills in.
void DownloadingListItemWidget::setSourceUrl(QString url) { m_sourceUrl = url; }
void DownloadingListItemWidget::setErrorCode(int code) { m_errorCode = code; }
void DownloadingListItemWidget::setDownloadFormat(QString format) { m_downloadFormat = format; }
void DownloadingListItemWidget::setDownloadSpecQuality(int quality) { m_specQuality = quality; }

void DownloadingListItemWidget::onOperateBtnClicked() {
    int next;
    switch (m_state) {
    case TavloDownloader::Idle:
    case TavloDownloader::Paused:
    case TavloDownloader::Failed:
    case TavloDownloader::EngineRestartable: next = TavloDownloader::Waiting; break;
    case TavloDownloader::Downloading: next = TavloDownloader::Paused; break;
    // Waiting, converting and merging ignore the click.
    default: return;
    }
    // The row changes before the signal goes out, so a directly connected slot that answers with
    // setState has the last word; the other way round its state would be overwritten.
    m_state = next;
    refreshOperateBtnStyleSheet();
    emit oprateBtnClicked(m_fileId, TavloDownloader::ProgressState(next));
}

void DownloadingListItemWidget::onEraseBtnClicked() {
    // Done before the signal, since the receiver may take this row away.
    onMenuClose();
    emit sRemoveItem(m_fileId);
}

void DownloadingListItemWidget::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        onEraseBtnClicked();
}

void DownloadingListItemWidget::onCopyLink() {
    DownloaderDataManage::instance()->copySourceLink(m_fileId);
    onMenuClose();
}

void DownloadingListItemWidget::onOpenLinkInBrowser() {
    DownloaderDataManage::instance()->viewSourceLink(m_fileId);
    onMenuClose();
}

void DownloadingListItemWidget::onMenuClose() {
    // Setting the sheet to itself makes Qt apply the page's styles afresh.
    if (m_page)
        m_page->setStyleSheet(m_page->styleSheet());
}

void DownloadingListItemWidget::onEndDownloadClicked() {
    LibraryItemPtr item = DownloaderDataManage::instance()->getLibraryItemPtr(m_fileId, false);
    Marlomobileutil* bridge = Marlomobileutil::Instance();
    // The engine knows the download by its callback id, not by fileId, so the record is looked up
    // first. Without a record or bridge nothing happens.
    if (item && bridge)
        bridge->StopDownload(item->getCallbackId());
}

void DownloadingListItemWidget::onReportAnIssue() {
    if (m_state != TavloDownloader::Failed)
        return;
    GAnalytics::instance()->sendEvent("streaming_download_failed");
    // With the row as fallback the frame is never null here.
    QWidget* frame = downloaderDialogFrame(this);
    mask_wgt mask(QStringList{"record_main_frame"}, frame, nullptr);
    ReportAnIssue report(frame);
    report.setReportUrl(ReportAnIssue::defaultReportUrl());
    report.setProductInfo(QCoreApplication::applicationName(), QStringLiteral(REKORA_APP_VERSION), "linux");
    report.setDownloadError(m_errorCode, m_sourceUrl, m_downloadFormat, m_specQuality);
    // Centres the box: in a 1000x700 frame a 600x400 box goes to (200, 150), then to screen
    // coordinates.
    report.move(frame->mapToGlobal(QPoint((frame->width() - report.width()) / 2, (frame->height() - report.height()) / 2)));
    report.exec();
}

void DownloadingListItemWidget::contextMenuEvent(QContextMenuEvent* event) {
    QWidget::contextMenuEvent(event);
    auto* menu = new DownloadingMenu(this);
    // The menu frees itself when closed; show does not block, so the connections below are made in
    // time.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->showEndBtn(ui->downloading_live_lab->isVisibleTo(this));
    const QPoint p = event->globalPos();
    const QRect desktop = QApplication::primaryScreen()->virtualGeometry();
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    // Near the right edge the menu opens to the left of the pointer. With desktop.right() at 1919
    // the limit is 1733: a click at 1800 gives 1605, one at 500 gives 491. The checks below then
    // pull the menu back inside the available area.
    int x = (p.x() > desktop.right() - 186 ? p.x() - 186 : p.x()) - 9;
    int y = p.y() - 9;
    if (x + menu->width() > area.right())
        x = area.right() - menu->width();
    if (y + menu->height() > area.bottom())
        y = area.bottom() - menu->height();
    menu->move(x, y);
    menu->show();
    menu->setFocus();
    connect(menu, &DownloadingMenu::sCopyLink, this, &DownloadingListItemWidget::onCopyLink);
    connect(menu, &DownloadingMenu::sOpenLink, this, &DownloadingListItemWidget::onOpenLinkInBrowser);
    connect(menu, &DownloadingMenu::sEndClicked, this, &DownloadingListItemWidget::onEndDownloadClicked);
    connect(menu, &DownloadingMenu::sClearTasks, this, &DownloadingListItemWidget::sClearTasks);
}

void DownloadingListItemWidget::enterEvent(QEvent* event) {
    // The percentage takes the place of the other label while the pointer is over the row;
    // leaveEvent swaps them back.
    ui->marlo_progesstxt->show();
    ui->marlo_progesstxt_2->hide();
    QWidget::enterEvent(event);
}

void DownloadingListItemWidget::leaveEvent(QEvent* event) {
    ui->marlo_progesstxt->hide();
    ui->marlo_progesstxt_2->show();
    QWidget::leaveEvent(event);
}

void DownloadingListItemWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bar's width sets the room for the title, so the title is cut again.
    setElidedTitle();
}

void DownloadingListItemWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own texts back, so the order number is saved around it and
        // the tooltips set in code are made again in the new language.
        const QString order = ui->lab_order->text();
        ui->retranslateUi(this);
        ui->lab_order->setText(order);
        ui->download_erase_btn->setToolTip(format_tooltip_text(tr("Delete")));
        ui->downloading_op_btn->setToolTip(format_tooltip_text(stateTooltip()));
    }
    QWidget::changeEvent(event);
}
