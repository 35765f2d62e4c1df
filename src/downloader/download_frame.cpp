/*
 * Runs the download page: it takes links from typing, pasting or the clipboard, lets the user pick
 * format and quality, and passes the accepted links to DownloadHelper. Three tabs share one
 * stacked widget, and on_check_tab switches the page and the buttons that go with it. The delete
 * button serves both list tabs and acts on the page in view. Format and quality are loaded from
 * DownloaderConfig when the page is built and saved when the user starts a download.
 */
#include "download_frame.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QListView>
#include <QTextEdit>

#include "cfile.h"
#include "clipboard.h"
#include "cwgt_utils.h"
#include "downloaderrecordfolder.h"
#include "download_guid.h"
#include "download_tab_widget.h"
#include "downloadedwd.h"
#include "downloader_settings.h"
#include "downloaderconfig.h"
#include "downloaderdialogframe.h"
#include "downloaderstoragepath.h"
#include "downloadhelper.h"
#include "downloadingwd.h"
#include "endpoint_settings.h"
#include "marlo_file_utils.h"
#include "marlomobileutil.h"
#include "mask_wgt.h"
#include "questiondialog.h"
#include "record_config.h"
#include "record_gmain.h"
#include "ui_download_frame.h"

download_frame::download_frame(QWidget* parent) : QWidget(parent), ui(new Ui::download_frameClass) {
    // Must come first: it creates m_tab and the form's widgets, which the connections below use.
    // Nothing is connected while it runs, so it sets the first state of the button, label and
    // quality list itself.
    initUI();
    connect(ui->btn_choose_file, &QPushButton::clicked, this, &download_frame::on_click_save_path);
    connect(ui->btn_back, &QPushButton::clicked, this, [this] {
        record_gmain::instance()->change_wgt(record_frame(0));
        ui->recorded_widget->clearSeacher();
    });
    connect(ui->btn_question, &QPushButton::clicked, this, &download_frame::on_show_guid_widget);
    connect(ui->recording_widget, &DownloadingWd::sig_enable_delete_all, this, &download_frame::on_enable_delete_btn);
    connect(ui->recording_widget, &DownloadingWd::sig_downlad_finish, this, [this] { m_tab->show_red_point(true); });
    connect(ui->recording_widget, &DownloadingWd::sig_go_home, this, [this] { m_tab->check_tab(0); });
    connect(ui->recorded_widget, &DownloadedWd::sig_go_home, this, [this] { m_tab->check_tab(0); });
    connect(ui->recorded_widget, &DownloadedWd::sEnableDeleteBtn, ui->btn_delete, &QPushButton::setEnabled);
    connect(ui->url_edit, &QTextEdit::textChanged, this, &download_frame::on_url_edit_change);
    connect(ui->btn_download, &QPushButton::clicked, this, &download_frame::on_download_clicked);
    connect(ui->btn_delete, &QPushButton::clicked, this, &download_frame::on_delete_downloading_list);
    // textActivated fires for a choice made by the user and not for setCurrentIndex, which is why
    // initUI calls fillQuality directly.
    connect(ui->com_format, &QComboBox::textActivated, this, &download_frame::on_download_format_change);
    connect(m_tab, &download_tab_widget::sig_check_tab, this, &download_frame::on_check_tab);
    connect(clipboard::instance(), &clipboard::sig_clipboard_change, this, &download_frame::on_clipboard_change);
    connect(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged, this,
            &download_frame::on_storage_path_changed);
    connect(ui->view_all, &QPushButton::clicked, this,
            [] { cfile::open_url(QStringLiteral(REKORA_WEB_HOST "/screen-recorder/supported-sites/"), 10); });
}

download_frame::~download_frame() { delete ui; }

void download_frame::initUI() {
    ui->setupUi(this);
    ui->btn_delete->hide();
    m_tab = new download_tab_widget(ui->top_wgt);
    m_tab->setGeometry(0, 0, 840, 30);
    // Puts the tab bar beneath its siblings in top_wgt, so controls that overlap it stay visible
    // and clickable.
    m_tab->lower();
    ui->invalid_wgt->hide();
    ui->label_tipUrlDemo->setText(QStringLiteral(REKORA_DL_EXAMPLE_URL));
    ui->btn_download->setEnabled(contains_url(ui->url_edit->toPlainText()));
    ui->stackedWidget->setCurrentWidget(ui->record_pre_page);
    for (QComboBox* box : {static_cast<QComboBox*>(ui->com_format), static_cast<QComboBox*>(ui->com_quality)}) {
        // The combo box takes ownership of the view. Its popup window then gets flags that remove
        // the frame and the system shadow.
        box->setView(new QListView());
        box->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    }
    // Lets eventFilter see key presses before the editor handles them.
    ui->url_edit->installEventFilter(this);
    DownloaderStoragePath::setStoragePath(record_config::instance()->record_path);
    showRecordPath();
    // The two lists run in parallel: texts[i] is shown and values[i] is kept as item data, so they
    // need the same order and length. A stored value found in neither position leaves the box's
    // default selection.
    const QStringList texts = DownloadHelper::downloaderMediaFormatList();
    const QStringList values = DownloadHelper::downloaderMediaFormatValueList();
    const QString stored = DownloaderConfig::Instance()->getSettingMediaFormat();
    for (int i = 0; i < texts.size(); ++i) {
        ui->com_format->addItem(texts[i], values[i]);
        if (values[i] == stored)
            ui->com_format->setCurrentIndex(i);
    }
    fillQuality(ui->com_format->currentText());
}

void download_frame::fillQuality(const QString& formatText) {
    // Clearing and refilling would otherwise emit a change signal for each passing selection.
    ui->com_quality->blockSignals(true);
    ui->com_quality->clear();
    // Decided on the shown text in any letter case, so "MP3" selects the audio list. Audio and
    // video quality are stored apart, and switching format brings back the choice last saved for
    // that kind.
    const bool audio = formatText.toLower() == QLatin1String("mp3");
    const QStringList texts =
        audio ? DownloadHelper::downloaderAudioQualityList() : DownloadHelper::downloaderVideoQualityList();
    const QList<int> values =
        audio ? DownloadHelper::downloaderAudioQualityValueList() : DownloadHelper::downloaderVideoQualityValueList();
    const int stored = audio ? DownloaderConfig::Instance()->getSettingAudioDownloadQuality()
                             : DownloaderConfig::Instance()->getSettingVideoDownloadQuality();
    for (int i = 0; i < texts.size(); ++i) {
        ui->com_quality->addItem(texts[i], values[i]);
        if (values[i] == stored)
            ui->com_quality->setCurrentIndex(i);
    }
    ui->com_quality->blockSignals(false);
}

// The label gets a text shortened to fit 500 pixels; the full path stays in record_config.
void download_frame::showRecordPath() {
    ui->lab_record_path->setText(
        cwgt_utils::elided_text(record_config::instance()->record_path, ui->lab_record_path->font(), 500));
}

void download_frame::on_url_edit_change() {
    const QString text = ui->url_edit->toPlainText();
    const bool ok = contains_url(text);
    ui->btn_download->setEnabled(ok);
    // An empty box shows no warning, so the notice appears only for text without a usable link.
    ui->invalid_wgt->setVisible(!ok && !text.isEmpty());
}

void download_frame::on_clipboard_change(QString clipboardText) {
    const QString text = clipboardText.trimmed();
    // Text without a link is ignored, so copying something else does not wipe a link already
    // entered. Setting the text also triggers on_url_edit_change, which updates the button.
    if (contains_url(text))
        ui->url_edit->setPlainText(text);
}

bool download_frame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->url_edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+V replaces the whole content instead of inserting at the cursor, and returning true
        // stops the editor from pasting a second time. The modifier is tested as a bit, so
        // Ctrl+Shift+V matches too.
        if ((key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_V) {
            ui->url_edit->setPlainText(clipboard_text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void download_frame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void download_frame::on_check_tab(int tab) {
    // Both buttons are hidden first and each tab shows its own again: the guide button on 0, the
    // delete button on 1 and 2, enabled when that tab's list has entries.
    ui->btn_question->hide();
    ui->btn_delete->hide();
    if (tab == 0) {
        ui->stackedWidget->setCurrentWidget(ui->record_pre_page);
        ui->btn_question->show();
    } else if (tab == 1) {
        ui->stackedWidget->setCurrentWidget(ui->recording_page);
        ui->btn_delete->show();
        ui->btn_delete->setEnabled(ui->recording_widget->getDownloadCnt() > 0);
    } else if (tab == 2) {
        ui->stackedWidget->setCurrentWidget(ui->recorded_page);
        ui->btn_delete->show();
        ui->btn_delete->setEnabled(ui->recorded_widget->getDownloadCnt() > 0);
    }
}

void download_frame::on_enable_delete_btn(bool enable) { ui->btn_delete->setEnabled(enable); }

void download_frame::on_download_format_change(QString format) { fillQuality(format); }

void download_frame::on_click_save_path() {
    if (chooseRecordFolder())
        showRecordPath();
}

void download_frame::on_storage_path_changed(QString) { showRecordPath(); }

void download_frame::on_delete_downloading_list() {
    // The mask lives on the stack, so it covers the main frame until this method returns.
    mask_wgt mask(QStringList{"record_main_frame"}, downloaderDialogFrame(this), nullptr);
    QuestionDialog box(tr("Are you sure you want to clear the list?"), window());
    if (box.exec() != QDialog::Accepted)
        return;
    // The page in view decides whether the running or the finished downloads are cleared.
    if (ui->stackedWidget->currentWidget() == ui->recording_page)
        ui->recording_widget->deleteAllItem();
    else
        ui->recorded_widget->deleteAllItem();
    ui->btn_delete->setEnabled(false);
}

void download_frame::on_download_clicked() {
    const QString text = ui->url_edit->toPlainText().trimmed();
    // The result is a set, so a link entered twice is taken once and the order of entry is not
    // kept.
    const QSet<QString> urls = DownloadHelper::normalizeUrl(text);
    if (urls.isEmpty()) {
        ui->invalid_wgt->show();
        return;
    }
    // Uses the item data and not the shown text. The choices are saved before the links are
    // sorted, so they persist even if no download starts.
    const QString format = ui->com_format->currentData().toString();
    DownloaderConfig::Instance()->setSettingMediaFormat(format);
    const int quality = ui->com_quality->currentData().toInt();
    if (format == QLatin1String("mp3"))
        DownloaderConfig::Instance()->setSettingAudioDownloadQuality(quality);
    else
        DownloaderConfig::Instance()->setSettingVideoDownloadQuality(quality);

    QStringList special, plain;
    bool photo = false, searchList = false, playlist = false;
    Marlomobileutil* bridge = Marlomobileutil::Instance();
    // The first matching test decides, so a photo link is not checked further. A link with
    // "&list=ab&index=2" counts as a playlist entry, while one with a list but no index goes to
    // plain. Without a bridge the search-list test is skipped.
    for (const QString& url : urls) {
        if (url.contains(QLatin1String(REKORA_DL_PHOTO_DOMAIN))) {
            special << url;
            photo = true;
        } else if (bridge && bridge->IsSearchlistUrl(url)) {
            special << url;
            searchList = true;
        } else if (url.contains("&list=") && url.contains("index=")) {
            special << url;
            playlist = true;
        } else {
            plain << url;
        }
    }
    QWidget* frame = downloaderDialogFrame(this);
    // Counts kinds, not links: two photo links give 1 and go on to the check below, while a photo
    // and a playlist link give 2. In that case the special links are left out and only the plain
    // ones continue.
    if (int(photo) + int(searchList) + int(playlist) >= 2) {
        mask_wgt mask(QStringList{"record_main_frame"}, frame, nullptr);
        QuestionDialog box(tr("Due to various unsupported scenarios in the links, downloading is not feasible."), frame);
        box.setYesButtonText(tr("Download"));
        box.setNoButtonText(tr("OK"));
        box.adjustSize();
        box.exec();
    } else {
        for (QString url : special) {
            // A true result holds the link back, and a false one lets it join the plain links
            // unless it is already there.
            if (!DownloadHelper::checkLoginUrlOrListAndShowDialog(url, frame) && !plain.contains(url))
                plain << url;
        }
    }
    // With no link left the page stays on the current tab.
    if (plain.isEmpty())
        return;
    DownloadParam param;
    for (const QString& url : plain)
        param.urls += url + "\r\n";
    param.quality = quality;
    param.format = format;
    m_tab->check_tab(1);
    DownloadHelper::startDownload(param);
}

void download_frame::on_show_guid_widget() {
    // The local loop keeps this method from returning while the guide is open; otherwise the mask
    // on the stack would vanish at once. sig_close ends the wait and also schedules the guide's
    // deletion.
    QEventLoop loop;
    mask_wgt mask(QStringList{"record_main_frame"}, downloaderDialogFrame(this), nullptr);
    auto* guide = new download_guid(this);
    connect(guide, &download_guid::sig_close, guide, &QObject::deleteLater);
    connect(guide, &download_guid::sig_close, &loop, &QEventLoop::quit);
    // Fixed coordinates for the help button's place, with its real size; moving the button in the
    // layout means changing them too.
    guide->setHelpBtnRect(QRect(QPoint(930, 50), ui->btn_question->size()));
    guide->show();
    // Offset from the page's top-left corner on screen: a page at (300, 200) puts the guide at
    // (220, 177).
    guide->move(mapToGlobal(QPoint(0, 0)) + QPoint(-80, -23));
    loop.exec();
}

void download_frame::first_show_download_tip_widget() {
    record_config* config = record_config::instance();
    if (!config->first_download_video)
        return;
    // Cleared and saved before the guide opens, because on_show_guid_widget blocks until it is
    // closed. A second call meanwhile, or a program ended with the guide open, does not bring it
    // up again.
    config->first_download_video = false;
    config->write_db_setting();
    on_show_guid_widget();
}
