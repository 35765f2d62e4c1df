/*
 * Takes pasted text to running parses: the text is cut into addresses, each address becomes a
 * library record, and the record's fileId goes to the engine with the parse request. The format
 * and quality lists supply the choices that a DownloadParam carries.
 * checkLoginUrlOrListAndShowDialog is a separate gate: startDownload does not call it, so a caller
 * that wants the questions asked must do so first.
 */
#include "downloadhelper.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

#include "custom_question_dialog.h"
#include "downloader_settings.h"
#include "downloaderconfig.h"
#include "downloaderdatamanage.h"
#include "downloadersetting.h"
#include "downloaderstoragepath.h"
#include "downloaderutils.h"
#include "marlo_file_utils.h"
#include "marlomobileutil.h"
#include "mask_wgt.h"
#include "questiondialog.h"

namespace {
// DownloadHelper is no QObject and has no tr(), so its texts are looked up under the "QObject"
// context.
QString text(const char* source) { return QCoreApplication::translate("QObject", source); }

// A box run modally over a mask that dims the parent while it is open.
template <typename Box>
int runOverMask(Box& box, QWidget* parent) {
    // A local, so the dimming lasts exactly until exec returns. Callers set message and button
    // texts beforehand, because the box is sized to its content here.
    mask_wgt mask(QStringList{"record_main_frame"}, parent, nullptr);
    box.adjustSize();
    return box.exec();
}

void openInstaller() { QDesktopServices::openUrl(QUrl(DownloadHelper::installerUrl())); }
}  // namespace

QString DownloadHelper::installerUrl() {
    return QStringLiteral(REKORA_DL_INSTALLER_HOST "/download-software/tavlo-win.exe");
}

QSet<QString> DownloadHelper::normalizeUrl(const QString& text) {
    QSet<QString> urls;
    // Trimming also takes off the "\r" of a "\r\n" line end. The set merges duplicates and keeps
    // no order, so a text with "u1\r\nu1\r\nu2" gives two addresses.
    for (const QString& piece : text.split('\n')) {
        const QString trimmed = piece.trimmed();
        if (is_url(trimmed))
            urls.insert(trimmed);
    }
    return urls;
}

QSet<QString> DownloadHelper::normalizeTiktokUrl(const QString& text) {
    QSet<QString> urls;
    for (const QString& url : normalizeUrl(text)) {
        if (DownloaderUtils::is_tiktol_url(url))
            urls.insert(url);
    }
    return urls;
}

int DownloadHelper::startDownload(const DownloadParam& param) {
    const QSet<QString> urls = normalizeUrl(param.urls);
    if (urls.isEmpty())
        return 1;
    DownloaderStoragePath::Instance();
    // Asked once before the loop: the call creates the folder and may fall back to another one,
    // and all records of this start should share the result.
    const QString storage = DownloaderStoragePath::storagePath();
    for (const QString& url : urls) {
        DownloaderSetting::Instance();
        QString format;
        // Two separate numberings: filetype goes into the library record, engineKind to the
        // engine. An mp3 is 1 in the record and FILE_AUDIO for the parse.
        int filetype = 0, engineKind = 0;
        if (param.format == QLatin1String("mp4")) {
            format = "mp4";
            filetype = 2;
            engineKind = Marlomobileutil::FILE_VIDEO;
        } else if (param.format == QLatin1String("mp3")) {
            format = "mp3";
            filetype = 1;
            engineKind = Marlomobileutil::FILE_AUDIO;
        } else if (param.format == QLatin1String("photo")) {
            format = "photo";
            filetype = 4;
            engineKind = Marlomobileutil::FILE_PHOTO;
        }
        LibraryItem record;
        record.quality = param.quality;
        // Nothing but the address is known before the parse, so it serves as the title.
        record.title = url;
        record.source_url = url;
        record.filetype = filetype;
        record.format = format;
        const QString folder = param.format == QLatin1String("mp3") ? "/download/audio/" : "/download/video/";
        // The random name keeps two downloads of the same address from sharing a file.
        record.downloading_path = QFileInfo(storage + folder + QUuid::createUuid().toString() + "." + param.format)
                                      .absoluteFilePath();
        // The record must exist before the parse starts, because its fileId is the tag handed to
        // ParseUrl. An address that gets no record or finds no bridge is skipped and the loop goes
        // on; the 3 returned below therefore says that addresses were found, not that each parse
        // began.
        LibraryItemPtr item = DownloaderDataManage::instance()->insertLibrary(record);
        Marlomobileutil* bridge = Marlomobileutil::Instance();
        if (!item || !bridge)
            continue;
        const QString suffix = param.subtitleLanguage.isEmpty() ? QString() : SUBTITLES_FILE_SUFFIX;
        bridge->ParseUrl(engineKind, url, param.quality, suffix, param.subtitleLanguage, item->downloading_path, false,
                         QString::number(item->fileId));
    }
    return 3;
}

QStringList DownloadHelper::downloaderMediaFormatList() { return {"MP4", "MP3"}; }
QStringList DownloadHelper::downloaderMediaFormatValueList() { return {"mp4", "mp3"}; }
// Labels and values are paired by position: "1080p (HD)" at index 4 belongs to 1080 at index 4 of
// the value list. An entry added, moved or removed in one list must change in the other as well.
QStringList DownloadHelper::downloaderVideoQualityList() {
    return {"Best", "8K", "4K", "2K", "1080p (HD)", "720p (HD)", "480p", "360p", "240p"};
}
QList<int> DownloadHelper::downloaderVideoQualityValueList() { return {8640, 4320, 2160, 1440, 1080, 720, 480, 360, 240}; }
// Paired by position with the value list below: "High" at index 1 stands for 256.
QStringList DownloadHelper::downloaderAudioQualityList() {
    return {text("Best"), text("High"), text("Medium"), text("Low")};
}
QList<int> DownloadHelper::downloaderAudioQualityValueList() { return {512, 256, 192, 128}; }

bool DownloadHelper::checkLoginUrlOrListAndShowDialog(QString& url, QWidget* parent) {
    if (url.contains(QLatin1String(REKORA_DL_PHOTO_DOMAIN))) {
        QuestionDialog box(text("The link you paste requires login to download. (APP does not support downloading, "
                                "if you need to download this video, please download other APP)"),
                           parent);
        box.setYesButtonText(text("Download"));
        box.setNoButtonText(text("OK"));
        if (runOverMask(box, parent) == QDialog::Accepted)
            openInstaller();
        return true;
    }
    Marlomobileutil* bridge = Marlomobileutil::Instance();
    // Without a bridge only the "&list=" test is left.
    const bool playlist = (bridge && bridge->IsSearchlistUrl(url)) || url.contains("&list=");
    if (!playlist)
        return false;
    url.remove(' ');
    // With "index=" the address points at one entry of the list, so that entry can still be
    // downloaded here; without it the address is refused.
    if (!url.contains("index=")) {
        custom_question_dialog box(
            text("The URL you pasted is for a playlist, our app can't download playlists. Try another app."), parent);
        box.setYesButtonText2(text("Download App"));
        if (runOverMask(box, parent) == QDialog::Accepted)
            openInstaller();
        return true;
    }
    QuestionDialog box(text("This video is in a playlist. Only download it by Rekora or try another app to get the "
                            "entire playlist."),
                       parent);
    box.setYesButtonText(text("Download App"));
    box.setNoButtonText(text("Clip"));
    if (runOverMask(box, parent) == QDialog::Accepted) {
        openInstaller();
        return true;
    }
    // Any answer other than Accepted lets the caller go on with the single video.
    return false;
}
