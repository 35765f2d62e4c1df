/*
 * Free functions over Qt for paths, media types, image loading, web addresses, system proxies,
 * JSON, the clipboard and fonts. They do not depend on each other's earlier calls, but
 * use_system_proxy_server and the font loader change settings for the whole application. Both
 * image loaders go through load_scaled, both proxy functions pick their proxy with
 * first_system_proxy, and both JSON parsers share parse_document. Media types are judged by
 * content through content_mime_name, while the supported-file checks also look at the suffix.
 */
#include "marlo_file_utils.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QMutex>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QRegExp>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTextStream>
#include <QUrl>

#include "marlo_core_endpoints.h"
#include "media_probe.h"

namespace {

bool ends_with_any(const QString& path, std::initializer_list<const char*> suffixes) {
    for (const char* s : suffixes)
        if (path.endsWith(QLatin1String(s), Qt::CaseInsensitive))
            return true;
    return false;
}

// MatchContent goes by the bytes and ignores the name, so a PNG renamed to .txt is still
// image/png.
QString content_mime_name(const QString& path) {
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).name();
}

// A local path as a file address. Built by QUrl rather than by pasting text
// after "file:///", so '#', '?' and '%' in a name stay part of the path.
QUrl local_file_url(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

const QString& url_pattern() {
    static const QString pattern =
        QStringLiteral("^((http|https|ftp)://|(www)\\.)(\\w+)(\\.?[\\.a-z0-9/:?%&=\\-_+#;]*)");
    return pattern;
}

bool starts_with_url(const QString& text) {
    QRegExp re(url_pattern(), Qt::CaseInsensitive);
    return re.indexIn(text) == 0;
}

// The first proxy the system names for the probe address with a host.
bool first_system_proxy(QNetworkProxy* found) {
    const QNetworkProxyQuery query(QUrl(QStringLiteral(MARLO_PROXY_PROBE_URL)));
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(query);
    for (const QNetworkProxy& p : proxies) {
        // Entries without a host, such as the one that stands for a direct connection, are passed
        // over.
        if (!p.hostName().trimmed().isEmpty()) {
            *found = p;
            return true;
        }
    }
    return false;
}

// Shared loading path: read is called only once the file exists and its format is recognised, so
// on false the caller's image keeps its old content.
template <typename Read>
bool load_scaled(const char* who, const QString& path, const QSize& limit, Read read) {
    if (!QFileInfo::exists(path)) {
        qDebug() << who << "[load_image_from_file] Image File not exist" << path;
        return false;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return false;
    // Taken from the image header without decoding. Scaling only shrinks: 4000x3000 with a
    // 1000x1000 limit is read as 1000x750, 800x600 stays as it is, and a limit with a side of 0 or
    // less means no limit. The scaled size has to be set before the read.
    const QSize size = reader.size();
    if (limit.width() > 0 && limit.height() > 0 && size.isValid() &&
        (size.width() > limit.width() || size.height() > limit.height()))
        reader.setScaledSize(size.scaled(limit, Qt::KeepAspectRatio));
    read(reader);
    return true;
}

}  // namespace

// Files and folders

QString generate_not_duplication_filename(const QString& path) {
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    // baseName stops at the first dot and completeSuffix takes the rest, so a taken
    // "archive.tar.gz" becomes "archive(1).tar.gz".
    QString base = info.baseName();
    // A name such as ".profile" has nothing before its first dot and becomes "unknown.profile".
    if (base.isEmpty())
        base = QStringLiteral("unknown");
    const QString suffix = info.completeSuffix();
    QString candidate = dir + QLatin1Char('/') + base + QLatin1Char('.') + suffix;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = dir + QLatin1Char('/') + base + QStringLiteral("(%1)").arg(n) + QLatin1Char('.') + suffix;
    return candidate;
}

QString md5(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// A file that cannot be opened gives the same digest as an empty one. The whole content is held in
// memory.
QString md5_file(const QString& path) {
    QFile f(path);
    QByteArray content;
    if (f.open(QIODevice::ReadOnly))
        content = f.readAll();
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
}

QString file_dir(const QString& path) {
    return QFileInfo(path).path();
}

bool file_exists(const QString& path) {
    return QFileInfo::exists(path);
}

bool dir_exists(const QString& path) {
    return QDir().exists(path);
}

QString check_and_makedir(const QString& path) {
    // mkpath also makes missing parents. The path is returned whether or not that worked.
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

QString check_and_makedir_with_subdir(const QString& path, const QString& sub_path) {
    return check_and_makedir(path + sub_path);
}

QString system_picture_path() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

int file_text(const QString& path, QString* text) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream in(&f);
    in.setCodec("UTF-8");
    QString all;
    while (!in.atEnd())
        all += in.readLine();
    if (text)
        *text = all;
    return 0;
}

bool check_disk_has_free_space(const QString& path) {
    // The folder is used, so the file itself need not exist yet. A volume that cannot be
    // determined counts as having room; the floor is 100,000,000 bytes, and exactly that much
    // passes.
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    qDebug() << storage.bytesTotal() << "bytes total";
    qDebug() << storage.bytesAvailable() << "bytes available on" << storage.displayName();
    return !(storage.isValid() && storage.bytesAvailable() < 100000000);
}

void open_url(const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
}

void open_file_folder(const QString& folder) {
    QDesktopServices::openUrl(local_file_url(folder));
}

bool open_file(const QString& path) {
    return QDesktopServices::openUrl(local_file_url(path));
}

void open_file_folder_and_select_file(const QString& path) {
    QDesktopServices::openUrl(local_file_url(file_dir(path)));
}

// Media types

bool is_png_file(const QString& path) {
    // Decoding the whole image first rejects files Qt cannot load; the first bytes then decide,
    // and both the PNG and the JPEG signature are accepted.
    QImage image;
    if (!image.load(path))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    if (head.size() < 4)
        return false;
    // Plain char may be signed, and 0x89 read as a negative number would never equal 0x89.
    const auto b = reinterpret_cast<const unsigned char*>(head.constData());
    const bool png = b[0] == 0x89 && b[1] == 0x50 && b[2] == 0x4E && b[3] == 0x47;
    const bool jpeg = b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
    return png || jpeg;
}

bool is_image_file(const QString& path) {
    const QString name = content_mime_name(path);
    if (name.startsWith(QLatin1String("image/")))
        return true;
    qDebug() << "MIME name" << name << path;
    return false;
}

QString get_image_suffix(const QString& path) {
    const QString name = content_mime_name(path);
    if (name == QLatin1String("image/jpg") || name == QLatin1String("image/jpeg") ||
        name == QLatin1String("image/jpe"))
        return QStringLiteral("jpg");
    if (name == QLatin1String("image/png"))
        return QStringLiteral("png");
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

bool is_video_file(const QString& path) {
    const QString name = content_mime_name(path);
    // octet-stream is what Qt reports for content it cannot identify, so such files pass too;
    // is_supported_video_file filters further.
    if (name.startsWith(QLatin1String("video/")) || name == QLatin1String("application/octet-stream") ||
        name == QLatin1String("application/x-matroska"))
        return true;
    qDebug() << "MIME name" << name << path;
    return false;
}

bool is_supported_image_file(const QString& path) {
    return ends_with_any(path, {".png", ".jpg", ".jpeg", ".webp", ".bmp", ".tif", ".tiff"});
}

bool is_supported_video_file(const QString& path) {
    if (!is_video_file(path))
        return false;
    MediaCheck check;
    // The probe can only reject: when run() returns false its verdict is not asked for and the
    // suffix alone decides.
    if (check.run(path, 3000) && !check.isValidMedia())
        return false;
    return ends_with_any(path, {".mp4", ".mov", ".avi", ".webm", ".3gp", ".flv", ".rmvb", ".mkv"});
}

// Images

bool image_from_file(QImage& image, const QString& path, const QSize& limit) {
    return load_scaled("image_from_file", path, limit, [&](QImageReader& r) { image = r.read(); });
}

bool pixmap_from_file(QPixmap& pixmap, const QString& path, const QSize& limit) {
    return load_scaled("pixmap_from_file", path, limit,
                       [&](QImageReader& r) { pixmap = QPixmap::fromImageReader(&r); });
}

// Works without decoding the pixels. A missing file gives 0x0 and an unrecognised one the invalid
// size -1x-1; isEmpty() covers both.
QSize image_size(const QString& path) {
    if (!QFileInfo::exists(path)) {
        qDebug() << "image_size" << "[get_image_size] Image File not exist" << path;
        return QSize(0, 0);
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

// Most significant byte first: 00 00 04 00 gives 1024. Each byte is widened before shifting, since
// a byte of 0x80 or more moved 24 places would not fit a signed int.
quint32 get_unsigned_int(const unsigned char* bytes) {
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
}

bool GetPngWH(const QString& path, QSize& size) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // A PNG starts with an 8-byte signature, then a 4-byte length and a 4-byte type, so the width
    // sits at offset 16 and the height at 20. The signature is not checked here, so the caller
    // must already know that the file is a PNG.
    const QByteArray head = f.read(24);
    f.close();
    // Too short to hold the header chunk: no size to report.
    if (head.size() < 24)
        return false;
    const auto b = reinterpret_cast<const unsigned char*>(head.constData());
    size = QSize(int(get_unsigned_int(b + 16)), int(get_unsigned_int(b + 20)));
    return true;
}

// Web addresses and network

bool is_url(const QString& text) {
    const QString t = text.trimmed();
    if (t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char(' ')))
        return false;
    return starts_with_url(t);
}

bool contains_url(const QString& text) {
    return starts_with_url(text);
}

bool is_instagram_url(const QString& text) {
    return text.contains(QLatin1String(MARLO_PHOTO_SHARING_HOST), Qt::CaseSensitive);
}

QString favicon_url(const QString& url) {
    if (!is_url(url))
        return QString();
    const int slash = url.indexOf(QLatin1Char('/'), 8);
    if (slash < 0)
        return url + QStringLiteral("/favicon.ico");
    return url.left(slash) + QStringLiteral("/favicon.ico");
}

bool system_proxy_server(QString& server, QString& credentials) {
    QNetworkProxy proxy;
    QString found_server;
    QString found_credentials;
    if (first_system_proxy(&proxy)) {
        found_server = proxy.hostName().trimmed();
        // In curl's notation socks5h leaves host name lookup to the proxy. Other types stay bare,
        // such as "host:8080".
        if (proxy.type() == QNetworkProxy::Socks5Proxy)
            found_server.prepend(QStringLiteral("socks5h://"));
        if (proxy.port() != 0)
            found_server += QLatin1Char(':') + QString::number(proxy.port());
        const QString user = proxy.user().trimmed();
        const QString password = proxy.password().trimmed();
        // Filled only when both parts are present; a user without a password yields empty
        // credentials.
        if (!user.isEmpty() && !password.isEmpty())
            found_credentials = user + QLatin1Char(':') + password;
    }
    const QNetworkProxyQuery query(QUrl(QStringLiteral(MARLO_PROXY_PROBE_URL)));
    for (const QNetworkProxy& p : QNetworkProxyFactory::systemProxyForQuery(query)) {
        qDebug() << "[system_proxy_server] list"
                 << "isSocks5:" << (p.type() == QNetworkProxy::Socks5Proxy ? "true" : "false") << "host:"
                 << p.hostName() << "port:" << p.port() << "user:" << p.user();
    }
    if (found_server.isEmpty()) {
        // Both outputs are cleared so that a caller reusing its strings does not keep an earlier
        // proxy.
        server.clear();
        credentials.clear();
        qDebug() << "[system_proxy_server] failed";
        return false;
    }
    server = found_server;
    credentials = found_credentials;
    qDebug() << "[system_proxy_server]" << server;
    return true;
}

bool use_system_proxy_server() {
    QNetworkProxy proxy;
    if (!first_system_proxy(&proxy)) {
        qDebug() << "[use_system_proxy_server] failed";
        return false;
    }
    // Applies to the whole application: Qt sockets and network managers without a proxy of their
    // own use it from now on.
    QNetworkProxy::setApplicationProxy(proxy);
    qDebug() << "[use_system_proxy_server]" << proxy.type() << proxy.hostName() << proxy.port();
    return true;
}

// JSON, clipboard and fonts

namespace {
bool parse_document(const QString& text, QJsonDocument* doc) {
    QByteArray bytes = text.toUtf8();
    // Ends the text at the first NUL, as a C string would; bytes after it would otherwise make the
    // parse fail.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QJsonParseError error;
    *doc = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError;
}
}  // namespace

int parse_json(const QString& text, QJsonObject* object) {
    QJsonDocument doc;
    // Valid JSON of another kind, such as an array, also gives -1, and object is then left
    // untouched.
    if (!parse_document(text, &doc) || !doc.isObject())
        return -1;
    if (object)
        *object = doc.object();
    return 0;
}

int parse_json_array(const QString& text, QJsonArray* array) {
    QJsonDocument doc;
    if (!parse_document(text, &doc) || !doc.isArray())
        return -1;
    if (array)
        *array = doc.array();
    return 0;
}

QString clipboard_text() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void clipboard_set_text(const QString& text) {
    // One lock shared by all callers, so two calls cannot set the text at the same time.
    static QMutex lock;
    QMutexLocker guard(&lock);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString loadFontFamilyFromFiles(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qDebug() << "Open font file error";
        return QString();
    }
    // The font stays registered with the application. Bad font data gives id -1, whose family list
    // is empty, so the result is an empty string.
    const int id = QFontDatabase::addApplicationFontFromData(f.readAll());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}
