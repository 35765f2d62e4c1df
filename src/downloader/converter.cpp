/*
 * Converts between seconds and clock texts, finds free file names, does small file and picture
 * chores, and reports usage events. The functions are independent and keep no state between calls.
 * Events are built in two steps: an *_event function picks the name from a suffix, size or
 * resolution, and its ga_send_event_* partner passes that name to send, where an empty one is
 * dropped.
 */
#include "converter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include "ganalytics.h"
#include "marlo_text_utils.h"

namespace {
// Fills up with zeros but never cuts, so 7 becomes "07" while 120 hours stay "120".
QString pad(qint64 n, int width) { return QString::number(n).rightJustified(width, '0'); }

const char* const kSuffixes[] = {"mp4", "mkv", "mov", "wmv", "avi", "webm", "ts", "mp3", "wav", "aac", "m4a"};

void send(const QString& event) {
    if (!event.isEmpty())
        GAnalytics::instance()->sendEvent(event);
}
}  // namespace

QString converter::seconds_to_hhmmss(qint64 seconds) {
    const qint64 h = seconds / 3600;
    // Whole minutes less those already counted as hours: 3725 seconds are 62 minutes, minus 60
    // leaves 2, so the text is "01:02:05".
    const qint64 m = seconds / 60 - h * 60;
    return QString("%1:%2:%3").arg(pad(h, 2), pad(m, 2), pad(seconds % 60, 2));
}

QString converter::milliseconds_to_hhmmsszzz(qint64 ms) {
    return seconds_to_hhmmss(ms / 1000) + "." + pad(ms % 1000, 3);
}

// Reads the parts from the right, with the weight growing from 1 to 60 to 3600, so "02:05" and
// "1:02:05" both work. "1:02:05.9" gives 5 + 120 + 3600 = 3725, as anything after the dot is
// dropped. A part that is not a number counts as 0.
qint64 converter::hhmmss_to_seconds(const QString& text) {
    const QStringList parts = text.split(':', Qt::KeepEmptyParts);
    qint64 sum = 0, weight = 1;
    for (int i = parts.size() - 1; i >= 0; --i, weight *= 60)
        sum += weight * parts[i].section('.', 0, 0).toLongLong();
    return sum;
}

// Same walk from the right, but in floating point so that fractions count: "1:02.5" gives 62.5 and
// then 62500. The final cast cuts off anything below a millisecond.
qint64 converter::hhmmss_to_miniseconds(const QString& text) {
    const QStringList parts = text.split(':', Qt::KeepEmptyParts);
    double sum = 0, weight = 1;
    for (int i = parts.size() - 1; i >= 0; --i, weight *= 60)
        sum += weight * parts[i].toDouble();
    return qint64(sum * 1000);
}

// Splits at the first dot, so "a.tar.gz" becomes "a(1).tar.gz" and keeps its double ending.
// Existence is only checked and no file is created, so the name is free just at the moment of the
// check.
QString converter::generate_not_duplication_filename(const QString& path) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QString base = info.baseName();
    const QString suffix = info.completeSuffix();
    // A name that starts with a dot, such as ".mp4", has nothing before its first dot.
    if (base.isEmpty())
        base = "unknown";
    // A name too long for the file system fails the rename at the end of a download:
    // cut the base, or, when what follows its first dot is itself too long, the
    // whole name before its last extension.
    auto name = [&](const QString& mark) {
        const QString ending = mark + "." + suffix;
        const QString fitted = fit_file_name(base, ending);
        // A result equal to the ending alone means that nothing of the base was kept, so the split
        // moves to the last dot.
        if (fitted != ending)
            return fitted;
        return fit_file_name(info.completeBaseName(), mark + "." + info.suffix());
    };
    QString candidate = folder + "/" + name(QString());
    // The number is part of the ending given to fit_file_name, so the name is fitted anew for each
    // try.
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = folder + "/" + name("(" + QString::number(n) + ")");
    return QFileInfo(candidate).absoluteFilePath();
}

void converter::open_file_folder_and_select_file(const QString& path) {
    // Made absolute first, so a relative path is resolved against the current directory.
    const QString folder = QFileInfo(QFileInfo(path).absoluteFilePath()).absolutePath();
    QDesktopServices::openUrl(QUrl("file:///" + folder, QUrl::TolerantMode));
}

QSize converter::image_size(const QString& path) {
    QImageReader reader(path);
    // Goes by the file's content, so a picture with the wrong extension is still measured.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    return size.isValid() ? size : QSize(-1, -1);
}

// True only says that the folder exists, not that something was removed. Subfolders are entered
// but never deleted themselves.
bool converter::find_file_for_delete(const QString& folder, const QString& suffix) {
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    const QDateTime limit = QDateTime::currentDateTime().addDays(-90);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst)) {
        if (entry.isDir()) {
            find_file_for_delete(entry.absoluteFilePath(), QString());
            continue;
        }
        if (!entry.suffix().isEmpty() && entry.suffix() != suffix)
            continue;
        // Some file systems record no creation time; such files are kept, since their age is
        // unknown.
        if (entry.birthTime().isValid() && entry.birthTime() < limit) {
            qDebug() << "Delete file:" << entry.size() << entry.fileName() << entry.absolutePath();
            QFile::remove(entry.absoluteFilePath());
        }
    }
    return true;
}

bool converter::warn_if_not_writable(const QString& path, QWidget* parent, const QString& title) {
    // Nothing to check for an empty path, and a URL has no local folder to test.
    if (path.isEmpty() || path.contains("://"))
        return false;
    const QFileInfo info(path);
    // A path that is itself a folder is tested directly, otherwise the folder that would hold the
    // file.
    const QFileInfo folder(info.isDir() ? path : info.absolutePath());
    if (folder.isWritable())
        return false;
    QMessageBox::warning(parent, title,
                         QCoreApplication::translate("converter",
                                                     "Unable to write file %1\nPerhaps you do not have permission.\n"
                                                     "Try again with a different folder.")
                             .arg(info.fileName()),
                         QMessageBox::Ok);
    return true;
}

bool converter::is_directory_empty(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) {
        qWarning() << "Directory does not exist: " << folder;
        return true;
    }
    return dir.count() < 1;
}

// Replaces the file at path with a picture of exactly width by height, centred on white. An
// unreadable source leaves the canvas plain white, and that is saved as well.
QImage converter::make_thumbnail(const QString& path, int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QImage picture(path);
    if (!picture.isNull()) {
        // Only shrinks: 400 by 200 in a 100 by 100 canvas becomes 100 by 50 and is drawn at (0,
        // 25), while smaller pictures keep their size.
        if (picture.width() > width || picture.height() > height)
            picture = picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter p(&canvas);
        p.drawImage((width - picture.width()) / 2, (height - picture.height()) / 2, picture);
    }
    // The suffix of the path names the image format to write.
    canvas.save(path, QFileInfo(path).suffix().toLatin1().constData());
    return canvas;
}

QPixmap converter::get_round_rect_pixmap(QPixmap pixmap, const QSize& size, int radius) {
    if (pixmap.isNull())
        return pixmap;
    const int w = size.width();
    // A height of 0 asks for a square.
    const int h = size.height() == 0 ? w : size.height();
    const QPixmap scaled = pixmap.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap rounded(w, h);
    // The corners outside the clip are never drawn, so they must start out transparent.
    rounded.fill(Qt::transparent);
    QPainter p(&rounded);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(0, 0, w, h, radius, radius, Qt::AbsoluteSize);
    p.setClipPath(clip);
    p.drawPixmap(0, 0, w, h, scaled);
    return rounded;
}

QString converter::toolbutton_stylesheet() {
    return "QPushButton { border: none; }\n"
           "QToolTip {background: white;color: #5C5C5C;font-size: 12pt;border: 0.5px solid #5C5C55;border-radius: 0px;}";
}

// Matching ignores case, so "MP4" gives "import_files_MP4". An unknown suffix still gets an event
// here, while the export variant returns an empty name and sends nothing.
QString converter::import_file_suffix_event(const QString& suffix) {
    const QString s = suffix.toLower();
    for (const char* known : kSuffixes) {
        if (s == QLatin1String(known))
            return "import_files_" + s.toUpper();
    }
    return "import_files_0_0";
}

QString converter::export_file_suffix_event(const QString& suffix) {
    const QString s = suffix.toLower();
    for (const char* known : kSuffixes) {
        if (s == QLatin1String(known))
            return "export_files_" + s.toUpper();
    }
    return QString();
}

// Upper limits are exclusive: 52428800 bytes, exactly 50 times 1024 times 1024, already fall in
// the 50M_100M group.
QString converter::import_file_size_event(qint64 size) {
    if (size < 52428800)
        return "import_filesize_0M_50M";
    if (size < 104857600)
        return "import_filesize_50M_100M";
    if (size < 524288000)
        return "import_filesize_100M_500M";
    return "import_filesize_500M";
}

// Steps run from large to small and the first one reached in both width and height wins, so their
// order matters: 2560 by 1440 misses 3840 by 2160 and gives "1920_1080".
QString converter::resolution_event(const QString& prefix, const QString& fallback, int width, int height) {
    const struct {
        int w, h;
        const char* ending;
    } steps[] = {{4096, 2160, "4096_2160"}, {3840, 2160, "3840_2160"}, {1920, 1080, "1920_1080"},
                 {1280, 720, "1280_720"},   {640, 480, "960_640"}};
    for (const auto& s : steps) {
        if (width >= s.w && height >= s.h)
            return prefix + s.ending;
    }
    return fallback;
}

void converter::ga_send_event_import_file_suffix(const QString& suffix) { send(import_file_suffix_event(suffix)); }
void converter::ga_send_event_export_file_suffix(const QString& suffix) { send(export_file_suffix_event(suffix)); }
void converter::ga_send_event_import_file_size(qint64 size) { send(import_file_size_event(size)); }
void converter::ga_send_event_import_file_resolution(int w, int h) {
    send(resolution_event("import_files_resolution_", "import_files_resolution_0_0", w, h));
}
void converter::ga_send_event_import_gif_file_resolution(int w, int h) {
    send(resolution_event("GIF_import_files_resolution_", "GIF_import_files_resolution_unusual", w, h));
}
void converter::ga_send_event_export_file_resolution(int w, int h) {
    send(resolution_event("export_files_resolution_", "export_files_resolution_Same_as_source", w, h));
}
