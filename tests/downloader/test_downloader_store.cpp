// The stream-download data side on real SQLite files in a private home: the
// downloader database and its upgrades, the settings, the storage folders (the
// settings dialog's record-folder road), the library record, the error table,
// the general store and its paths.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "database.h"
#include "downloaderconfig.h"
#include "downloaderdatabase.h"
#include "downloaderstoragepath.h"
#include "downloaderutils.h"
#include "libraryitem.h"
#include "network_error_code.h"
#include "storagepath.h"
#include "testkit/sandbox.h"

namespace {
// Raw look at a database file, past the code under test.
class RawDb {
public:
    // The counter gives each object its own connection name, raw_1, raw_2 and so on. Qt replaces a
    // connection that is added under a name already in use, so a fixed name would break an earlier
    // RawDb that is still alive.
    explicit RawDb(const QString& path) : m_name(QStringLiteral("raw_%1").arg(++s_count)) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_name);
        db.setDatabaseName(path);
        db.open();
    }
    // The QSqlDatabase handle in the first line is a temporary that ends with its statement, and
    // the other methods keep their queries local. So no handle is left when the connection is
    // removed, which Qt would otherwise warn about.
    ~RawDb() {
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    void exec(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(m_name));
        // QVERIFY2 returns from this helper and not from the test that called it. A failed
        // statement marks the test as failed, but the caller goes on with its next line.
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    QStringList tables() { return QSqlDatabase::database(m_name).tables(); }
    QStringList columns(const QString& table) {
        QStringList names;
        // For a table that does not exist the record is empty, so the result is an empty list and
        // not an error.
        const QSqlRecord r = QSqlDatabase::database(m_name).record(table);
        for (int i = 0; i < r.count(); ++i)
            names << r.fieldName(i);
        return names;
    }
    // "param=value" rows of the config table, in row order.
    QStringList config() {
        QStringList rows;
        QSqlQuery q(QSqlDatabase::database(m_name));
        // Order by id makes the position of a row meaningful: a value updated in place keeps its
        // old place, while one that was deleted and inserted again would move to the end. Without
        // a config table the query fails and the list stays empty.
        q.exec("SELECT param, value FROM config ORDER BY id");
        while (q.next())
            rows << q.value(0).toString() + "=" + q.value(1).toString();
        return rows;
    }

private:
    static int s_count;
    QString m_name;
};
int RawDb::s_count = 0;

// Several values differ on purpose from what a new LibraryItem holds, such as spec_quality 321
// against 320 and show_snapshot 0 against 1, so a column that was never stored or read back shows
// up. The quotes in the title must survive the SQL. The caller sets fileId after the insert.
LibraryItem sampleItem(const QString& url, int filetype = LibraryItem::Video, int state = 0) {
    LibraryItem item;
    item.title = "Title with 'quote'";
    item.download_url = url;
    item.source_url = "https://site.example/watch?v=1";
    item.format = "mp4";
    item.filetype = filetype;
    item.download_state = state;
    item.quality = 1080;
    item.spec_quality = 321;
    item.has_cc = 1;
    item.show_snapshot = 0;
    item.is_batch = 1;
    item.duration = "01:05";
    item.downloading_path = "/tmp/part.mp4";
    return item;
}
}  // namespace

// Qt Test runs the slots in the order they are declared, and this order matters. The first group
// works on the singletons' database and on folders under one sandbox home, each test starting from
// what the one before left there. Most tests of the database class instead open their own file in
// m_tmp.
class TestDownloaderStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs first: nothing has opened the downloader database yet.
    void recordFolderChoiceCreatesSettingsAndDatabase();
    // Needs the folder that the test before it stored, so it cannot run alone.
    void sameFolderAgainStoresNothing();
    // Leaves behind the file plain-file, which storagePathSeparatorAndFallback() and
    // generalStorageFolder() use as a place where no folder can be made.
    void folderThatCannotBeMadeIsStillStored();
    void storagePathSeparatorAndFallback();
    void hiddenFoldersAndSnapshotNames();

    void freshDatabaseSchema();
    void upgradeSteps_data();
    void upgradeSteps();
    void unopenableFileGivesEmptyAnswers();
    void upsertConfig();
    void libraryRoundTrip();
    void libraryUpdateColumns_data();
    void libraryUpdateColumns();
    void listQueriesShowMediaKindsOnly();
    void lookUpByDownloadAddress();
    void subtitleRows();
    void removingRows();

    void settingsDefaultsAndStoredForms();
    void maxDownloadTasksAnnounces();
    void languageTable();

    void recordDefaultsAndCounters();
    void recordTexts();
    void recordSeenIsSaved();
    void errorTable_data();
    void errorTable();

    // The general store; its upgrade runs before anything opens it.
    void generalStoreUpgradesVersionOne();
    void generalStoreSettings();
    void generalStoreHistory();
    void generalStorageFolder();
    void languageFile();

private:
    QString home() const { return testkit::sandboxHome(); }
    // Holds the databases made for one test each and the history test's media files. The directory
    // is removed together with the test object.
    QTemporaryDir m_tmp;
};

void TestDownloaderStore::initTestCase() {
    // When a check fails in initTestCase(), Qt Test skips the remaining tests, so none of them
    // builds file names on a directory that was never made.
    QVERIFY(m_tmp.isValid());
}

void TestDownloaderStore::recordFolderChoiceCreatesSettingsAndDatabase() {
    const QString dbFile = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           "/.10c5d0172/dd03a29b/257bd3/ef764b/.marlo_downloader.db";
    // Guards the order of the tests: if something had already opened the database, the checks
    // below would not show that choosing a folder creates it.
    QVERIFY(!QFile::exists(dbFile));
    const QString folder = home() + "/Record's folder";
    // What the settings dialog does when the user picks a record folder.
    QSignalSpy changed(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged);
    // One call has to do four things, checked below in turn: create the database, make the
    // download folders, announce the folder and store it.
    DownloaderStoragePath::setStoragePath(folder);
    QVERIFY(QFile::exists(dbFile));
    QCOMPARE(DownloaderStoragePath::defaultDBPathName(), dbFile);
    for (const char* sub : {"/download", "/download/video", "/download/audio"})
        QVERIFY2(QFileInfo(folder + sub).isDir(), sub);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), folder);
    RawDb raw(dbFile);
    // The whole table is compared, so a further setting written along the way would fail here. The
    // version row comes first because the database is set up before the setting is stored.
    QCOMPARE(raw.config(), QStringList({"dbversion=5", "settings_storage_path=" + folder}));
}

void TestDownloaderStore::sameFolderAgainStoresNothing() {
    const QString folder = home() + "/Record's folder";
    QSignalSpy changed(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged);
    // One subfolder is taken away to show that the call does its folder work even when the setting
    // has not changed.
    QDir(folder + "/download/audio").removeRecursively();
    DownloaderStoragePath::setStoragePath(folder);
    QCOMPARE(changed.count(), 0);
    QVERIFY(QFileInfo(folder + "/download/audio").isDir());  // the folders are still made sure of
    // The comparison with the stored value is on the text. The same folder with a slash at the end
    // counts as a change, so it is announced and stored with the slash.
    DownloaderStoragePath::setStoragePath(folder + "/");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(DownloaderConfig::Instance()->getSettingStoragePath(), folder + "/");
}

// A plain file stands where a parent folder would have to be. Making a folder below it fails
// whatever rights the user has, which a test based on permissions could not promise when run as
// root.
void TestDownloaderStore::folderThatCannotBeMadeIsStillStored() {
    QFile blocker(home() + "/plain-file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = blocker.fileName() + "/records";
    QSignalSpy changed(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged);
    DownloaderStoragePath::setStoragePath(folder);
    QVERIFY(!QFileInfo(folder + "/download").exists());
    // The choice is stored and announced although the folder is missing. Finding a usable place is
    // left to storagePath(), which the next test covers.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(DownloaderConfig::Instance()->getSettingStoragePath(), folder);
}

void TestDownloaderStore::storagePathSeparatorAndFallback() {
    DownloaderConfig* config = DownloaderConfig::Instance();
    const QString folder = home() + "/store";
    QDir().mkpath(folder);
    // Writes the setting directly and so goes around setStoragePath(), which would also make the
    // download folders.
    config->setSettingStoragePath(folder);
    QCOMPARE(DownloaderStoragePath::storagePath(), folder + "/");
    QCOMPARE(config->getSettingStoragePath(), folder);  // not written back

    QDir(folder).removeRecursively();
    // A stored folder that has vanished is made again as long as that is possible. The fallback is
    // not used in this case.
    QCOMPARE(DownloaderStoragePath::storagePath(), folder + "/");
    QVERIFY(QFileInfo(folder).isDir());

    // Unusable (under a plain file) or absent: the folder holding Movies.
    const QString fallback = QFileInfo(DownloaderUtils::default_movies_location()).absolutePath() + "/";
    // absolutePath() cuts off the last part of the path, so a Movies folder directly in the
    // sandbox home gives the home itself. Had the location ended in a slash, just the slash would
    // be cut and this check would fail.
    QCOMPARE(fallback, home() + "/");
    for (const QString& stored : {home() + "/plain-file/x", QString()}) {
        config->setSettingStoragePath(stored);
        // The spy starts after the setting has been written, so the one signal counted below comes
        // from storagePath() replacing the stored value.
        QSignalSpy changed(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged);
        QCOMPARE(DownloaderStoragePath::storagePath(), fallback);
        // Unlike the missing slash above, the fallback is written back, so the setting no longer
        // names the unusable folder.
        QCOMPARE(config->getSettingStoragePath(), fallback);
        QCOMPARE(changed.count(), 1);
        QVERIFY(QFileInfo(fallback + "download/video").isDir());
    }
}

void TestDownloaderStore::hiddenFoldersAndSnapshotNames() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/";
    // The path getters for folders return a slash at the end, and the callers here append names to
    // them directly.
    QCOMPARE(DownloaderStoragePath::defaultAppDataPath(), data);
    QCOMPARE(DownloaderStoragePath::defaultDownloadingPath(), data + ".10c5d0172/5a869/58bb80/downloading/");
    QCOMPARE(DownloaderStoragePath::defaultCachePath(), data + ".10c5d0172/cache/");
    QCOMPARE(DownloaderStoragePath::cookiesPath(), data + "QtWebEngine/Default/Cookies");
    // Asking for the path also makes the folder. The same holds for the snapshot folder in the
    // last check, though no snapshot has been saved.
    QVERIFY(QFileInfo(DownloaderStoragePath::defaultDownloadingPath()).isDir());
    const QString a = DownloaderStoragePath::urlSnapshotPath("https://a.example/v?x=1");
    QCOMPARE(DownloaderStoragePath::urlSnapshotPath("https://a.example/v?x=1"), a);
    // The name depends on the whole address with its query: x=1 and x=2 get two files, while
    // asking twice for x=1 gives the same one. That is what lets a saved snapshot be found again.
    QVERIFY(a != DownloaderStoragePath::urlSnapshotPath("https://a.example/v?x=2"));
    QVERIFY(QRegularExpression("/\\.10c5d0172/5a869/58bb80/snapshot/[0-9a-f]{32}\\.png$").match(a).hasMatch());
    QVERIFY(QFileInfo(QFileInfo(a).path()).isDir());
}

// A file that does not exist yet is set up at version 5 in one go. The upgrade path would have
// left an is_use_source_path row, as the first case of upgradeSteps_data() shows, and the config
// check here rules that out.
void TestDownloaderStore::freshDatabaseSchema() {
    const QString path = m_tmp.filePath("fresh.db");
    {
        DownloaderDatabase db("fresh");
        db.init(path);
        QCOMPARE(db.getDbVersion(), 5);
    }
    RawDb raw(path);
    for (const char* t : {"config", "library", "downloaded_subtitles"})
        QVERIFY2(raw.tables().contains(t), t);
    QCOMPARE(raw.config(), QStringList{"dbversion=5"});
    // Joining the names compares the order of the columns along with their presence, and a failure
    // prints the full list.
    QCOMPARE(raw.columns("library").join(","),
             QString("fileId,title,filesize,download_url,source_url,format,duration,createtm,filetype,download_state,"
                     "downloading_path,downloaded_path,display_state,snapshot,favicon,quality,spec_quality,has_cc,"
                     "show_snapshot,is_batch,storage_path"));
}

// Each row gives the statements that build an old file and the config rows expected after init(),
// in id order. The CREATE constants come from the class under test, so the tables have the form it
// uses itself.
void TestDownloaderStore::upgradeSteps_data() {
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("config");
    const QString cfg = DownloaderDatabase::CREATE_CONFIG;
    // Without a version row the file is taken as older than version 3. The new setting is inserted
    // before the version is, hence this order.
    QTest::newRow("no version row") << QStringList{cfg}
                                    << QStringList{"is_use_source_path=1", "dbversion=5"};
    // The same step as above, but the version row already exists with the lower id. It is updated
    // in place and stays first, and the new setting follows it.
    QTest::newRow("version 2") << QStringList{cfg, "INSERT INTO config(param,value) VALUES('dbversion','2')"}
                               << QStringList{"dbversion=5", "is_use_source_path=1"};
    // From version 3 on, is_use_source_path is not added. The subtitle table is still missing here
    // and has to come from the upgrade.
    QTest::newRow("version 3, library present")
        << QStringList{cfg, DownloaderDatabase::CREATE_LIBRARY, "INSERT INTO config(param,value) VALUES('dbversion','3')"}
        << QStringList{"dbversion=5"};
    QTest::newRow("version 4, subtitles present")
        << QStringList{cfg, DownloaderDatabase::CREATE_LIBRARY, DownloaderDatabase::CREATE_DOWNLOADED_SUBTITLES,
                       "INSERT INTO config(param,value) VALUES('dbversion','4')"}
        << QStringList{"dbversion=5"};
    QTest::newRow("version 5 untouched")
        << QStringList{cfg, "INSERT INTO config(param,value) VALUES('dbversion','5')"} << QStringList{"dbversion=5"};
    // A file written by a later version keeps its number. Setting it back to 5 would make that
    // later version run its upgrade steps a second time.
    QTest::newRow("newer version left alone")
        << QStringList{cfg, "INSERT INTO config(param,value) VALUES('dbversion','7')"} << QStringList{"dbversion=7"};
}

void TestDownloaderStore::upgradeSteps() {
    QFETCH(QStringList, setup);
    QFETCH(QStringList, config);
    // The tag is part of the file name, so each data row works on its own new file and cannot see
    // the result of another.
    const QString path = m_tmp.filePath(QString("upgrade-%1.db").arg(QTest::currentDataTag()));
    {
        // The block closes the raw connection before the code under test opens the same file.
        RawDb raw(path);
        for (const QString& sql : setup)
            raw.exec(sql);
    }
    {
        DownloaderDatabase db(QString("upgrade-%1").arg(QTest::currentDataTag()));
        db.init(path);
    }
    RawDb raw(path);
    QCOMPARE(raw.config(), config);
    // A file at version 5 or above gets no upgrade step, so no tables either.
    if (!setup.join(";").contains(QRegularExpression("'dbversion','[57]'"))) {
        // Some rows create these tables in their setup and others leave them to init(). Either way
        // both must be there afterwards.
        QVERIFY(raw.tables().contains("library"));
        QVERIFY(raw.tables().contains("downloaded_subtitles"));
    }
}

void TestDownloaderStore::unopenableFileGivesEmptyAnswers() {
    // A folder under the name of the database cannot be opened by SQLite, again whatever rights
    // the user has.
    QDir().mkpath(m_tmp.filePath("a-folder.db"));
    DownloaderDatabase db("unopenable");
    // Each ignoreMessage() stands for one expected message, and the test fails if that message
    // never comes. So these lines also fix what is logged: two messages for the failed insert and
    // one for each of the library reads.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Open database file failed"));
    db.init(m_tmp.filePath("a-folder.db"));
    db.upsertConfig("k", "v");
    QCOMPARE(db.configValue("k"), QString());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("prepare failed"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("exec sql Error"));
    // 0 means that no row was made. Real ids are above 0, which libraryRoundTrip() checks.
    QCOMPARE(db.libraryInsert(sampleItem("u")), 0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("prepare failed"));
    QVERIFY(db.librarysAllDownloadedLibrarys().isEmpty());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("prepare failed"));
    QVERIFY(db.libraryGetByFileId(1).isNull());
    QVERIFY(db.getDownloadedSubtitles(1).isEmpty());
}

void TestDownloaderStore::upsertConfig() {
    const QString path = m_tmp.filePath("upsert.db");
    DownloaderDatabase db("upsert");
    db.init(path);
    QVERIFY(!db.hasConfig("key"));
    db.upsertConfig("key", "one");
    db.upsertConfig("key", "/home/o'neil/Videos");
    // A key with quotes and SQL words has to be taken as plain text. Put into the statement as it
    // stands, it would match rows by its condition and change the value of the first key.
    db.upsertConfig("x' OR '1'='1", "evil");
    QCOMPARE(db.configValue("key"), QString("/home/o'neil/Videos"));
    QCOMPARE(db.configValue("x' OR '1'='1"), QString("evil"));
    QCOMPARE(db.configValue("absent"), QString());
    RawDb raw(path);
    // Three rows after three writes to two keys: the second write to "key" replaced the value and
    // added no row.
    QCOMPARE(raw.config(), QStringList({"dbversion=5", "key=/home/o'neil/Videos", "x' OR '1'='1=evil"}));
}

void TestDownloaderStore::libraryRoundTrip() {
    DownloaderDatabase db("roundtrip");
    db.init(m_tmp.filePath("roundtrip.db"));
    LibraryItem item = sampleItem("https://cdn.example/a.mp4");
    // 5368709120 bytes do not fit in 32 bits, so a column or a conversion of int size would fail
    // the comparison below. The LL keeps the multiplication itself in 64 bits.
    item.filesize = 5LL * 1024 * 1024 * 1024;  // above 2 GiB
    const int id = db.libraryInsert(item);
    QVERIFY(id > 0);
    // The same record goes in twice and gets the next id. The download address is therefore not a
    // unique key.
    QCOMPARE(db.libraryInsert(item), id + 1);
    const LibraryItemPtr back = db.libraryGetByFileId(id);
    QVERIFY(back);
    QCOMPARE(back->fileId, id);
    QCOMPARE(back->filesize, item.filesize);
    QCOMPARE(back->title, item.title);
    QCOMPARE(back->download_url, item.download_url);
    QCOMPARE(back->source_url, item.source_url);
    QCOMPARE(back->format, item.format);
    QCOMPARE(back->filetype, item.filetype);
    QCOMPARE(back->duration, item.duration);
    QCOMPARE(back->downloading_path, item.downloading_path);
    QCOMPARE(back->quality, 1080);
    QCOMPARE(back->spec_quality, 321);
    QCOMPARE(back->has_cc, 1);
    QCOMPARE(back->show_snapshot, 0);
    QCOMPARE(back->is_batch, 1);
    QCOMPARE(back->display_state, 1);
    QCOMPARE(back->download_state, 0);
    // Compares with the current day, so the result holds as long as midnight does not fall between
    // the making of the record and this line.
    QCOMPARE(back->createtm, QDate::currentDate().toString("yyyy/MM/dd"));
    QVERIFY(back->downloaded_path.isEmpty());
    QCOMPARE(back->getCallbackId(), -1);  // run-time state keeps its defaults
    // An unknown id gives a null pointer, which callers have to check before they use the record.
    QVERIFY(db.libraryGetByFileId(9999).isNull());
}

// "bits" is the mask given to libraryUpdate(), and "changed" lists the columns it may write. The
// columns not listed must keep their values.
void TestDownloaderStore::libraryUpdateColumns_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("download address") << int(LibraryItem::DownloadUrl) << QStringList{"download_url"};
    QTest::newRow("finished") << int(LibraryItem::DownloadState | LibraryItem::DownloadedPath)
                              << QStringList{"download_state", "downloaded_path"};
    QTest::newRow("size and kind") << int(LibraryItem::Filesize | LibraryItem::Filetype)
                                   << QStringList{"filesize", "filetype"};
    QTest::newRow("pictures") << int(LibraryItem::Snapshot | LibraryItem::Favicon | LibraryItem::ShowSnapshot)
                              << QStringList{"snapshot", "favicon", "show_snapshot"};
    // 0x3fff sets the 14 lowest bits, one for each of the 14 columns listed. storage_path is not
    // among them, so a caller who wants it saved has to add its own bit, as the next row does.
    QTest::newRow("all") << 0x3fff
                         << QStringList{"duration", "download_url", "title", "filesize", "snapshot", "show_snapshot",
                                        "favicon", "quality", "spec_quality", "has_cc", "filetype", "display_state",
                                        "download_state", "downloaded_path"};
    QTest::newRow("storage folder") << int(LibraryItem::StoragePath) << QStringList{"storage_path"};
    QTest::newRow("no known bit") << 0x8000 << QStringList{};
}

void TestDownloaderStore::libraryUpdateColumns() {
    QFETCH(int, bits);
    QFETCH(QStringList, changed);
    DownloaderDatabase db(QString("update-%1").arg(QTest::currentDataTag()));
    db.init(m_tmp.filePath(QString("update-%1.db").arg(QTest::currentDataTag())));
    LibraryItem item = sampleItem("https://cdn.example/old.mp4");
    // libraryUpdate() finds its row through fileId, so the new id has to be put into the record
    // first.
    item.fileId = db.libraryInsert(item);
    // Read back from the database and not taken from the record, because a column may be stored in
    // another form than it was handed in.
    const LibraryItemPtr before = db.libraryGetByFileId(item.fileId);

    // Each field set below differs from the stored one. If one were equal, a write to a column
    // outside the mask would go unnoticed.
    LibraryItem next = item;
    next.duration = "02:00:00";
    next.download_url = "https://cdn.example/it's-new.mp4";
    next.title = "New";
    // 3 shifted left by 31 is 6442450944, which again needs a 64-bit size.
    next.filesize = 3LL << 31;
    next.snapshot = "https://img.example/s.jpg";
    next.show_snapshot = 1;
    next.favicon = "https://img.example/f.ico";
    next.quality = 720;
    next.spec_quality = 5;
    next.has_cc = 0;
    next.filetype = LibraryItem::Music;
    next.display_state = 0;
    next.download_state = 1;
    next.downloaded_path = "/store/download/video/New.mp4";
    next.storage_path = "/store/";
    // A mask without a known bit leaves nothing to set. Both messages are expected then, and the
    // loop below shows that the row is unchanged.
    if (changed.isEmpty()) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("prepare failed"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("exec sql Error"));
    }
    db.libraryUpdate(next, bits);
    const LibraryItemPtr after = db.libraryGetByFileId(item.fileId);
    // One line for each column, with the value before, the value after and the new value if the
    // mask covers it. QVariant lets text and numbers share the table.
    const struct {
        const char* column;
        QVariant was, now, expectedIfChanged;
    } cols[] = {
        {"duration", before->duration, after->duration, next.duration},
        {"download_url", before->download_url, after->download_url, next.download_url},
        {"title", before->title, after->title, next.title},
        {"filesize", before->filesize, after->filesize, next.filesize},
        {"snapshot", before->snapshot, after->snapshot, next.snapshot},
        {"show_snapshot", before->show_snapshot, after->show_snapshot, next.show_snapshot},
        {"favicon", before->favicon, after->favicon, next.favicon},
        {"quality", before->quality, after->quality, next.quality},
        {"spec_quality", before->spec_quality, after->spec_quality, next.spec_quality},
        {"has_cc", before->has_cc, after->has_cc, next.has_cc},
        {"filetype", before->filetype, after->filetype, next.filetype},
        {"display_state", before->display_state, after->display_state, next.display_state},
        {"download_state", before->download_state, after->download_state, next.download_state},
        {"downloaded_path", before->downloaded_path, after->downloaded_path, next.downloaded_path},
        {"storage_path", before->storage_path, after->storage_path, next.storage_path},
    };
    for (const auto& c : cols) {
        // For the mask "finished", download_state must be 1 and downloaded_path the new path,
        // while the title must still be the old one and not "New".
        const QVariant expected = changed.contains(c.column) ? c.expectedIfChanged : c.was;
        QVERIFY2(c.now == expected, c.column);
    }
}

void TestDownloaderStore::listQueriesShowMediaKindsOnly() {
    DownloaderDatabase db("lists");
    db.init(m_tmp.filePath("lists.db"));
    QList<int> unfinished, finished;
    // Eight kinds with two states each make 16 rows. Ids count from 1, so the first kind gets 1
    // for state 0 and 2 for state 1, and the last kind gets 15 and 16.
    for (int type : {2, 1, 34, 33, 8, 0x40, 4, 3}) {
        for (int state : {0, 1}) {
            const int id = db.libraryInsert(sampleItem(QString("u%1-%2").arg(type).arg(state), type, state));
            // 34 and 33 are 2 and 1 with the bit 32 added. 3 holds both low bits and is still not
            // listed, so the queries go by whole values and not by single bits. Prepending builds
            // the order newest first: 7, 5, 3, 1 for unfinished and 8, 6, 4, 2 for finished.
            if (type == 2 || type == 1 || type == 34 || type == 33)
                (state ? finished : unfinished).prepend(id);
        }
    }
    // Reduces the records to their ids, so one comparison covers both the choice of rows and their
    // order.
    auto ids = [](const QVector<LibraryItemPtr>& v) {
        QList<int> out;
        for (const LibraryItemPtr& p : v)
            out << p->fileId;
        return out;
    };
    QCOMPARE(ids(db.librarysAllDownloadingLibrarys()), unfinished);
    QCOMPARE(ids(db.librarysAllDownloadedLibrarys()), finished);
    QCOMPARE(db.allLibraryExceptDownloading().size(), 8);
    // Row 16 is the finished one of kind 3, which the lists above leave out. This query therefore
    // takes the finished rows of all eight kinds, newest first.
    QCOMPARE(db.allLibraryExceptDownloading().first()->fileId, 16);
    QCOMPARE(db.libraryFindSubtitleByFileId(1).size(), 16);
}

void TestDownloaderStore::lookUpByDownloadAddress() {
    DownloaderDatabase db("byurl");
    db.init(m_tmp.filePath("byurl.db"));
    // Addresses with display_state 1 and 3 are found, those with 0 and 2 are not. 2 is what
    // libraryLogicRemove() writes and 0 is what setNotNewFile() writes, as later tests show. The
    // quote in each address has to pass through the query unharmed.
    for (int display : {0, 1, 2, 3}) {
        LibraryItem item = sampleItem(QString("https://cdn.example/%1'x.mp4").arg(display));
        item.display_state = display;
        db.libraryInsert(item);
    }
    QVERIFY(db.libraryGetByDownloadUrl("https://cdn.example/0'x.mp4").isNull());
    QVERIFY(db.libraryGetByDownloadUrl("https://cdn.example/2'x.mp4").isNull());
    QCOMPARE(db.libraryGetByDownloadUrl("https://cdn.example/1'x.mp4")->display_state, 1);
    QCOMPARE(db.libraryGetByDownloadUrl("https://cdn.example/3'x.mp4")->display_state, 3);
    QVERIFY(db.libraryGetByDownloadUrl("x' OR '1'='1").isNull());
}

void TestDownloaderStore::subtitleRows() {
    DownloaderDatabase db("subs");
    db.init(m_tmp.filePath("subs.db"));
    QVERIFY(db.getDownloadedSubtitles(7).isEmpty());
    // The rows hang on a library id given as a plain number. No library record 7 or 8 exists here,
    // and the inserts work all the same.
    db.insertDownloadedSubtitles(7, "/s/a'en.vtt");
    db.insertDownloadedSubtitles(7, "/s/b.vtt");
    db.insertDownloadedSubtitles(8, "/s/c.vtt");
    QCOMPARE(db.getDownloadedSubtitles(7), QVector<QString>({"/s/a'en.vtt", "/s/b.vtt"}));
    // The update goes by library id alone, so both rows of 7 get the new path. A caller with
    // several subtitles for one record has to keep this in mind.
    db.updateDownloadedSubtitles(7, "/moved/x.vtt");
    QCOMPARE(db.getDownloadedSubtitles(7), QVector<QString>({"/moved/x.vtt", "/moved/x.vtt"}));
    db.removeDownloadedSubtitles(7);
    QVERIFY(db.getDownloadedSubtitles(7).isEmpty());
    // The row of another record shows that neither the update nor the removal reached beyond id 7.
    QCOMPARE(db.getDownloadedSubtitles(8), QVector<QString>{"/s/c.vtt"});
}

void TestDownloaderStore::removingRows() {
    DownloaderDatabase db("remove");
    db.init(m_tmp.filePath("remove.db"));
    const int a = db.libraryInsert(sampleItem("a"));
    const int b = db.libraryInsert(sampleItem("b"));
    // The row stays and is marked with display_state 2, which hides it from the search by address
    // but not from the search by id. libraryForceRemove() below deletes its row for good.
    db.libraryLogicRemove(a);
    QCOMPARE(db.libraryGetByFileId(a)->display_state, 2);
    QVERIFY(db.libraryGetByDownloadUrl("a").isNull());
    db.libraryForceRemove(b);
    QVERIFY(db.libraryGetByFileId(b).isNull());
    QVERIFY(db.libraryGetByFileId(a));
}

void TestDownloaderStore::settingsDefaultsAndStoredForms() {
    // A fresh settings table: the database the live road opened, emptied of settings.
    DownloaderDatabase* db = DownloaderDatabase::Instance();
    DownloaderConfig* c = DownloaderConfig::Instance();
    // This test works on the singletons' database, so the folder is kept here and put back in the
    // last line.
    const QString storage = c->getSettingStoragePath();
    // These are the answers while nothing is stored. Number settings come with a default, except
    // for the count of download tasks, which reads as 0. Media format and language have no default
    // and give an empty text.
    QCOMPARE(c->getSettingVideoDownloadQuality(), 8640);
    QCOMPARE(c->getSettingAudioDownloadQuality(), 512);
    QCOMPARE(c->getSmartModeVideoQuality(), 8640);
    QCOMPARE(c->getSmartModeAudioQuality(), 512);
    QCOMPARE(c->getSettingSubtitleLanguage(), QString("en"));
    QCOMPARE(c->getSmartModeSubtitleLanguage(), QString("en"));
    QCOMPARE(c->getSettingSubtitleFormat(), QString("vtt"));
    QVERIFY(!c->isSettingDownloadSubtitle() && !c->isDontShowDeleleMessageBox() && !c->isSmartModeEnabled() &&
            !c->isSmartModeDownloadSubtitle());
    QCOMPARE(c->getSettingMediaFormat(), QString());
    QCOMPARE(c->getSettingLanguage(), QString());
    QCOMPARE(c->getSmartModeMediaFormat(), QString());
    QCOMPARE(c->getSettingMaxDownloadTasks(), 0);

    c->setSettingVideoDownloadQuality(0);
    // A stored 0 counts as not set and gives the default. The text "high" below ends the same way,
    // since it does not convert to a number.
    QCOMPARE(c->getSettingVideoDownloadQuality(), 8640);
    c->setSettingVideoDownloadQuality(720);
    QCOMPARE(c->getSettingVideoDownloadQuality(), 720);
    db->upsertConfig("settings_video_download_quality", "high");
    QCOMPARE(c->getSettingVideoDownloadQuality(), 8640);
    c->setSettingAudioDownloadQuality(192);
    QCOMPARE(c->getSettingAudioDownloadQuality(), 192);
    c->setSmarModeAudioQuality(128);
    QCOMPARE(c->getSmartModeAudioQuality(), 128);

    c->setSettingSubtitleFormat("srt");
    QCOMPARE(db->configValue("settings_subtitle_format"), QString("srt"));
    QCOMPARE(c->getSettingSubtitleFormat(), QString("vtt"));
    // An empty text is treated like a missing one, so the language cannot be switched off this way
    // and goes back to "en".
    c->setSettingSubtitleLanguage("");
    QCOMPARE(c->getSettingSubtitleLanguage(), QString("en"));
    c->setSettingSubtitleLanguage("de");
    QCOMPARE(c->getSettingSubtitleLanguage(), QString("de"));

    c->setSettingDownloadSubtitle(true);
    QCOMPARE(db->configValue("is_settings_download_subtitle"), QString("1"));
    QVERIFY(c->isSettingDownloadSubtitle());
    // Switches are stored as "1" and "0". Other text, even "true", reads as off, so code that
    // writes to the table directly must use the digits.
    db->upsertConfig("is_settings_download_subtitle", "true");
    QVERIFY(!c->isSettingDownloadSubtitle());
    c->enableSmartMode(true);
    QVERIFY(c->isSmartModeEnabled());
    c->enableSmartMode(false);
    QCOMPARE(db->configValue("smart_mode"), QString("0"));

    c->setSettingMediaFormat("mp3");
    QCOMPARE(c->getSettingMediaFormat(), QString("mp3"));
    c->setSettingStoragePath("/home/o'neil/Videos");
    QCOMPARE(c->getSettingStoragePath(), QString("/home/o'neil/Videos"));
    c->setSettingStoragePath(storage);
}

void TestDownloaderStore::maxDownloadTasksAnnounces() {
    DownloaderConfig* c = DownloaderConfig::Instance();
    QList<QString> storedWhenEmitted;
    // The slot reads the database at the moment of the signal. That proves the order: the new
    // number is stored before it is announced, so a receiver may read it back at once.
    connect(c, &DownloaderConfig::sSettingMaxDownloadTasksChange, this, [&](int) {
        storedWhenEmitted << DownloaderDatabase::Instance()->configValue("settings_max_download_tasks");
    });
    c->setSettingMaxDownloadTasks(6);
    // Setting the same number again is announced too, unlike choosing the same storage folder
    // again.
    c->setSettingMaxDownloadTasks(6);
    QCOMPARE(storedWhenEmitted, QList<QString>({"6", "6"}));
    QCOMPARE(c->getSettingMaxDownloadTasks(), 6);
    // The lambda holds a reference to a local list. A connection left in place would write to that
    // list after the function has ended, as soon as a later call emitted the signal.
    disconnect(c, nullptr, this, nullptr);
}

void TestDownloaderStore::languageTable() {
    QCOMPARE(LanguageCode.size(), 184);
    QCOMPARE(LanguageCode.first(), qMakePair(QString("Abkhazian"), QString("ab")));
    QCOMPARE(LanguageCode.last(), qMakePair(QString("Zulu"), QString("zu")));
    QSet<QString> codes;
    for (const auto& row : LanguageCode) {
        QVERIFY2(QRegularExpression("^[a-z]{2}$").match(row.second).hasMatch(), qPrintable(row.second));
        codes.insert(row.second);
    }
    // As many different codes as rows means that no code appears twice, so a lookup by code has
    // one answer.
    QCOMPARE(codes.size(), 184);
    // The two escaped bytes are the letter å in UTF-8. The escape ends before the l, as l is not a
    // hex digit.
    QVERIFY(LanguageCode.contains(qMakePair(QString::fromUtf8("Norwegian Bokm\xc3\xa5l"), QString("nb"))));
    QVERIFY(LanguageCode.contains(qMakePair(QString("Greek, Modern (1453-)"), QString("el"))));
    QVERIFY(codes.contains("bh"));
}

void TestDownloaderStore::recordDefaultsAndCounters() {
    LibraryItem item;
    QCOMPARE(item.fileId, -1);
    QCOMPARE(item.getHttpCode(), 200);
    QCOMPARE(item.getCallbackId(), -1);
    // A new record stands for no row and no running download, so both ids are -1. A convert
    // progress of -1 likewise says that no conversion has started, and getDownloadProgress()
    // depends on that below.
    QVERIFY(!item.isParseValid());
    QCOMPARE(item.getConvertProgress(), -1);
    QCOMPARE(item.show_snapshot, 1);
    QCOMPARE(item.spec_quality, 320);
    QVERIFY(item.isNewFile());
    QCOMPARE(item.createtm, QDate::currentDate().toString("yyyy/MM/dd"));

    item.setDownloadedTotalSize(500);
    // The total can grow but not shrink: 100 after 500 leaves 500.
    item.setDownloadedTotalSize(100);
    QCOMPARE(item.getDownloadedTotalSize(), 500);

    QTest::ignoreMessage(QtDebugMsg, "[Download thread]Id: 64,Block: 10,Downloaded: 10");
    // The thread table takes the indexes 0 to 63. Calls with 64 and -1 are logged but add nothing,
    // which the sum of 0 confirms.
    item.setThreadBlockAndDownloadSize(64, 10, 10);
    QTest::ignoreMessage(QtDebugMsg, "[Download thread]Id: -1,Block: 10,Downloaded: 10");
    item.setThreadBlockAndDownloadSize(-1, 10, 10);
    QCOMPARE(item.getDownloadedSize(), 0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Download thread"));
    item.setThreadBlockAndDownloadSize(0, 1000, 300);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Download thread"));
    // 63 is the last valid index, and the size of 10737418240 bytes shows that the sum over the
    // threads is kept in 64 bits.
    item.setThreadBlockAndDownloadSize(63, 1000, 5LL << 31);
    QCOMPARE(item.getDownloadedSize(), 300 + (5LL << 31));
    QCOMPARE(item.getIndexThreadDownloadProgress(0), 0);  // no engine download yet
    // Thread progress stays 0 until a callback id is set. From then on it is downloaded against
    // block size, here 300 of 1000, so 30.
    item.setDownloadCallbackId(3);
    QTest::ignoreMessage(QtDebugMsg, "thread: 0, progress: 30");
    QCOMPARE(item.getIndexThreadDownloadProgress(0), 30);
    // Thread 5 was never given a block. Its size is 0, and the answer must be 0 and not a division
    // by zero.
    QCOMPARE(item.getIndexThreadDownloadProgress(5), 0);

    item.setThreadNumber(0x8);
    QCOMPARE(item.getThreadNumber(), 0);
    // The argument is not the number of threads itself: 7 reads back as 3, and 8 above as 0.
    item.setThreadNumber(0x7);
    QCOMPARE(item.getThreadNumber(), 3);

    LibraryItem p;
    // Neither a file size nor a total is known yet, and the percentage must still be a plain 0.
    QCOMPARE(p.getDownloadProgress(), 0);
    p.filesize = 1000;
    p.setDownloadedSize(1500);
    p.setDownloadedTotalSize(1500);
    QCOMPARE(p.getDownloadProgress(), 150);  // not capped
    p.filesize = 0;
    p.setDownloadedSize(750);
    // With a file size of 0 the downloaded total takes its place: 750 of the 1500 set above gives
    // 50. In the check before, 1500 of a file size of 1000 gave 150.
    QCOMPARE(p.getDownloadProgress(), 50);
    // As soon as the convert progress is no longer -1 it replaces the download percentage, so the
    // bar starts again at 0.
    p.setConvertProgress(0);
    QCOMPARE(p.getDownloadProgress(), 0);

    LibraryItem copy = item;  // the thread table travels with a copy
    QCOMPARE(copy.getDownloadedSize(), item.getDownloadedSize());
}

void TestDownloaderStore::recordTexts() {
    LibraryItem item;
    item.filesize = 300 * 1024 * 1024;
    // 12 MiB and 512 KiB make 12.5 MiB. While the download runs the text shows both the part and
    // the whole.
    item.setDownloadedSize(12 * 1024 * 1024 + 512 * 1024);
    QCOMPARE(item.getFormatFileSize(), QString("12.50MB/300.00MB"));
    item.download_state = 1;
    QCOMPARE(item.getFormatFileSize(), QString("300.00MB"));
    item.download_state = 0;
    // Merging comes after the download, so the whole size is shown alone although download_state
    // is still 0.
    item.setProgressState(TavloDownloader::MergingVideo);
    QCOMPARE(item.getFormatFileSize(), QString("300.00MB"));

    item.setDownloadSpeed(2048);
    QCOMPARE(item.getDownloadSpeedString(), QString("2.00KB/s"));
    // The line shows the speed as long as the HTTP code counts as good, which 200 from the start
    // and 206 for a partial answer both do. With another code the error takes its place.
    QCOMPARE(item.getDownloadingInfo(), QString("2.00KB/s"));
    item.setHttpCode(206);
    QVERIFY(item.isOk());
    QCOMPARE(item.getDownloadErrorString(), QString("success"));
    item.setHttpCode(404);
    QCOMPARE(item.getDownloadingInfo(), QString("Error Code: 404"));
    QCOMPARE(item.getDownloadErrorString(), QString("Error Code(404): HTTP FILE NOT FOUND"));
    item.setHttpCode(3006);
    // 3006 is not an HTTP status. The same field also carries the engine's own codes, and one
    // table gives the text for both.
    QCOMPARE(item.getDownloadErrorString(), QString("Error Code(3006): INTENEL ERROR"));

    // The kind is a set of bits, so one record can be a video and an M3u8 stream at once, and each
    // question looks at its own bit.
    item.filetype = LibraryItem::Video | LibraryItem::M3u8;
    QVERIFY(item.isVideo() && item.isM3u8() && !item.isMusic() && !item.isMPD());
    QVERIFY(item.isDownloadingVideo() && !item.isDownloadingMusic());
    // A finished record is no longer downloading, whatever its kind is.
    item.download_state = 1;
    QVERIFY(!item.isDownloading() && !item.isDownloadingVideo());
}

void TestDownloaderStore::recordSeenIsSaved() {
    // setNotNewFile() takes no database, so the record has to be in the shared one for the change
    // to be found.
    DownloaderDatabase* db = DownloaderDatabase::Instance();
    LibraryItem item = sampleItem("https://cdn.example/seen.mp4", LibraryItem::Video, 1);
    item.fileId = db->libraryInsert(item);
    // Changed in memory alone. The old title in the row afterwards shows that setNotNewFile()
    // saves display_state and does not write the whole record.
    item.title = "not saved";
    item.setNotNewFile();
    QCOMPARE(item.display_state, 0);
    const LibraryItemPtr back = db->libraryGetByFileId(item.fileId);
    QCOMPARE(back->display_state, 0);
    QCOMPARE(back->title, sampleItem("").title);
}

// The codes lie on both sides of the gaps in the table: 96 and 98 have a text and 97 does not, and
// 503 and 3008 are each followed by a code without one. Zero and negative codes must get UNKNOWN
// as well.
void TestDownloaderStore::errorTable_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << 0 << "UNKNOWN";
    QTest::newRow("-7") << -7 << "UNKNOWN";
    QTest::newRow("1") << 1 << "UNSUPPORTED PROTOCOL";
    QTest::newRow("92") << 92 << "HTTP2 STREAM ERROY";
    QTest::newRow("96") << 96 << "QUIC CONNECT ERROR";
    QTest::newRow("97") << 97 << "UNKNOWN";
    QTest::newRow("98") << 98 << "OPEN FILE ERROR";
    QTest::newRow("200") << 200 << "UNKNOWN";
    QTest::newRow("404") << 404 << "HTTP FILE NOT FOUND";
    QTest::newRow("407") << 407 << "HTTP PROXY AUTHENTICATION REQUIRED";
    QTest::newRow("503") << 503 << "HTTP CANNOT GET SERVICE";
    QTest::newRow("504") << 504 << "UNKNOWN";
    QTest::newRow("3006") << 3006 << "INTENEL ERROR";
    QTest::newRow("3008") << 3008 << "PARSE URL ERROR";
    QTest::newRow("3009") << 3009 << "UNKNOWN";
}

void TestDownloaderStore::errorTable() {
    QFETCH(int, code);
    QFETCH(QString, message);
    QCOMPARE(getNetworkErrorCodeMessage(code), message);
}

void TestDownloaderStore::generalStoreUpgradesVersionOne() {
    const QString path = StoragePath::defaultDBPathName();
    QVERIFY(path.endsWith("/.10c5d0172/dd03a29b/257bd3/ef764b/.marlo.db"));
    // The upgrade runs when the store is opened for the first time in this process. If the file
    // were already there, the old version built below could not be tested.
    QVERIFY(!QFile::exists(path));
    {
        // SQLite creates the file but not the folders above it. They exist because the downloader
        // database lies in the same folder and was made by the first test.
        RawDb raw(path);
        raw.exec(Database::CREATE_CONFIG);
        raw.exec(Database::CREATE_CONVERT_HISTORY);
        raw.exec("INSERT INTO config(param,value) VALUES('dbversion','1')");
        raw.exec("INSERT INTO convert_history(date,src_path,dest_path) VALUES('d','s','" + path + "')");
    }
    // The first call to instance() opens the file just built and has to bring it to version 2.
    QCOMPARE(Database::instance()->getDbVersion(), 2);
    RawDb raw(path);
    // The old table must end up with all the columns that addConvertHistoryItem() fills in
    // generalStoreHistory().
    QCOMPARE(raw.columns("convert_history").join(","),
             QString("id,date,src_path,dest_path,convert_type,resolution,duration,thumbnail"));
    QCOMPARE(raw.config(), QStringList{"dbversion=2"});
}

void TestDownloaderStore::generalStoreSettings() {
    Config* c = Config::instance();
    c->setSettingStoragePath("/a");
    c->setSettingStoragePath("/b/o'neil");
    QCOMPARE(c->getSettingStoragePath(), QString("/b/o'neil"));
    c->setLastAddFileDir("/c");
    QCOMPARE(c->getLastAddFileDir(), QString("/c"));
    c->enableHardwareAcceleration(true);
    QVERIFY(c->isHardwareAccelerationEnabled());
    // The literal must match the stored key letter for letter, since a key with another spelling
    // would simply read as absent.
    QCOMPARE(Database::instance()->configValue("enalbe_hardware_acceleration"), QString("1"));
    // As in the downloader settings, text other than "1" reads as off.
    Database::instance()->upsertConfig("dont_show_delete_messagebox", "yes");
    QVERIFY(!c->isDontShowDeleleMessageBox());
    c->setDontShowDeleleMessageBox(true);
    QVERIFY(c->isDontShowDeleleMessageBox());
    RawDb raw(StoragePath::defaultDBPathName());
    // Two writes to the folder setting must leave one row, the second value in place of the first.
    QCOMPARE(raw.config().filter("settings_storage_path=").size(), 1);
}

void TestDownloaderStore::generalStoreHistory() {
    Database* db = Database::instance();
    // The version-1 row names the store itself, which exists: it stays.
    const QString kept = m_tmp.filePath("kept.mp4");
    const QString gone = m_tmp.filePath("gone.mp4");
    // The files are really made, because an entry whose result file is missing gets removed from
    // the history. Without them the counts below would not be reliable.
    for (const QString& p : {kept, gone}) {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QSignalSpy added(db, &Database::sConvertHistoryItemAdded);
    QSignalSpy deleted(db, &Database::sConvertHistoryItemDeleted);
    QPixmap thumb(16, 9);
    thumb.fill(Qt::red);
    Database::ConvertHistoryItem item;
    item.date = "2026-01-01";
    item.srcPath = "/src/a.mov";
    item.destPath = kept;
    item.convertType = Database::Trim;
    item.resolution = "1920x1080";
    // Five thousand million does not fit in 32 bits, so the duration has to be stored and read as
    // a 64-bit number.
    item.duration = 5000000000LL;
    item.thumbnail = thumb;
    db->addConvertHistoryItem(item);
    item.destPath = gone;
    item.thumbnail = QPixmap();
    db->addConvertHistoryItem(item);
    item.convertType = Database::Merge;
    item.destPath = kept;
    db->addConvertHistoryItem(item);
    QCOMPARE(added.count(), 3);

    QList<Database::ConvertHistoryItem> trims = db->getConvertHistoryItems(Database::Trim);
    QCOMPARE(trims.size(), 2);
    // The list is newest first, so trims[0] is the entry for the file "gone" without a picture,
    // and trims[1] the one for "kept" with its picture of 16 by 9.
    QVERIFY(trims[0].id > trims[1].id);
    QCOMPARE(trims[1].duration, 5000000000LL);
    QCOMPARE(trims[1].thumbnail.size(), QSize(16, 9));
    QVERIFY(trims[0].thumbnail.isNull());
    QCOMPARE(trims[1].convertType, Database::Trim);
    const int goneId = trims[0].id;

    QFile::remove(gone);
    // The test does not ask for the removal, it just deletes the file and waits. The macro keeps
    // the event loop running for up to three seconds, so the signal can be delivered.
    QTRY_VERIFY_WITH_TIMEOUT(deleted.count() >= 1, 3000);
    QCOMPARE(deleted.first().first().toInt(), goneId);
    QCOMPARE(db->getConvertHistoryItems(Database::Trim).size(), 1);

    deleted.clear();
    // No entry has this id, and the signal is sent all the same. A receiver must cope with ids it
    // does not know.
    db->deleteConvertHistoryItem(424242);
    QCOMPARE(deleted.count(), 1);
    // Clearing goes by kind and has a signal of its own, so a view can empty itself in one step.
    QSignalSpy cleared(db, &Database::sConvertHistoryItemCleared);
    db->clearConvertHistoryItems(Database::Merge);
    QCOMPARE(cleared.count(), 1);
    QVERIFY(db->getConvertHistoryItems(Database::Merge).isEmpty());
}

void TestDownloaderStore::generalStorageFolder() {
    Config* c = Config::instance();
    const QString folder = home() + "/general/";
    QDir().mkpath(folder);
    c->setSettingStoragePath(folder);
    QCOMPARE(StoragePath::storagePath(), folder);
    // This path does not exist and has no slash at the end. The answer is the part up to the last
    // slash, unlike DownloaderStoragePath, which makes the folder and adds a slash.
    c->setSettingStoragePath(home() + "/general/file-like");
    QCOMPARE(StoragePath::storagePath(), folder);

    c->setSettingStoragePath("");
    QSignalSpy changed(StoragePath::instance(), &StoragePath::sStoragePathChanged);
    const QString fallback = StoragePath::defaultStoragePath();
    QCOMPARE(fallback, QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + "/" +
                           QCoreApplication::applicationName() + "/");
    // The fallback folder is made beforehand, so the calls below find a usable place.
    QDir().mkpath(fallback);
    QCOMPARE(StoragePath::storagePath(), fallback);
    // The first call replaces the empty setting and announces it. The second finds a usable folder
    // and stays silent, so repeated reads do not flood the receivers.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(StoragePath::storagePath(), fallback);
    QCOMPARE(changed.count(), 1);

    // A folder below a plain file cannot exist, so this ends at the fallback too. The file comes
    // from folderThatCannotBeMadeIsStillStored().
    c->setSettingStoragePath(home() + "/plain-file/sub/");
    QCOMPARE(StoragePath::storagePath(), fallback);

    const QString snap = StoragePath::urlSnapshotPath("https://a.example/");
    QCOMPARE(snap, StoragePath::urlSnapshotPath("https://a.example/"));
    QVERIFY(QRegularExpression("/[0-9a-f]{32}\\.png$").match(snap).hasMatch());
    QCOMPARE(StoragePath::defaultMarloPath(), StoragePath::defaultAppDataPath() + ".marlo/");
    QVERIFY(QFileInfo(StoragePath::defaultMarloPath()).isDir());
}

void TestDownloaderStore::languageFile() {
    QDir().mkpath(StoragePath::defaultStoragePath());
    const QString file = StoragePath::defaultStoragePath() + ".lan";
    QCOMPARE(StoragePath::lan("en"), QString("en"));
    // English is kept as an empty file, so a size of 0 is the right result here.
    QCOMPARE(QFileInfo(file).size(), 0);
    QCOMPARE(StoragePath::lan("de"), QString("de"));
    // An empty argument asks for the stored language and does not change it, so the "de" from the
    // line before comes back.
    QCOMPARE(StoragePath::lan(""), QString("de"));
    // The file is closed and flushed when f goes out of scope at the end of the lambda, so the
    // bytes are on disk before getLang() reads them.
    auto write = [&](const QByteArray& bytes) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    write("Italian\r\n");
    QCOMPARE(StoragePath::getLang(), QString("it"));
    // The name is turned into its code when the line ends in CR LF. With LF alone the text comes
    // back as it was read, line end included.
    write("Italian\n");
    QCOMPARE(StoragePath::getLang(), QString("Italian\n"));
    // English gives an empty text and not "en". A missing file, checked last, gives the same
    // answer, so a caller cannot tell the two apart.
    write("English\r\n");
    QCOMPARE(StoragePath::getLang(), QString());
    QFile::remove(file);
    QCOMPARE(StoragePath::getLang(), QString());
}

REKORA_TEST_MAIN(TestDownloaderStore)
#include "test_downloader_store.moc"
