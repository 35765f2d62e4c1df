/*
 * Gathers the application's helpers for files, media, sounds, the record folder, archives and
 * processes. Most are independent, but some build on each other: a cover is a first frame saved as
 * a picture, and the record folder falls back to the default path when its subfolders cannot be
 * made. Two callbacks, the countdown and the folder notice, are handed in from outside and have to
 * be set before the functions that use them run. Failures come back as false, a negative number or
 * a null image, often with a log line.
 */
#include "cfile.h"
#include "mac_login_item.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSoundEffect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QDebug>

#include <cerrno>
#include <csignal>
#include <glog/logging.h>
#include <minizip/unzip.h>

#include "MediaInfoReader.h"
#include "disk_write.h"
#include "record_config.h"

bool cfile::remove_file_dir(const QString& path) {
    // A folder that is already gone counts as removed. QDir reads an empty path as the current
    // directory, so callers must not pass one.
    return QDir(path).removeRecursively();
}

bool cfile::is_exist_file(const QString& path) {
    // Links are followed: a link to a file counts as a file, a dangling one does not exist.
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool cfile::is_exist_floder(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

bool cfile::create_file(const QString& path) {
    QFile file(path);
    // An existing file is emptied, not kept. A missing parent folder is not created and makes the
    // open fail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.close();
    return true;
}

bool cfile::create_floder(const QString& path) {
    if (QDir().mkpath(path) && QFileInfo(path).isDir())
        return true;
    LOG(INFO) << "create_floder fail:" << path.toStdString();
    return false;
}

int cfile::set_os_start_up(bool on, const QString&) {
    update_login_item(on);
    return 0;
}

void cfile::update_login_item(bool on) {
    if (on)
        addToLoginItems();
    else
        deleteAppFromLoginItem();
}

void cfile::open_url(const QString& url, int delay_ms) {
    // Even with a delay of 0 the opening runs from the event loop, after the caller has returned;
    // hence the lambda's own copy of the address.
    QTimer::singleShot(delay_ms, [url]() { QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode)); });
}

// Returns -1 when the source is missing and -2 when the rename is refused, for example because the
// new name is taken: QFile::rename does not overwrite.
int cfile::renames(const QString& old_path, const QString& new_path) {
    if (!QFile::exists(old_path))
        return -1;
    return QFile::rename(old_path, new_path) ? 0 : -2;
}

int cfile::remove(const QString& path) {
    QFile file(path);
    if (file.remove())
        return 0;
    LOG(INFO) << "remove " << path.toStdString() << " fail: " << file.errorString().toStdString();
    return -1;
}

QString cfile::from_local8_encode(const QString& text) {
    // Characters the locale's encoding lacks are lost on this round trip, and the text ends at the
    // first NUL.
    const QByteArray bytes = text.toLocal8Bit();
    const char* data = bytes.constData();
    if (qstrlen(data) == 0)
        return QString();
    return QString::fromLocal8Bit(data);
}

int cfile::read_media_duration(const QString& path) {
    MediaInfoReader reader;
    // Gives -1 if the file cannot be opened; otherwise the reader's value is passed on unchanged.
    if (!reader.openFileStream(path.toUtf8().constData()))
        return -1;
    const int duration = reader.getFileDuration();
    reader.closeFileStream();
    return duration;
}

bool cfile::read_first_frame(const QString& path, QImage& frame) {
    MediaInfoReader reader;
    if (!reader.openFileStream(path.toUtf8().constData()))
        return false;
    int width = 0;
    int height = 0;
    // QImage merely wraps these pixels, at 4 bytes each, so a row of 1920 takes 7680 bytes. The
    // conversion to RGB32 makes a copy of its own, and that has to happen before the stream is
    // closed.
    const unsigned char* rgba = reader.getFirstFrame(width, height);
    // A video frame is opaque: without the alpha its PNG is smaller and quicker to write.
    if (rgba && width > 0 && height > 0)
        frame = QImage(rgba, width, height, width * 4, QImage::Format_RGBA8888).convertToFormat(QImage::Format_RGB32);
    reader.closeFileStream();
    // The image itself tells success, so the caller must pass in a null one: where no frame is
    // decoded it is left as it came.
    return !frame.isNull();
}

namespace {
// Qt's PNG quality 80 is zlib's level 1 with its filters: a third quicker than
// the default for a screen's frame, some tenth larger.
constexpr int cover_png_quality = 80;
}  // namespace

// Gives the first frame back only if it was also written to image_path. A null image stands for a
// missing recording, an unreadable frame or a failed save alike.
QImage cfile::get_background_cover(const QString& media_path, const QString& image_path) {
    if (!QFile::exists(media_path))
        return QImage();
    QImage frame;
    if (!read_first_frame(media_path, frame) || frame.isNull())
        return QImage();
    // As a screenshot is: whole or not at all, so a full disk leaves no torn cover for the library row.
    write_failure why = write_failure::none;
    // Written at a lighter compression: the stop files the recording once its cover is there.
    if (!disk_write::save_picture(frame, image_path, &why, cover_png_quality)) {
        LOG(INFO) << "cover not saved (" << int(why) << "): " << image_path.toStdString();
        return QImage();
    }
    return frame;
}

QString cfile::size_text(qint64 bytes) {
    const double size = static_cast<double>(bytes);
    if (bytes >= (qint64(1) << 30))
        return QString::number(size / double(qint64(1) << 30), 'f', 1) + " GB";
    if (bytes >= (qint64(1) << 20))
        return QString::number(size / double(1 << 20), 'f', 1) + " MB";
    if (bytes < 1024)
        return QString::number(bytes) + " bytes";
    return QString::number(size / 1024.0, 'f', 1) + " KB";
}

void cfile::get_file_size(const QString& path, QString& size_text_out) {
    const QFileInfo info(path);
    // A missing file reads as "0 bytes".
    size_text_out = size_text(info.exists() ? info.size() : 0);
}

void cfile::get_media_info(const QString& path, QString& size_text_out, int& duration) {
    get_file_size(path, size_text_out);
    // With no file the duration is left untouched, so the caller should set it beforehand; a file
    // that cannot be opened as media sets it to -1.
    if (QFile::exists(path))
        duration = read_media_duration(path);
}

bool cfile::contains_url(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^((http|https|ftp)://|(www)\\.)(\\w+)(\\.?[\\.a-z0-9/:?%&=\\-_+#;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

void cfile::play_music(const QString& path) {
    // A sound effect plays WAV straight into the sound server, without a media framework's plug-ins.
    auto* effect = new QSoundEffect();
    // The effect has no parent and frees itself. This signal comes at the start and at the end; a
    // stop reported while the file is still loading must not delete the effect before it has
    // sounded. deleteLater is needed because the handler runs inside the effect's own signal.
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect]() {
        if (!effect->isPlaying() && effect->status() != QSoundEffect::Loading)
            effect->deleteLater();
    });
    // A file that fails to load may never start playing, so the handler above would not free the
    // effect.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect]() {
        if (effect->status() == QSoundEffect::Error) {
            LOG(INFO) << "sound not played: " << effect->source().toLocalFile().toStdString();
            effect->deleteLater();
        }
    });
    // Set after both connections, so that no status change is missed.
    effect->setSource(QUrl::fromLocalFile(path));
    effect->setVolume(1.0);
    effect->play();
}

namespace {
std::function<void()>& countdown_runner() {
    // Built on first use, so it can be set even while other static objects are being constructed.
    // Setter and runner share it through the reference.
    static std::function<void()> run;
    return run;
}
}  // namespace

void cfile::set_countdown(std::function<void()> run) {
    countdown_runner() = std::move(run);
}

void cfile::run_countdown() {
    // An empty function counts as no countdown: the call just logs and returns at once.
    if (countdown_runner())
        countdown_runner()();
    else
        LOG(INFO) << "countdown of " << record_config::instance()->record_cutdown_time << " s: no countdown window";
}

// Returns when the recording may begin: after the beep's pause, after the countdown, or at once
// when both settings are off. With both on, the countdown follows the beep without the pause.
void cfile::open_record_animation_and_music() {
    const record_config* config = record_config::instance();
    if (config->record_is_beep) {
        play_music(QCoreApplication::applicationDirPath() + "/../Resources/recording.wav");
        if (!config->record_is_cutdown) {
            // Until the wall clock's whole seconds have advanced by two, events keep flowing.
            const qint64 now_ms = QDateTime::currentMSecsSinceEpoch();
            // At 10300 ms this gives (10 + 2) * 1000 = 12000, a wait of 1700 ms. The wait lies
            // between 1001 and 2000 ms, depending on where in the second it starts.
            const qint64 until_ms = (now_ms / 1000 + 2) * 1000;
            QEventLoop loop;
            QTimer::singleShot(static_cast<int>(until_ms - now_ms), &loop, &QEventLoop::quit);
            // The nested loop goes on delivering clicks and timers, so other code of the program
            // can run before this returns.
            loop.exec();
        }
    }
    if (config->record_is_cutdown)
        run_countdown();
}

namespace {

std::function<void(const QString&, const QString&)> g_folder_notice;

bool make_record_subfolders(const QString& folder) {
    // Goes on after a failure, so as many of the four folders as possible exist; one missing is
    // enough for false.
    bool all_ok = true;
    for (const char* sub : {"video", "audio", "picture", "cover"}) {
        const QString path = folder + "/" + sub;
        if (!cfile::is_exist_floder(path) && !cfile::create_floder(path))
            all_ok = false;
    }
    return all_ok;
}

}  // namespace

void cfile::set_record_folder_notice(std::function<void(const QString&, const QString&)> notice) {
    g_folder_notice = std::move(notice);
}

bool cfile::create_record_folder() {
    record_config* config = record_config::instance();
    // While a stand-in is in use, the folder the user chose is tried again first.
    const QString wanted = config->chosen_record_path();
    if (make_record_subfolders(wanted)) {
        if (config->record_path != wanted) {
            LOG(INFO) << "the record folder " << wanted.toStdString() << " can be written again";
            config->use_record_path_stand_in(QString());
        }
        return false;
    }
    const QString stand_in = default_record_path();
    const bool new_stand_in = config->record_path != stand_in;
    // The setting keeps the user's folder: only the user changes it.
    config->use_record_path_stand_in(stand_in);
    make_record_subfolders(stand_in);
    // If the user's choice is the default folder itself there is nothing else to switch to, so no
    // notice goes out.
    if (wanted != stand_in && new_stand_in) {
        LOG(INFO) << "the record folder " << wanted.toStdString() << " cannot be written; until it can, files go to "
                  << stand_in.toStdString() << " (the setting is kept)";
        if (g_folder_notice)
            g_folder_notice(wanted, stand_in);
    }
    return true;
}

// 1 is audio and 2 a picture; 0 is everything else, an unknown or missing suffix included. The
// lists must stay in lower case, because the suffix is lowered before it is compared.
int cfile::get_media_type(const QString& path) {
    static const QStringList audio = {"mp3", "aac", "opus", "ogg", "wma", "flac", "wav", "m4a"};
    static const QStringList picture = {"png", "jpg", "tiff", "bmp"};
    const QString suffix = get_media_suffix(path);
    if (audio.contains(suffix))
        return 1;
    if (picture.contains(suffix))
        return 2;
    return 0;
}

QString cfile::get_media_suffix(const QString& path) {
    // Takes what follows the last dot: "a.tar.GZ" gives "gz".
    return QFileInfo(path).suffix().toLower();
}

QString cfile::default_record_path() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Rekora";
    // Asking for the path creates the folder. If that fails it is logged, and the path is returned
    // all the same.
    if (!is_exist_floder(path))
        create_floder(path);
    return path;
}

namespace {

// Rejects names that could leave the target: absolute names, drive letters,
// parent steps, and names with embedded NULs.
bool safe_entry_name(const char* name, uLong name_size) {
    const size_t length = qstrlen(name);
    // A NUL inside the name makes the two lengths differ: "a", NUL, "b" is 3 bytes in the archive
    // but 1 as a C string.
    if (length == 0 || length != name_size)
        return false;
    if (name[0] == '/' || name[0] == '\\' || (length > 1 && name[1] == ':'))
        return false;
    // Split at both kinds of slash and compared as whole steps: "a/../b" is refused, "a..b" is
    // not.
    const QStringList parts = QString::fromUtf8(name).split(QRegularExpression("[/\\\\]"));
    return !parts.contains(QStringLiteral(".."));
}

// Every existing step below the target must be a real folder or file, not a
// link, and the result must stay inside the target.
bool inside_target(const QString& root, const QString& relative) {
    QString path = root;
    const QStringList parts = relative.split('/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        path += "/" + part;
        const QFileInfo info(path);
        if (info.isSymLink())
            return false;
        // Below a step that does not exist there can be no link, so the walk may stop.
        if (!info.exists())
            break;
    }
    QFileInfo parent(QFileInfo(root + "/" + relative).absolutePath());
    const QString canonical = parent.canonicalFilePath();
    // The canonical path is empty while the parent folder does not exist. The added slash keeps
    // "/tmp/ab" from passing as inside "/tmp/a". The root must be canonical itself, since this
    // compares text.
    return canonical.isEmpty() || canonical == root || canonical.startsWith(root + "/");
}

}  // namespace

// Unpacks entry by entry: the name is checked, then the path, then the folder is made or the file
// written. The first failure ends it with false; the file being written is removed, but entries
// unpacked earlier stay in the target.
bool cfile::unzip_dir(const std::string& archive, const std::string& target, const char* password) {
    LOG(INFO) << "Start UnZipDir: " << archive;
    unzFile zip = unzOpen(archive.c_str());
    if (!zip) {
        LOG(INFO) << "unzip_dir" << " unzOpen fail: " << archive;
        return false;
    }
    unz_global_info global{};
    if (unzGetGlobalInfo(zip, &global) != UNZ_OK) {
        LOG(INFO) << "unzip_dir" << " The number of compressed package files is  " << global.number_entry;
        unzClose(zip);
        return false;
    }
    const QString target_dir = QString::fromUtf8(target.c_str());
    QDir().mkpath(target_dir);
    // Empty if the folder does not exist, so this also catches a failed mkpath. inside_target
    // relies on this canonical form.
    const QString root = QFileInfo(target_dir).canonicalFilePath();
    if (root.isEmpty()) {
        LOG(INFO) << "unzip_dir" << " create_directories fail:" << target;
        unzClose(zip);
        return false;
    }

    for (uLong i = 0; i < global.number_entry; ++i) {
        // An opened archive already stands on its first entry, so stepping begins with the second.
        if (i > 0 && unzGoToNextFile(zip) != UNZ_OK) {
            // The archive ends before the entries it announced: not a whole unpack.
            LOG(INFO) << "unzip_dir" << " unzGoToNextFile fail at entry " << i << " of " << global.number_entry;
            unzClose(zip);
            return false;
        }
        char name[260] = {0};
        unz_file_info info{};
        const int code = unzGetCurrentFileInfo(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0);
        if (code != UNZ_OK) {
            LOG(INFO) << "unzip_dir" << " unzGetCurrentFileInfo error: " << code;
            unzClose(zip);
            return false;
        }
        // A name as long as the buffer was cut short: it is not the archive's name.
        name[sizeof(name) - 1] = '\0';
        // The longest name accepted has 259 bytes, which leaves one for the closing NUL.
        if (info.size_filename >= sizeof(name) || !safe_entry_name(name, info.size_filename)) {
            LOG(INFO) << "unzip_dir" << " unsafe entry name refused: " << name;
            unzClose(zip);
            return false;
        }
        const QString entry = QString::fromUtf8(name);
        const QString out_path = root + "/" + entry;
        if (!inside_target(root, entry)) {
            LOG(INFO) << "unzip_dir" << " entry leaves the target: " << out_path.toStdString();
            unzClose(zip);
            return false;
        }
        if (info.external_fa == 16 || entry.endsWith('/')) {
            // Checked a second time because the parent folders exist by now, so their real
            // location can be compared with the root.
            if (!QDir().mkpath(out_path) || !inside_target(root, entry)) {
                LOG(INFO) << "unzip_dir" << " create_directories fail:" << out_path.toStdString();
                unzClose(zip);
                return false;
            }
            continue;
        }
        QFile out(out_path);
        // Parent folders are not made here: an archive has to list a folder before the files in
        // it, unless the target already has it.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            LOG(INFO) << "unzip_dir" << " open fail:" << out_path.toStdString();
            unzClose(zip);
            return false;
        }
        // Debian's unzip layer is built without decryption and refuses any password,
        // so an empty one means none.
        const int open_code = (password && *password) ? unzOpenCurrentFilePassword(zip, password)
                                                      : unzOpenCurrentFile(zip);
        if (open_code != UNZ_OK) {
            LOG(INFO) << "unzip_dir" << " unzOpenCurrentFile fail:" << open_code;
            unzClose(zip);
            out.close();
            out.remove();
            return false;
        }
        char buffer[4096];
        for (;;) {
            // A positive result is the number of bytes read, 0 the end of the entry, and a
            // negative one an error.
            const int read = unzReadCurrentFile(zip, buffer, sizeof(buffer));
            if (read < 0) {
                LOG(INFO) << "unzip_dir" << " unzReadCurrentFile fail:" << read;
                unzCloseCurrentFile(zip);
                unzClose(zip);
                out.close();
                out.remove();
                return false;
            }
            if (read == 0)
                break;
            // Writing fewer bytes than were read counts as a failure, and the partial file is
            // removed.
            if (out.write(buffer, read) != read) {
                LOG(INFO) << "unzip_dir" << " write fail:" << out_path.toStdString();
                unzCloseCurrentFile(zip);
                unzClose(zip);
                out.close();
                out.remove();
                return false;
            }
        }
        unzCloseCurrentFile(zip);
        out.close();
    }
    unzClose(zip);
    LOG(INFO) << "UnZipDir success: " << target;
    return true;
}

bool cfile::is_process_running(int pid) {
    // 0 and negative numbers address process groups, not one process.
    if (pid <= 0)
        return false;
    // Signal 0 delivers nothing and just tests whether the process can be signalled. EPERM means
    // it exists but belongs to someone else, so it counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}
