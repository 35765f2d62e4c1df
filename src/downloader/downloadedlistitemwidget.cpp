/*
 * Fills and runs one row of the finished list. The owner sets the texts, and user actions leave as
 * signals carrying the fileId, so the row itself does not open or remove the download. Pictures
 * are read from a file whose path is derived from their address; if it is missing, fetch starts a
 * download and the bridge's begin and done signals finish the job. These signals reach every row,
 * so callback ids tell whose download is meant. The list entry is only borrowed, and show(bool)
 * and isShow work on it rather than on the widget.
 */
#include "downloadedlistitemwidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QScreen>

#include "converter.h"
#include "downloadedmenu.h"
#include "downloaderstoragepath.h"
#include "downloadinglistitemwidget.h"
#include "marlo_file_utils.h"
#include "marlo_text_utils.h"
#include "marlomobileutil.h"
#include "ui_downloadedlistitemwidget.h"

namespace {
const char* const kDark = "font-family:Poppins;font-size:14px;font-weight:500;color: #101417;";
const char* const kGrey = "font-family:Poppins;font-size:14px;font-weight:500;color: #9C9C9C;";

QImage cropped(const QString& file) {
    QImage image(file);
    // The height that gives the width a 124 to 70 shape: a 480 by 360 picture keeps 270 rows, cut
    // from y 45, while 1280 by 720 would need 722 and stays whole. The result is saved over the
    // file, and a second pass finds nothing left to cut.
    const int c = int(image.width() * 70.0 / 124);
    if (!image.isNull() && c < image.height()) {
        image = image.copy(0, (image.height() - c) / 2, image.width(), c);
        image.save(file);
    }
    return image;
}
}  // namespace

DownloadedListItemWidget::DownloadedListItemWidget(int fileId, QListWidgetItem* item, QWidget* parent)
    : QWidget(parent), m_item(item), ui(new Ui::DownloadedListItemWidget), m_fileId(fileId) {
    ui->setupUi(this);
    ui->lblQuality->hide();
    ui->btnPlay->hide();
    ui->lblSnapshot->setFixedSize(124, 70);
    connect(ui->btnOpenFileLocation, &QPushButton::clicked, this, &DownloadedListItemWidget::onFileLocation);
    connect(ui->btnShowMenu, &QPushButton::clicked, this, &DownloadedListItemWidget::onMoreBtnClicked);
    connect(ui->btnPlay, &QPushButton::clicked, this, &DownloadedListItemWidget::onPlay);
    // Without a bridge the row still works, but can only show pictures already on disk.
    if (Marlomobileutil* bridge = Marlomobileutil::Instance()) {
        connect(bridge, &Marlomobileutil::sDownloadBegin, this,
                [this](int id, int code, qint64 total, bool) { onDownloadBegin(id, code, int(total)); });
        connect(bridge, &Marlomobileutil::sDownloadDone, this, &DownloadedListItemWidget::onDownloadDone);
    }
}

DownloadedListItemWidget::~DownloadedListItemWidget() { delete ui; }

void DownloadedListItemWidget::setFileName(const QString& path) {
    m_path = path;
    setElidedTitle();
}

QString DownloadedListItemWidget::fileName() const { return QFileInfo(m_path).completeBaseName(); }

void DownloadedListItemWidget::setElidedTitle() {
    const QString name = fileName();
    // The title gets the row's width less 387 pixels, so 1000 leaves 613; qMax keeps a narrow row
    // from asking for a negative width.
    ui->lblFileName->setText(ui->lblFileName->fontMetrics().elidedText(name, Qt::ElideRight, qMax(0, width() - 387)));
    // A downloaded title: escaped so it shows as written in the tooltip.
    ui->lblFileName->setToolTip(format_tooltip_text(name.toHtmlEscaped()));
}

void DownloadedListItemWidget::setDate(const QString& text) { ui->lblDate->setText(text); }
void DownloadedListItemWidget::setSize(const QString& text) { ui->lblFileSize->setText(text); }
void DownloadedListItemWidget::setFormat(const QString& text) { ui->lblFormat->setText(text.toUpper()); }
void DownloadedListItemWidget::setIsMusic(bool music) {
    if (music)
        ui->lblFormatIcon->setPixmap(QPixmap(":/image/audio@2x.png"));
}
void DownloadedListItemWidget::setQuality(const QString& text) { ui->lblQuality->setText(text); }
void DownloadedListItemWidget::showQuality(bool show) { ui->lblQuality->setVisible(show); }
void DownloadedListItemWidget::showCC(bool) {}

void DownloadedListItemWidget::setDuration(const QString& text) {
    ui->lblDuration->setVisible(!text.isEmpty() && text != "0:00");
    ui->lblDuration->setText(text);
}

void DownloadedListItemWidget::setIndex(int n) {
    // Pads to two digits: 7 becomes 07, while 12 stays 12.
    ui->lab_order->setText(n <= 9 ? "0" + QString::number(n) : QString::number(n));
}

void DownloadedListItemWidget::setIsNew(bool) { ui->lblFileName->setStyleSheet(kDark); }

void DownloadedListItemWidget::setIsDeleted(bool deleted) {
    m_deleted = deleted;
    ui->lblFileName->setStyleSheet(deleted ? kGrey : kDark);
}

// Marks the row as used. A deleted row is skipped because setIsNew would paint its grey title dark
// again.
void DownloadedListItemWidget::touch() {
    if (!m_deleted)
        setIsNew(false);
}

QListWidget* DownloadedListItemWidget::listWidget() const { return m_item ? m_item->listWidget() : nullptr; }

// Hides the list entry, not this widget, so that the list closes the gap.
void DownloadedListItemWidget::show(bool visible) {
    if (m_item)
        m_item->setHidden(!visible);
}

bool DownloadedListItemWidget::isShow() const {
    if (!m_item)
        return false;
    return !m_item->listWidget() || !m_item->isHidden();
}

void DownloadedListItemWidget::fetch(Picture& p, const QString& address, const QString& file) {
    Marlomobileutil* bridge = Marlomobileutil::Instance();
    // One download at a time, and a bounded number of restarts.
    if (!bridge || !p.file.isEmpty() || p.restarts > DownloadingListItemWidget::kPictureRetries)
        return;
    p.address = address;
    // A filled file name marks the download as running; it has to be emptied before another can
    // start for this picture.
    p.file = file;
    p.id = bridge->DownloadFile(p.address, p.file, QString(), false, 0, 0);
}

void DownloadedListItemWidget::setSnapshot(const QString& address) {
    if (m_snapshot.shown || !contains_url(address))
        return;
    // The query is cut for the file name only; the download uses the full address.
    const QString file = DownloaderStoragePath::urlSnapshotPath(address.section('?', 0, 0));
    const QImage image(file);
    // A file that does not decode is removed before a new fetch, but kept while this row's own
    // download may be writing it.
    if (image.width() <= 0 || image.height() <= 0) {
        if (m_snapshot.file.isEmpty())
            QFile::remove(file);
        fetch(m_snapshot, address, file);
        return;
    }
    ui->lblSnapshot->setPixmap(
        converter::get_round_rect_pixmap(QPixmap::fromImage(cropped(file)), ui->lblSnapshot->size(), 4));
    m_snapshot.shown = true;
}

void DownloadedListItemWidget::setFavicon(const QString& address) {
    if (m_favicon.shown || !contains_url(address))
        return;
    const QString file = DownloaderStoragePath::urlSnapshotPath(address);
    if (QFile::exists(file)) {
        ui->lblFavicon->setPixmap(QPixmap(file));
        m_favicon.shown = true;
        return;
    }
    fetch(m_favicon, address, file);
}

void DownloadedListItemWidget::onDownloadBegin(int callbackId, int httpCode, int) {
    // 200 lets the download run on, and 400 or above gets no restart; other codes, such as 302,
    // start it afresh with the same address.
    if (httpCode == 200 || httpCode >= 400)
        return;
    for (Picture* p : {&m_snapshot, &m_favicon}) {
        if (p->id != callbackId || p->id < 0)
            continue;
        const QString address = p->address;
        // The slot is emptied first, or fetch would refuse; counting the restart is what ends a
        // run of repeated ones.
        p->file.clear();
        p->id = -1;
        ++p->restarts;
        if (p == &m_snapshot)
            setSnapshot(address);
        else
            setFavicon(address);
    }
}

void DownloadedListItemWidget::onDownloadDone(int callbackId, int threadIdx) {
    // A notice with any other index is not taken as the end of the download.
    if (threadIdx != -1)
        return;
    if (callbackId == m_snapshot.id && !m_snapshot.file.isEmpty()) {
        ui->lblSnapshot->setPixmap(QPixmap::fromImage(cropped(m_snapshot.file)));
        // Emptying the name frees the slot and keeps a repeated notice from drawing the picture
        // again.
        m_snapshot.file.clear();
    } else if (callbackId == m_favicon.id && !m_favicon.file.isEmpty()) {
        ui->lblFavicon->setPixmap(QPixmap(m_favicon.file));
        m_favicon.file.clear();
    }
}

void DownloadedListItemWidget::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    emit sClickedItem(m_fileId);
}

void DownloadedListItemWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    emit sPlayItem(m_fileId);
    onMenuClose();
}

void DownloadedListItemWidget::enterEvent(QEvent* event) {
    ui->btnPlay->show();
    QWidget::enterEvent(event);
}

void DownloadedListItemWidget::leaveEvent(QEvent* event) {
    ui->btnPlay->hide();
    QWidget::leaveEvent(event);
}

void DownloadedListItemWidget::contextMenuEvent(QContextMenuEvent* event) {
    QWidget::contextMenuEvent(event);
    emit sRightClickedItem(m_fileId);
    QPoint p = event->globalPos();
    // Near the right edge the menu opens to the left: with the edge at 1919, a click at 1800 is
    // past 1733 and moves to 1614.
    if (p.x() > QApplication::primaryScreen()->virtualGeometry().right() - 186)
        p.rx() -= 186;
    onMenu(p);
}

void DownloadedListItemWidget::onMoreBtnClicked() {
    QPoint anchor = ui->btnShowMenu->mapToGlobal(ui->btnShowMenu->pos()) + QPoint(9, 9);
    if (anchor.x() > QApplication::primaryScreen()->virtualGeometry().right() - 186)
        anchor.rx() -= 186;
    onMenu(anchor);
}

void DownloadedListItemWidget::onMenu(QPoint pt) {
    auto* menu = new DownloadedMenu(this);
    // A fresh menu serves one use and deletes itself on closing, so nothing here keeps a pointer
    // to it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Takes back the 9 by 9 offset that onMoreBtnClicked adds; a right click ends up that much
    // above and left of the cursor.
    QPoint target = pt - QPoint(9, 9);
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    if (target.x() + menu->width() > area.right())
        target.setX(area.right() - menu->width());
    if (target.y() + menu->height() > area.bottom())
        target.setY(area.bottom() - menu->height());
    menu->move(target);
    menu->adjustSize();
    menu->show();
    // The menu closes on losing the focus, so it has to hold it first.
    menu->setFocus();
    connect(menu, &DownloadedMenu::sPlay, this, &DownloadedListItemWidget::onPlay);
    connect(menu, &DownloadedMenu::sFileLocation, this, &DownloadedListItemWidget::onFileLocation);
    connect(menu, &DownloadedMenu::sCopyLink, this, &DownloadedListItemWidget::onCopyLink);
    connect(menu, &DownloadedMenu::sOpenLink, this, &DownloadedListItemWidget::onOpenLinkInBrowser);
    connect(menu, &DownloadedMenu::sDelete, this, &DownloadedListItemWidget::onDelete);
    connect(menu, &DownloadedMenu::sClose, this, &DownloadedListItemWidget::onMenuClose);
}

void DownloadedListItemWidget::onPlay() {
    touch();
    emit sPlayItem(m_fileId);
    onMenuClose();
}

void DownloadedListItemWidget::onFileLocation() {
    touch();
    emit sOpenFileLocation(m_fileId);
    onMenuClose();
}

void DownloadedListItemWidget::onCopyLink() {
    touch();
    emit sCopyLink(m_fileId);
    onMenuClose();
}

void DownloadedListItemWidget::onOpenLinkInBrowser() {
    touch();
    emit sOpenLinkInBrowser(m_fileId);
    onMenuClose();
}

// The row stays until its owner acts on the signal, so a cancelled question leaves it unchanged.
void DownloadedListItemWidget::onDelete() {
    emit sRemoveItem(m_fileId);
    onMenuClose();
}

// Applying the parent's unchanged style sheet again makes Qt restyle the parent and its children.
void DownloadedListItemWidget::onMenuClose() {
    if (QWidget* p = parentWidget())
        p->setStyleSheet(p->styleSheet());
}

void DownloadedListItemWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setElidedTitle();
}

void DownloadedListItemWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own text back into the labels, so the number is saved and
        // the title is built again.
        const QString order = ui->lab_order->text();
        ui->retranslateUi(this);
        ui->lab_order->setText(order);
        setElidedTitle();
    }
    QWidget::changeEvent(event);
}
