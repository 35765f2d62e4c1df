// File, JSON, geometry, clipboard and style-sheet utilities.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QtTest>

#include <minizip/zip.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cfile.h"
#include "font_substitutes.h"
#include "cjson.h"
#include "clipboard.h"
#include "cwgt_utils.h"
#include "qss_settings.h"
#include "record_config.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

namespace {

// Returns an empty folder below the sandbox home. Whatever an earlier call left under the same
// name is deleted, so a test must not ask twice for a folder whose files it still needs;
// data-driven tests get a fresh one for each row.
QString sandbox(const QString& sub) {
    const QString path = testkit::sandboxHome() + "/" + sub;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// The size passes through an int and the content is built in memory, so this suits small files
// only. A failing QVERIFY returns from this helper, not from the calling test, which carries on.
void write_file(const QString& path, qint64 size) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(static_cast<int>(size), 'x'));
}

// One archive member for make_zip(). The name is kept as raw bytes so that tests can store paths
// no ordinary tool would write, such as "../escaped.txt".
struct Entry {
    QByteArray name;
    QByteArray data;
};

// A zip archive with the given entry names, written with minizip.
void make_zip(const QString& path, const QList<Entry>& entries) {
    zipFile zip = zipOpen(path.toUtf8().constData(), APPEND_STATUS_CREATE);
    QVERIFY(zip);
    for (const Entry& e : entries) {
        zip_fileinfo info{};
        // A trailing slash is how a zip archive names a folder; such entries also get the
        // attribute set below.
        if (e.name.endsWith('/'))
            info.external_fa = 16;
        QCOMPARE(zipOpenNewFileInZip(zip, e.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION),
                 ZIP_OK);
        // An entry without data is still opened and closed, so folders and empty files do appear
        // in the archive.
        if (!e.data.isEmpty())
            QCOMPARE(zipWriteInFileInZip(zip, e.data.constData(), static_cast<unsigned>(e.data.size())), ZIP_OK);
        zipCloseFileInZip(zip);
    }
    // zipClose() writes the central directory, without which the archive could not be read back.
    QCOMPARE(zipClose(zip, nullptr), ZIP_OK);
}

// Lists everything below root as sorted relative paths. The root must have no trailing slash,
// because its length plus one is cut off: with root "/s/out", "/s/out/inner/first.txt" becomes
// "inner/first.txt". QDirIterator promises no order, hence the sort, and it does not descend into
// linked folders here.
QStringList all_files(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(root.size() + 1);
    out.sort();
    return out;
}

}  // namespace

// Checks the helper classes one by one, mostly as tables of input and expected result. Tests that
// touch the disk work in folders from sandbox(), and the archive tests build their input with
// make_zip() and compare the outcome through all_files(). Config, database, clipboard and font
// substitutions are shared by the whole process, so a change made in one test can be seen by the
// next.
class UtilsTest : public QObject {
    Q_OBJECT
private slots:
    // Slots run in declaration order, so this pair runs first although it is defined last.
    void missing_fonts_are_substituted_data();
    void missing_fonts_are_substituted();
    void size_text_data();
    void size_text();
    void media_type_data();
    void media_type();
    void rename_and_remove();
    void record_folder_fallback();
    void unzip_good_archive();
    void unzip_cut_archive_fails();
    void unzip_refuses_data();
    void unzip_refuses();
    void unzip_refuses_links();
    void process_running();
    void url_detection_data();
    void url_detection();

    void json_conversions();
    void base64_round_trip();

    void ctrlbar_position_data();
    void ctrlbar_position();
    void taskbar_direction_data();
    void taskbar_direction();
    void truncated_ratio();
    void slider_style();
    void scrollbar_style();
    void clipboard_watch();
};

// Rows sit on both sides of each unit change. The unit is picked from the byte count before
// rounding: 1048575 is still below one megabyte, and 1023.999 rounds to "1024.0 KB" instead of
// moving on to "1.0 MB".
void UtilsTest::size_text_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0 bytes";
    QTest::newRow("1023") << qint64(1023) << "1023 bytes";
    QTest::newRow("1024") << qint64(1024) << "1.0 KB";
    QTest::newRow("1536") << qint64(1536) << "1.5 KB";
    QTest::newRow("1048575") << qint64(1048575) << "1024.0 KB";
    QTest::newRow("1048576") << qint64(1048576) << "1.0 MB";
    QTest::newRow("1.5 MB") << qint64(1572864) << "1.5 MB";
    QTest::newRow("1 GB") << (qint64(1) << 30) << "1.0 GB";
    // The shift has to be done in qint64, as 5 << 30 does not fit in a 32-bit int.
    QTest::newRow("5 GB") << (qint64(5) << 30) << "5.0 GB";
}

void UtilsTest::size_text() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(cfile::size_text(bytes), text);
    // Only rows below 2 MB are also checked with a real file, which must give the same text
    // through get_file_size(). The gigabyte rows test the formatting alone.
    if (bytes < 2 * 1048576) {
        const QString path = sandbox("size") + "/f.bin";
        write_file(path, bytes);
        QString got;
        cfile::get_file_size(path, got);
        QCOMPARE(got, text);
    }
}

// The result is 1 for the audio suffixes, 2 for the picture suffixes and 0 for everything else,
// including a path with no suffix. Case is ignored, so "MP3" and "TIFF" match.
void UtilsTest::media_type_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    QTest::newRow("MP3 capitals") << "/a/Song.MP3" << 1;
    QTest::newRow("m4a") << "/a/b.m4a" << 1;
    QTest::newRow("flac") << "/a/b.flac" << 1;
    QTest::newRow("png") << "/a/b.png" << 2;
    QTest::newRow("TIFF") << "/a/b.TIFF" << 2;
    QTest::newRow("jpeg counts as video") << "/a/b.jpeg" << 0;
    QTest::newRow("no suffix") << "/a/b" << 0;
    QTest::newRow("mp4") << "/a.dir/b.mp4" << 0;
}

void UtilsTest::media_type() {
    QFETCH(QString, path);
    QFETCH(int, type);
    QCOMPARE(cfile::get_media_type(path), type);
}

void UtilsTest::rename_and_remove() {
    const QString dir = sandbox("rename");
    // The codes are -1 for a missing source, -2 for a target that already exists and 0 for
    // success. A refused rename must leave the source where it was, as checked after the second
    // call.
    QCOMPARE(cfile::renames(dir + "/missing", dir + "/b"), -1);
    QVERIFY(cfile::create_file(dir + "/a"));
    QVERIFY(cfile::create_file(dir + "/b"));
    QCOMPARE(cfile::renames(dir + "/a", dir + "/b"), -2);
    QVERIFY(QFile::exists(dir + "/a"));
    QCOMPARE(cfile::renames(dir + "/a", dir + "/c"), 0);
    QVERIFY(cfile::is_exist_file(dir + "/c"));
    QVERIFY(!cfile::is_exist_floder(dir + "/c"));
    QCOMPARE(cfile::remove(dir + "/c"), 0);
    // The file is gone after the first call, so removing it again reports -1 and not success.
    QCOMPARE(cfile::remove(dir + "/c"), -1);

    // create_file empties an existing file.
    write_file(dir + "/b", 10);
    QVERIFY(cfile::create_file(dir + "/b"));
    QCOMPARE(QFileInfo(dir + "/b").size(), qint64(0));
    // Missing parent folders are not created; the call fails.
    QVERIFY(!cfile::create_file(dir + "/no/such/folder/x"));
}

void UtilsTest::record_folder_fallback() {
    // The database must be connected before the settings are read, since they are stored in it.
    QVERIFY(sqlite::instance()->connect_db(sandbox("rf") + "/record.db"));
    record_config* config = record_config::instance();
    config->read_db_settting();

    const QString good = sandbox("records");
    config->record_path = good;
    QCOMPARE(cfile::create_record_folder(), false);
    for (const char* sub : {"video", "audio", "picture", "cover"})
        QVERIFY(QFileInfo(good + "/" + sub).isDir());

    // "video" cannot be created (a file stands where the folder should be), as on a drive gone.
    const QString blocked = sandbox("blocked");
    QVERIFY(cfile::create_file(blocked + "/video"));
    config->record_path = blocked;
    // Saves the blocked folder as the user's choice, which the later checks expect to find
    // untouched in the database.
    config->write_db_setting();
    QStringList notices;
    cfile::set_record_folder_notice(
        [&notices](const QString& wanted, const QString& used) { notices << wanted + " -> " + used; });
    const auto stored_folder = [] {
        return cjson::string_to_json(sqlite::instance()->read_setting("admin")).value("record_path").toString();
    };
    QCOMPARE(cfile::create_record_folder(), true);
    const QString def = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Rekora";
    QCOMPARE(config->record_path, def);
    QCOMPARE(cfile::default_record_path(), def);
    QVERIFY(QFileInfo(def + "/cover").isDir());
    // The user is told once where files go; the setting keeps the user's folder, also through other saves.
    QCOMPARE(notices, QStringList{blocked + " -> " + def});
    QCOMPARE(stored_folder(), blocked);
    config->video_format = "FLV";
    config->write_db_setting();
    QCOMPARE(cfile::create_record_folder(), true);
    // The same folder failed again, so no second notice may appear.
    QCOMPARE(notices.size(), 1);
    QCOMPARE(stored_folder(), blocked);

    // The folder comes back: it is used again.
    QVERIFY(QFile::remove(blocked + "/video"));
    QCOMPARE(cfile::create_record_folder(), false);
    QCOMPARE(config->record_path, blocked);
    QVERIFY(QFileInfo(blocked + "/video").isDir());

    // A folder the user picks while the stand-in is in use is the one saved.
    QVERIFY(QDir(blocked + "/video").removeRecursively() && cfile::create_file(blocked + "/video"));
    QCOMPARE(cfile::create_record_folder(), true);
    config->record_path = good;
    config->write_db_setting();
    QCOMPARE(stored_folder(), good);
    QCOMPARE(cfile::create_record_folder(), false);
    QCOMPARE(config->record_path, good);
    // The callback holds a reference to the local list of notices, so it must be removed before
    // that list is destroyed.
    cfile::set_record_folder_notice(nullptr);
}

void UtilsTest::unzip_good_archive() {
    const QString dir = sandbox("unzip_ok");
    const QString zip = dir + "/driver.zip";
    // Folder entries come before the files inside them. The target folder does not exist yet, so
    // unzip_dir() has to create it.
    make_zip(zip, {{"Pkg.driver/", ""},
                   {"Pkg.driver/Contents/", ""},
                   {"Pkg.driver/Contents/Info.plist", "plist"},
                   {"Pkg.driver/top.bin", QByteArray(10000, 'z')}});
    const QString target = dir + "/out";
    QVERIFY(cfile::unzip_dir(zip.toStdString(), target.toStdString(), nullptr));
    // The expected list follows the order of QStringList::sort(), in which capitals come before
    // small letters: "Contents" before "top.bin".
    QCOMPARE(all_files(target), QStringList({"Pkg.driver", "Pkg.driver/Contents", "Pkg.driver/Contents/Info.plist",
                                             "Pkg.driver/top.bin"}));
    QFile big(target + "/Pkg.driver/top.bin");
    QVERIFY(big.open(QIODevice::ReadOnly));
    QCOMPARE(big.readAll(), QByteArray(10000, 'z'));

    // An empty password still opens entries through the password call.
    QVERIFY(cfile::unzip_dir(zip.toStdString(), (dir + "/again").toStdString(), ""));
    QCOMPARE(all_files(dir + "/again"), all_files(target));
    // An archive that does not exist gives false.
    QVERIFY(!cfile::unzip_dir((dir + "/none.zip").toStdString(), target.toStdString(), nullptr));
}

void UtilsTest::unzip_cut_archive_fails() {
    const QString dir = sandbox("unzip_cut");
    const QString zip = dir + "/driver.zip";
    make_zip(zip, {{"one.txt", "1"}, {"two.txt", "2"}});
    // The directory's end record announces a third entry that is not there.
    QFile file(zip);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Finds the signature of the end-of-central-directory record. The search runs from the back
    // because that record closes the file.
    const int end = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
    QVERIFY(end > 0);
    // Offsets 8 and 10 hold the entry counts, for this disk and in total, as 16-bit little-endian
    // numbers. Changing the low bytes turns 2 into 3 in both, so the two counts agree with each
    // other.
    bytes[end + 8] = 3;
    bytes[end + 10] = 3;
    // readAll() left the position at the end of the file, so without the seek the changed bytes
    // would be appended instead of replacing the old ones.
    file.seek(0);
    file.write(bytes);
    file.close();
    // Both real entries are intact, yet the result must be false because the announced number was
    // not reached.
    QVERIFY(!cfile::unzip_dir(zip.toStdString(), (dir + "/out").toStdString(), nullptr));
}

void UtilsTest::unzip_refuses_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("parent step") << QByteArray("../escaped.txt");
    // Going into "a" and then up twice ends one level above the target, so looking only at the
    // start of the name would miss it.
    QTest::newRow("nested parent step") << QByteArray("a/../../escaped.txt");
    // A backslash is an ordinary file name character on Linux, but the name must be refused here
    // too.
    QTest::newRow("backslash parent step") << QByteArray("a\\..\\..\\escaped.txt");
    QTest::newRow("absolute") << QByteArray("/tmp/escaped.txt");
    // The name is 304 bytes long, 300 letters plus ".txt".
    QTest::newRow("name longer than the buffer") << (QByteArray(300, 'n') + ".txt");
}

void UtilsTest::unzip_refuses() {
    QFETCH(QByteArray, name);
    const QString dir = sandbox("unzip_bad");
    const QString zip = dir + "/bad.zip";
    // The good entry comes first on purpose. It is unpacked before the bad one is reached and
    // stays on disk, so a false result does not mean that the target is empty.
    make_zip(zip, {{"first.txt", "ok"}, {name, "evil"}});
    // The target lies two folders deep, so a file that climbs one level lands in "out", where the
    // listing below would show it.
    const QString target = dir + "/out/inner";
    QVERIFY(!cfile::unzip_dir(zip.toStdString(), target.toStdString(), nullptr));
    // Nothing lands beside the target or in the file system's root.
    QCOMPARE(all_files(dir + "/out"), QStringList({"inner", "inner/first.txt"}));
    QVERIFY(!QFile::exists("/tmp/escaped.txt"));
    QVERIFY(!QFile::exists(dir + "/escaped.txt"));
}

void UtilsTest::unzip_refuses_links() {
    const QString dir = sandbox("unzip_link");
    const QString outside = dir + "/outside";
    QDir().mkpath(outside);
    const QString target = dir + "/out";
    QDir().mkpath(target);
    // Both links exist in the target before unpacking. The second points at a file that does not
    // exist, so writing through it would create that file in the outside folder.
    QVERIFY(QFile::link(outside, target + "/link"));
    QVERIFY(QFile::link(outside + "/victim.txt", target + "/victim.txt"));

    const QString through_folder = dir + "/folder.zip";
    // The name itself has no parent step; only the link already on disk would lead the file out of
    // the target.
    make_zip(through_folder, {{"link/evil.txt", "evil"}});
    QVERIFY(!cfile::unzip_dir(through_folder.toStdString(), target.toStdString(), nullptr));

    const QString onto_link = dir + "/file.zip";
    make_zip(onto_link, {{"victim.txt", "evil"}});
    QVERIFY(!cfile::unzip_dir(onto_link.toStdString(), target.toStdString(), nullptr));
    // The outside folder must still be empty after both attempts.
    QCOMPARE(all_files(outside), QStringList());
}

void UtilsTest::process_running() {
    QVERIFY(cfile::is_process_running(static_cast<int>(::getpid())));
    // For kill(), 0 and -1 mean groups of processes and not a single one, so these values have to
    // be rejected before any such call could report them as running.
    QVERIFY(!cfile::is_process_running(0));
    QVERIFY(!cfile::is_process_running(-1));
    QProcess child;
    child.start("/bin/true", QStringList());
    // Waiting also collects the ended child, so it does not linger as a zombie that still owns its
    // process ID.
    QVERIFY(child.waitForFinished(5000));
    const int gone = static_cast<int>(child.processId());
    // When processId() no longer gives a positive number after the exit, a high number stands in
    // for the ended process.
    QVERIFY(!cfile::is_process_running(gone > 0 ? gone : 999999));
}

void UtilsTest::url_detection_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("url");
    QTest::newRow("https") << "https://example.org/watch?v=1" << true;
    QTest::newRow("upper case") << "HTTP://Example.org" << true;
    QTest::newRow("www") << "www.example.org" << true;
    QTest::newRow("ftp") << "ftp://host/file" << true;
    QTest::newRow("plain words") << "look at https://x.org" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
}

void UtilsTest::url_detection() {
    QFETCH(QString, text);
    QFETCH(bool, url);
    QCOMPARE(cfile::contains_url(text), url);
}

void UtilsTest::json_conversions() {
    // Malformed text and the wrong kind of top-level value both give an empty object or array, so
    // callers cannot tell a failure from input that was really empty.
    QCOMPARE(cjson::string_to_json("[1,2]"), QJsonObject());
    QCOMPARE(cjson::string_to_json("{broken"), QJsonObject());
    QCOMPARE(cjson::string_to_json(""), QJsonObject());
    QCOMPARE(cjson::string_to_arry("{\"a\":1}"), QJsonArray());
    QCOMPARE(cjson::string_to_arry("[1,\"ä\"]"), QJsonArray({1, "ä"}));
    QCOMPARE(cjson::arry_to_string(QJsonArray({1, "b"})), QString("[1,\"b\"]"));
    // An empty object gives an empty string, the same result as text that is not JSON.
    QCOMPARE(cjson::json_format_output(QString("{}")), QString());
    QCOMPARE(cjson::json_format_output(QString("nonsense")), QString());

    const QString extend = cjson::json_to_string(QJsonObject({{"type", 2}, {"size", "1.5 MB"}}));
    // QJsonObject keeps its keys sorted, so "size" comes before "type" although it was added
    // second. That is why the next check, starting from the other key order, can expect identical
    // text.
    QCOMPARE(extend, QString("{\n    \"size\": \"1.5 MB\",\n    \"type\": 2\n}\n"));
    QCOMPARE(cjson::json_format_output(QString("{\"type\":2,\"size\":\"1.5 MB\"}")), extend);
    QCOMPARE(cjson::string_to_json(extend).value("size").toString(), QString("1.5 MB"));
}

void UtilsTest::base64_round_trip() {
    for (const QString& text : {QString(), QString("a"), QString("Grüße, 録画 ✓"), QString(1000, 'q')})
        QCOMPARE(cjson::base64_to_qstring(cjson::qstring_to_base64(text)), text);
    QCOMPARE(cjson::qstring_to_base64("ab"), QString("YWI="));
    // Decoding stops at the first NUL byte.
    QCOMPARE(cjson::base64_to_qstring(QString::fromLatin1(QByteArray("ab\0cd", 5).toBase64())), QString("ab"));
}

// The bar goes below the region if there is room, otherwise above it, otherwise inside its lower
// right corner. First row: 1080 - 1019 = 61 is enough, so y is 1019 + 10 = 1029 and x is 999 - 625
// = 374.
void UtilsTest::ctrlbar_position_data() {
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QPoint>("pos");
    // Screen 1920 x 1080 at (0, 0): rows 0..1079.
    // The room below counts as the screen's height minus the region's bottom row.
    QTest::newRow("61 below") << QRect(QPoint(100, 100), QPoint(999, 1019)) << QPoint(999 - 625, 1029);
    // 1080 - 1020 = 60 is one too few. The region's top row of 61 is enough to go above, at 61 -
    // 75 = -14, so a negative y is an expected result.
    QTest::newRow("60 below, room above") << QRect(QPoint(100, 61), QPoint(999, 1020)) << QPoint(374, -14);
    // With the top row at 60 there is no room on either side. The inner position uses other
    // offsets: 999 - 640 = 359 and 1020 - 110 = 910.
    QTest::newRow("60 below, no room above") << QRect(QPoint(100, 60), QPoint(999, 1020)) << QPoint(359, 910);
    QTest::newRow("full screen") << QRect(0, 0, 1920, 1080) << QPoint(1919 - 640, 1079 - 110);
    // The right column is 299, and 299 - 625 would be negative, so x is held at 0. The bottom row
    // is 499, which gives y = 509.
    QTest::newRow("narrow at the left edge") << QRect(0, 200, 300, 300) << QPoint(0, 509);
}

void UtilsTest::ctrlbar_position() {
    QFETCH(QRect, region);
    QFETCH(QPoint, pos);
    QCOMPARE(cwgt_utils::ctrlbar_position(QRect(0, 0, 1920, 1080), region), pos);
}

// The side is worked out from the part of the screen left free: 0 is left, 1 top, 2 right and 3
// bottom. 2 is also the answer when nothing is taken, so it does not prove that there is a bar on
// the right.
void UtilsTest::taskbar_direction_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("side");
    QTest::newRow("nothing taken") << QRect(0, 0, 1920, 1080) << 2;
    QTest::newRow("bar at the bottom") << QRect(0, 0, 1920, 1040) << 3;
    QTest::newRow("menu bar on top") << QRect(0, 25, 1920, 1055) << 1;
    QTest::newRow("dock on the left") << QRect(70, 0, 1850, 1080) << 0;
    QTest::newRow("dock on the right") << QRect(0, 0, 1850, 1080) << 2;
}

void UtilsTest::taskbar_direction() {
    QFETCH(QRect, available);
    QFETCH(int, side);
    QCOMPARE(cwgt_utils::taskbar_direction(QRect(0, 0, 1920, 1080), available), side);
}

void UtilsTest::truncated_ratio() {
    QCOMPARE(cwgt_utils::scaled_rect(QRect(0, 0, 1440, 900), 2.0), QRect(0, 0, 2880, 1800));
    // Fractions are cut off, not rounded: 1367 * 1.5 = 2050.5 becomes 2050 and 769 * 1.5 = 1153.5
    // becomes 1153.
    QCOMPARE(cwgt_utils::scaled_rect(QRect(1, 1, 1367, 769), 1.5), QRect(1, 1, 2050, 1153));
    // The offscreen screen has ratio 1.
    QCOMPARE(cwgt_utils::get_default_screen_rect(true), cwgt_utils::get_default_screen_rect(false));
    QCOMPARE(cwgt_utils::get_pixel_ratio_point(QPoint(101, 51)), QPoint(101, 51));
}

void UtilsTest::slider_style() {
    // The three colours go to the groove, the filled part and the handle, in that order. The
    // corner radius of the groove is half its height, here 10 / 2 = 5.
    const QString qss = qss_settings::slider_qss("#111", "#222", "#333", 10);
    QVERIFY(qss.startsWith("QSlider::groove:horizontal{height:10px;border-radius:5px;background:#111;}"));
    QVERIFY(qss.contains("QSlider::sub-page:horizontal{height:10px;border-radius:5px;background:#222;}"));
    QVERIFY(qss.contains("QSlider::handle:horizontal{width:17px;margin-top:-4px;margin-bottom:-4px;border-radius:8px;"
                         "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 "
                         "#FFFFFF,stop:0.8 #333);}"));
    QVERIFY(qss.contains("QSlider::handle:vertical{height:18px;margin-left:-4px;margin-right:-4px;border-radius:8px;"));
    QSlider slider;
    qss_settings::setSliderQss(&slider, "#111", "#222", "#333", 10);
    // The setter must apply exactly the text that slider_qss() builds, so the checks above hold
    // for the widget as well.
    QCOMPARE(slider.styleSheet(), qss);
}

void UtilsTest::scrollbar_style() {
    const QString qss = qss_settings::scrollbar_qss("#a", "#b", "#c", "#d", 30, 3, 6);
    QVERIFY(qss.startsWith("QScrollBar:horizontal{background:#a;padding:0px 0px 0px 0px;border-radius: 3px;height:6px;}"
                           "QScrollBar::handle:horizontal{background:#b;min-width:30px;border-radius: 3px;}"));
    QVERIFY(qss.endsWith("QScrollBar::sub-page:vertical{background:#a;border-radius: 3px;}"
                         "QScrollBar::add-line:vertical{background:none;}QScrollBar::sub-line:vertical{background:none;}"));
    // The checks above cover just the two ends of the text; the count makes sure that no rule in
    // between is lost or doubled.
    QCOMPARE(qss.count("QScrollBar"), 16);
}

void UtilsTest::clipboard_watch() {
    clipboard* watcher = clipboard::instance();
    // The listener has to be installed before the text is set, or the change would go unnoticed.
    watcher->install_listener();
    QSignalSpy spy(watcher, &clipboard::sig_clipboard_change);
    QApplication::clipboard()->setText("copied text");
    // The notification may arrive through the event loop, so the test waits for it instead of
    // reading the count at once.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString("copied text"));
    QCOMPARE(watcher->get_clipboard(), QString("copied text"));

    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QApplication::clipboard()->setImage(image);
    // Delivers pending events first, so an unchanged count means that the image was ignored and
    // not merely that its signal was still on the way. The last text stays available.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(watcher->get_clipboard(), QString("copied text"));
}

void UtilsTest::missing_fonts_are_substituted_data() {
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("shown");
    QTest::newRow("hint bubble") << "Segoe UI" << "Open Sans";
    // A family name in Chinese characters has to be matched as well as a Latin one.
    QTest::newRow("badge numbers") << "微软雅黑" << "Inter";
}

void UtilsTest::missing_fonts_are_substituted() {
    QFETCH(QString, named);
    QFETCH(QString, shown);
    // The substitutions must be in place before the font is resolved below.
    font_substitutes::install();
    QFont font(named);
    // QFontInfo gives the family actually chosen after matching, whereas QFont::family() would
    // just repeat the requested name.
    QCOMPARE(QFontInfo(font).family(), shown);
}

REKORA_TEST_MAIN(UtilsTest)
#include "test_utils.moc"
