// File, image, address, JSON, clipboard and font helpers on real files in the
// sandbox; nothing here leaves the machine.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "marlo_core_endpoints.h"
#include "marlo_file_utils.h"
#include "testkit/sandbox.h"

namespace {
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString makeImage(const QString& path, int w, int h, const char* format) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    return img.save(path, format) ? path : QString();
}

// A 1x1 GIF: Qt reads GIFs but cannot write them.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
}  // namespace

// Records what the desktop would have been asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class TestFileUtils : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void duplicateFreeName() {
        QTemporaryDir dir;
        const QString d = dir.path();
        QCOMPARE(generate_not_duplication_filename(d + "/clip.mp4"), d + "/clip.mp4");
        writeFile(d + "/clip.mp4", "x");
        QCOMPARE(generate_not_duplication_filename(d + "/clip.mp4"), d + "/clip(1).mp4");
        writeFile(d + "/clip(1).mp4", "x");
        QCOMPARE(generate_not_duplication_filename(d + "/clip.mp4"), d + "/clip(2).mp4");
        // A folder in the way counts as taken too.
        QVERIFY(QDir(d).mkdir("clip(2).mp4"));
        QCOMPARE(generate_not_duplication_filename(d + "/clip.mp4"), d + "/clip(3).mp4");

        writeFile(d + "/a.b.mp4", "x");
        QCOMPARE(generate_not_duplication_filename(d + "/a.b.mp4"), d + "/a(1).b.mp4");
        QCOMPARE(generate_not_duplication_filename(d + "/.mp4"), d + "/unknown.mp4");
        QCOMPARE(generate_not_duplication_filename(d + "/name"), d + "/name.");
        QVERIFY(!QFile::exists(d + "/clip(3).mp4"));  // only named, never created

        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(d));
        const QString rel = generate_not_duplication_filename("clip.mp4");
        QDir::setCurrent(saved);
        QCOMPARE(rel, QFileInfo(d).canonicalFilePath() + "/clip(3).mp4");
    }

    void digests() {
        QCOMPARE(md5("abc"), QString("900150983cd24fb0d6963f7d28e17f72"));
        QCOMPARE(md5(""), QString("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(md5(QString::fromUtf8("\xc3\xa9")), QString("66ddcd97cfdeabb2f6fb8a999b4bc76f"));
        writeFile(path("abc.txt"), "abc");
        QCOMPARE(md5_file(path("abc.txt")), md5("abc"));
        QCOMPARE(md5_file(path("missing.txt")), md5(""));
    }

    void foldersAndExistence() {
        QCOMPARE(file_dir("/a/b/c.mp4"), QString("/a/b"));
        QCOMPARE(file_dir("c.mp4"), QString("."));
        QCOMPARE(file_dir("rel/dir/c.mp4"), QString("rel/dir"));

        writeFile(path("here.txt"), "1");
        QVERIFY(file_exists(path("here.txt")));
        QVERIFY(file_exists(m_dir.path()));
        QVERIFY(!file_exists(path("nothing")));
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const bool relFile = dir_exists("here.txt");
        const bool relMissing = dir_exists("nothing");
        QDir::setCurrent(saved);
        QVERIFY(relFile);
        QVERIFY(!relMissing);

        const QString deep = path("x/y/z");
        QCOMPARE(check_and_makedir(deep), deep);
        QVERIFY(QFileInfo(deep).isDir());
        // The sub-path is appended exactly as given.
        QCOMPARE(check_and_makedir_with_subdir(path("x"), "/w"), path("x/w"));
        QVERIFY(QFileInfo(path("x/w")).isDir());
        QCOMPARE(check_and_makedir_with_subdir(path("x"), "v"), path("xv"));
        QVERIFY(QFileInfo(path("xv")).isDir());
        // A file in the way stays a file; the path still comes back.
        QCOMPARE(check_and_makedir(path("here.txt")), path("here.txt"));
        QVERIFY(QFileInfo(path("here.txt")).isFile());

        QVERIFY(system_picture_path().startsWith(testkit::sandboxHome()));
    }

    void fileText() {
        writeFile(path("lines.txt"), "a\nb\n");
        writeFile(path("crlf.txt"), "a\r\nb");
        writeFile(path("utf8.txt"), "gr\xc3\xbc\n\xc3\x9f");
        QString text = "untouched";
        QCOMPARE(file_text(path("missing.txt"), &text), -1);
        QCOMPARE(text, QString("untouched"));
        QCOMPARE(file_text(path("lines.txt"), &text), 0);
        QCOMPARE(text, QString("ab"));
        QCOMPARE(file_text(path("crlf.txt"), &text), 0);
        QCOMPARE(text, QString("ab"));
        QCOMPARE(file_text(path("utf8.txt"), &text), 0);
        QCOMPARE(text, QString::fromUtf8("gr\xc3\xbc\xc3\x9f"));
    }

    void freeSpace() {
        // Undeterminable volumes never block a recording.
        QVERIFY(check_disk_has_free_space("/no/such/volume/file.mp4"));
        const QStorageInfo here(m_dir.path());
        if (here.bytesAvailable() < 100000000)
            QSKIP("the sandbox volume itself is short of space");
        QVERIFY(check_disk_has_free_space(path("clip.mp4")));
    }

    void openingGoesThroughLocalFileAddresses() {
        UrlRecorder rec;
        QDesktopServices::setUrlHandler("file", &rec, "open");
        QDesktopServices::setUrlHandler("http", &rec, "open");
        // '#', '?' and '%' belong to the name, not to the address syntax.
        const QString odd = path("take #1? 100% done.mp4");
        writeFile(odd, "x");
        QVERIFY(open_file(odd));
        open_file_folder(m_dir.path());
        open_file_folder_and_select_file(odd);
        open_url("http://127.0.0.1/help?x=1");
        QDesktopServices::unsetUrlHandler("file");
        QDesktopServices::unsetUrlHandler("http");

        QCOMPARE(rec.urls.size(), 4);
        QCOMPARE(rec.urls[0].toLocalFile(), odd);
        QCOMPARE(rec.urls[1].toLocalFile(), m_dir.path());
        QCOMPARE(rec.urls[2].toLocalFile(), m_dir.path());
        QCOMPARE(rec.urls[3], QUrl("http://127.0.0.1/help?x=1"));
    }

    void imageTypes_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("png");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("png") << makeImage(path("p.png"), 8, 8, "PNG") << true << true << "png";
        QTest::newRow("jpeg passes as png") << makeImage(path("j.jpg"), 8, 8, "JPG") << true << true << "jpg";
        QTest::newRow("jpeg named png") << makeImage(path("photo.png"), 8, 8, "JPG") << true << true << "jpg";
        QTest::newRow("bmp") << makeImage(path("b.bmp"), 8, 8, "BMP") << false << true << "bmp";
        writeFile(path("g.gif"), kGif);
        QTest::newRow("gif") << path("g.gif") << false << true << "gif";
        writeFile(path("t.txt"), "just some words\n");
        QTest::newRow("text") << path("t.txt") << false << false << "plain";
        writeFile(path("blob.png"), QByteArray::fromHex("00ff13377f80c0de0001020304"));
        QTest::newRow("unknown bytes") << path("blob.png") << false << false << "octet-stream";

        // A PNG whose picture data is damaged: right signature, does not decode.
        QByteArray broken = readFile(makeImage(path("src.png"), 64, 64, "PNG"));
        const int idat = broken.indexOf("IDAT");
        QVERIFY(idat > 0);
        for (int i = idat + 4; i < broken.size() - 12; ++i)
            broken[i] = char(0x5a);
        writeFile(path("broken.png"), broken);
        QTest::newRow("broken png") << path("broken.png") << false << true << "png";
    }
    void imageTypes() {
        QFETCH(QString, file);
        QFETCH(bool, png);
        QFETCH(bool, image);
        QFETCH(QString, suffix);
        QVERIFY(!file.isEmpty());
        QCOMPARE(is_png_file(file), png);
        QCOMPARE(is_image_file(file), image);
        QCOMPARE(get_image_suffix(file), suffix);
    }

    void supportedImageNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("supported");
        for (const char* n : {"a.png", "a.JPG", "a.jpeg", "a.webp", "a.Bmp", "a.tif", "a.TIFF"})
            QTest::newRow(n) << n << true;
        for (const char* n : {"a.gif", "a.png.txt", "png", "a.svg"})
            QTest::newRow(n) << n << false;
    }
    void supportedImageNames() {
        QFETCH(QString, name);
        QFETCH(bool, supported);
        // Judged by name only: the files do not exist.
        QCOMPARE(is_supported_image_file(path(name)), supported);
    }

    void scaledLoading_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("limit");
        QTest::addColumn<QSize>("result");
        const QString wide = makeImage(path("wide.png"), 400, 200, "PNG");
        QTest::newRow("shrinks keeping aspect") << wide << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("tall limit") << wide << QSize(1000, 100) << QSize(200, 100);
        QTest::newRow("no limit") << wide << QSize(0, 0) << QSize(400, 200);
        QTest::newRow("half limit") << wide << QSize(100, 0) << QSize(400, 200);
        QTest::newRow("never enlarged") << makeImage(path("small.png"), 50, 50, "PNG") << QSize(100, 100)
                                        << QSize(50, 50);
        QTest::newRow("content decides") << makeImage(path("really_png.jpg"), 40, 20, "PNG") << QSize(20, 20)
                                         << QSize(20, 10);
    }
    void scaledLoading() {
        QFETCH(QString, file);
        QFETCH(QSize, limit);
        QFETCH(QSize, result);
        QImage image;
        QVERIFY(image_from_file(image, file, limit));
        QCOMPARE(image.size(), result);
        QPixmap pixmap;
        QVERIFY(pixmap_from_file(pixmap, file, limit));
        QCOMPARE(pixmap.size(), result);
    }

    void scaledLoadingFailures() {
        writeFile(path("notimage.png"), "plain text, not a picture");
        QImage image(3, 3, QImage::Format_RGB32);
        QPixmap pixmap(3, 3);
        QVERIFY(!image_from_file(image, path("missing.png"), QSize()));
        QVERIFY(!image_from_file(image, path("notimage.png"), QSize()));
        QVERIFY(!pixmap_from_file(pixmap, path("missing.png"), QSize()));
        QVERIFY(!pixmap_from_file(pixmap, path("notimage.png"), QSize()));
        QCOMPARE(image.size(), QSize(3, 3));
        QCOMPARE(pixmap.size(), QSize(3, 3));
    }

    void imageSizes() {
        QCOMPARE(image_size(path("missing.png")), QSize(0, 0));
        writeFile(path("words.txt"), "no picture here");
        QVERIFY(!image_size(path("words.txt")).isValid());
        QCOMPARE(image_size(makeImage(path("s.png"), 31, 17, "PNG")), QSize(31, 17));
        QCOMPARE(image_size(makeImage(path("png_named.bmp"), 12, 34, "PNG")), QSize(12, 34));

        const unsigned char be[] = {0x12, 0x34, 0x56, 0x78, 0xff, 0xff, 0xff, 0xfe};
        QCOMPARE(get_unsigned_int(be), quint32(0x12345678));
        QCOMPARE(get_unsigned_int(be + 4), quint32(0xfffffffe));

        QSize size(-7, -7);
        QVERIFY(GetPngWH(makeImage(path("hdr.png"), 300, 77, "PNG"), size));
        QCOMPARE(size, QSize(300, 77));
        size = QSize(-7, -7);
        QVERIFY(!GetPngWH(path("missing.png"), size));
        QCOMPARE(size, QSize(-7, -7));
        // Too short for the header chunk: reported as a failure, size untouched.
        writeFile(path("short.png"), QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
        QVERIFY(!GetPngWH(path("short.png"), size));
        QCOMPARE(size, QSize(-7, -7));
    }

    void addresses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("url");
        QTest::addColumn<bool>("contains");
        QTest::newRow("https") << "https://example.com/watch?v=1" << true << true;
        QTest::newRow("ftp upper") << "FTP://files.example.com" << true << true;
        QTest::newRow("www trimmed") << "  www.example.com  " << true << false;
        QTest::newRow("WWW") << "WWW.Example.com" << true << true;
        QTest::newRow("after a word") << "see www.example.com" << false << false;
        QTest::newRow("followed by words") << "https://example.com and more" << false << true;
        QTest::newRow("line feed") << "https://a.com\nx" << false << true;
        QTest::newRow("no word after scheme") << "https://" << false << false;
        QTest::newRow("other scheme") << "file:///etc/passwd" << false << false;
        QTest::newRow("bare host") << "example.com" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void addresses() {
        QFETCH(QString, text);
        QFETCH(bool, url);
        QFETCH(bool, contains);
        QCOMPARE(is_url(text), url);
        QCOMPARE(contains_url(text), contains);
    }

    void photoSharingHost() {
        const QString host = MARLO_PHOTO_SHARING_HOST;
        QVERIFY(!host.isEmpty());
        QVERIFY(is_instagram_url("https://" + host + "/p/abc/"));
        QVERIFY(!is_instagram_url("https://" + host.toUpper() + "/p/abc/"));
        QVERIFY(!is_instagram_url("https://example.com/p/abc/"));
    }

    void favicon_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("icon");
        QTest::newRow("with path") << "https://example.com/a/b?c=1" << "https://example.com/favicon.ico";
        QTest::newRow("host only") << "https://example.com" << "https://example.com/favicon.ico";
        QTest::newRow("http with port") << "http://example.com:8080/x" << "http://example.com:8080/favicon.ico";
        QTest::newRow("www") << "www.example.com/page" << "www.example.com/favicon.ico";
        QTest::newRow("not an address") << "hello world" << "";
    }
    void favicon() {
        QFETCH(QString, url);
        QFETCH(QString, icon);
        QCOMPARE(favicon_url(url), icon);
    }

    void systemProxy_data() {
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("credentials");
        QTest::newRow("none") << QByteArray() << false << "" << "";
        QTest::newRow("http with login") << QByteArray("http://alice:s3cret@127.0.0.1:3128") << true
                                         << "127.0.0.1:3128" << "alice:s3cret";
        QTest::newRow("socks5") << QByteArray("socks5://127.0.0.1:1085") << true << "socks5h://127.0.0.1:1085"
                                << "";
        QTest::newRow("user without password") << QByteArray("http://bob@127.0.0.1:8888") << true
                                               << "127.0.0.1:8888" << "";
    }
    void systemProxy() {
        QFETCH(QByteArray, env);
        QFETCH(bool, found);
        QFETCH(QString, server);
        QFETCH(QString, credentials);
        for (const char* var : {"http_proxy", "https_proxy", "all_proxy", "no_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
            qunsetenv(var);
        if (!env.isEmpty())
            qputenv("https_proxy", env);
        QString gotServer = "stale";
        QString gotCredentials = "stale";
        QCOMPARE(system_proxy_server(gotServer, gotCredentials), found);
        QCOMPARE(gotServer, server);
        QCOMPARE(gotCredentials, credentials);

        const QNetworkProxy saved = QNetworkProxy::applicationProxy();
        QCOMPARE(use_system_proxy_server(), found);
        const QNetworkProxy now = QNetworkProxy::applicationProxy();
        QNetworkProxy::setApplicationProxy(saved);
        qunsetenv("https_proxy");
        if (found)
            QCOMPARE(now.hostName(), QString("127.0.0.1"));
        else
            QCOMPARE(now, saved);
    }

    void json() {
        QJsonObject obj{{"keep", 1}};
        QCOMPARE(parse_json("not json", &obj), -1);
        QCOMPARE(parse_json("[1,2]", &obj), -1);
        QCOMPARE(obj.value("keep").toInt(), 1);
        QCOMPARE(parse_json("{\"a\":\"b\",\"n\":2}", &obj), 0);
        QCOMPARE(obj.value("a").toString(), QString("b"));
        QCOMPARE(obj.value("n").toInt(), 2);
        // Everything after a zero character is ignored.
        QCOMPARE(parse_json(QString("{\"z\":true}") + QChar(0) + "trailing junk", &obj), 0);
        QVERIFY(obj.value("z").toBool());

        QJsonArray arr{7};
        QCOMPARE(parse_json_array("{\"a\":1}", &arr), -1);
        QCOMPARE(parse_json_array("[1,", &arr), -1);
        QCOMPARE(arr, QJsonArray{7});
        QCOMPARE(parse_json_array("[1,\"two\"]", &arr), 0);
        QCOMPARE(arr, (QJsonArray{1, "two"}));
    }

    void clipboard() {
        clipboard_set_text(QString::fromUtf8("copied \xe2\x9c\x93"));
        QCOMPARE(clipboard_text(), QString::fromUtf8("copied \xe2\x9c\x93"));
    }

    void fonts() {
        const QStringList inter = QDir("/usr/share/fonts/opentype/inter").entryList({"Inter-Regular.otf"});
        if (inter.isEmpty())
            QSKIP("fonts-inter is not installed");
        QCOMPARE(loadFontFamilyFromFiles("/usr/share/fonts/opentype/inter/" + inter.first()), QString("Inter"));
        QCOMPARE(loadFontFamilyFromFiles(path("missing.otf")), QString());
        writeFile(path("fake.otf"), "not a font at all");
        QCOMPARE(loadFontFamilyFromFiles(path("fake.otf")), QString());
    }
};

REKORA_TEST_MAIN(TestFileUtils)
#include "test_file_utils.moc"
