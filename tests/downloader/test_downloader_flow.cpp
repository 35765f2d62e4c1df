// How a download goes from an address to a finished file in the library: the
// library manager driven by the stand-in engine's scripted parse replies and a
// real file served on 127.0.0.1, archived into the storage folder and probed
// with ffprobe; path confinement, removal, the source link, and the section's
// own utilities.

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "converter.h"
#include "downloaderdatabase.h"
#include "downloaderdatamanage.h"
#include "downloadersetting.h"
#include "downloaderstoragepath.h"
#include "marlo_text_utils.h"
#include "marlomobileutil.h"
#include "mmu_engine.h"
#include "testkit/clipmaker.h"
#include "testkit/httpserver.h"
#include "testkit/sandbox.h"

// Catches what the program hands to the desktop's URL handler.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were opened. The test compares the whole list, so an extra or
    // repeated opening fails it just as a missing one does.
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with this name and a QUrl argument, because QDesktopServices calls a
    // handler by the method name it was registered with.
    void open(const QUrl& url) { opened << url; }
};

// Qt Test runs the private slots in the order they are declared, and these tests share one
// manager, one database and one storage folder. The order therefore matters: the first test
// expects its file name to be free, and deletedFinishedFileLeavesTheLibrary() needs finished
// records left by the tests before it.
class TestDownloaderFlow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void addressToArchivedFile();
    void newRecordFromReplyAndRefusedPaths();
    void parseFailuresMarkTheRecord();
    void failedMoveKeepsFileAndRecord();
    void removalStaysInsideTheFolders();
    void removalSparesTheRestOfTheStorageFolder();
    void oddTitlesAreFiledWhole_data();
    void oddTitlesAreFiledWhole();
    void earlierDownloadsAfterTheRecordFolderChanges();
    void sourceLinkOnlyForWebAddresses();
    void reparseOnceOn403();
    void pauseAndResumeThroughTheManager();
    void deletedFinishedFileLeavesTheLibrary();

    void timeTexts();
    void freeFileNames();
    void usageEventNames_data();
    void usageEventNames();
    void roundedPictureAndFolders();

private:
    void serveFixture(const QJsonObject& parse);
    // Returns the manager's own object, so a test can watch its state change while the download
    // runs.
    LibraryItemPtr startVideo(const QString& address);
    // Lies apart from the storage folder, so the tests also use it as a place that the downloader
    // must neither write to nor delete from.
    QTemporaryDir m_tmp;
    QString m_clip;
    // The served content, held in memory so that each archived file can be compared with it byte
    // for byte.
    QByteArray m_clipBytes;
    testkit::LoopbackHttpServer* m_server = nullptr;
    DownloaderDataManage* m_manage = nullptr;
    QString m_storage;
};

void TestDownloaderFlow::initTestCase() {
    QVERIFY(m_tmp.isValid());
    // The sandboxed folder is set before the manager is first asked for, so that nothing the
    // manager does on creation sees another storage folder.
    m_storage = testkit::sandboxHome() + "/Records";
    DownloaderStoragePath::Instance();
    DownloaderStoragePath::setStoragePath(m_storage);
    new Marlomobileutil();
    DownloaderSetting::Instance();
    m_manage = DownloaderDataManage::instance();
    m_manage->stopCleanDeletedFilesTimer();  // the tests run it when they mean to

    m_clip = m_tmp.filePath("clip.mp4");
    testkit::ClipSpec clip_spec;
    // The length is checked later as a probed duration of "00:03", so changing it here means
    // changing that expectation too.
    clip_spec.seconds = 3;
    QVERIFY(testkit::makeClip(m_clip, clip_spec));
    QFile f(m_clip);
    QVERIFY(f.open(QIODevice::ReadOnly));
    m_clipBytes = f.readAll();
    m_server = new testkit::LoopbackHttpServer;
    testkit::LoopbackHttpServer::Response r;
    r.body = m_clipBytes;
    // Lets the server answer requests for a part of the file, which a download that resumes midway
    // depends on.
    r.honourRange = true;
    m_server->route("/clip.mp4", r);
}

// Runs before each test function and each data row. Clearing the call log and the rate here keeps
// a throttled test that stopped early from slowing down the next one.
void TestDownloaderFlow::init() {
    mmu_test_clear_calls();
    mmu_test_set_rate(0);
}

void TestDownloaderFlow::serveFixture(const QJsonObject& parse) {
    // One file per test function. The rows of a data-driven test share the name, and Truncate lets
    // each row replace the reply of the row before.
    const QString path = m_tmp.filePath(QString("fixture-%1.json").arg(QTest::currentTestFunction()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(QJsonObject{{"parse", parse}}).toJson());
    // Closed before the engine is given the path, so that the buffered text is on disk when it is
    // read.
    f.close();
    // The encoded path is a temporary, so the pointer is valid only for the duration of this call.
    mmu_test_set_fixture(QFile::encodeName(path).constData());
}

namespace {
QJsonObject videoReply(const QString& link, const QString& name, const QString& param = "%FILEID%") {
    // Some values disagree with the real clip on purpose of the checks: "3:00" against three
    // seconds, and a total size of 0. A finished record showing "00:03" and the true size must
    // have taken them from the file. The address to fetch is the link under "video"; "downloadUrl"
    // holds the page address and must not end up as the record's download address.
    return QJsonObject{{"status", 200},
                       {"reply", QJsonObject{{"param", param},
                                             {"saveLocation", "%SAVEPATH%"},
                                             {"ext", "mp4"},
                                             {"name", name},
                                             {"thumbnail", "http://127.0.0.1:9/t.jpg"},
                                             {"duration", "3:00"},
                                             {"totalSize", 0},
                                             {"downloadUrl", "https://site.example/watch?v=1"},
                                             {"downloadInfo", QJsonObject{{"bit", "2"},
                                                                          {"video", QJsonObject{{"link", link},
                                                                                                {"quality", 240}}}}}}}};
}
}  // namespace

// What the start helper does for one address: a record, then its parse.
LibraryItemPtr TestDownloaderFlow::startVideo(const QString& address) {
    // The title starts out as the address and the quality as 1080. Both are placeholders that the
    // reply and the finished file replace, for example with "My: clip?" and 240.
    LibraryItem record;
    record.title = address;
    record.source_url = address;
    record.filetype = LibraryItem::Video;
    record.format = "mp4";
    record.quality = 1080;
    // A fresh UUID for each start, so two downloads of the same address never write into the same
    // partial file.
    record.downloading_path = DownloaderStoragePath::storagePath() + "download/video/" +
                              QUuid::createUuid().toString() + ".mp4";
    // The insert has to come first: it gives the record its fileId, which the parse reply later
    // carries back to find the record.
    LibraryItemPtr item = m_manage->insertLibrary(record);
    m_manage->download(item);
    return item;
}

void TestDownloaderFlow::addressToArchivedFile() {
    const QString address = "https://site.example/watch?v=1";
    // The title holds a colon and a question mark, which the file name may not keep but the
    // library title must.
    serveFixture({{address, videoReply(m_server->url("/clip.mp4").toString(), "My: clip?")}});
    QSignalSpy inserted(m_manage, &DownloaderDataManage::sInsertLibraryItem);
    QSignalSpy archived(m_manage, &DownloaderDataManage::sArchivesLibraryItem);
    QSignalSpy complete(m_manage, &DownloaderDataManage::sDownloadComplete);
    // Started after the spies are in place, since a signal sent before a spy exists is not
    // counted.
    LibraryItemPtr item = startVideo(address);
    QVERIFY(item->fileId > 0);
    // Read before the test returns to the event loop: the record is waiting and its parse is still
    // outstanding.
    QCOMPARE(item->getProgressState(), TavloDownloader::Waiting);
    QVERIFY(item->isParseValid());
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, 15000);
    QCOMPARE(complete.count(), 1);
    QVERIFY(inserted.count() >= 2);  // inserted, then its engine download started

    // The colon and the question mark each become a space. "My: clip?" gives "My", two spaces,
    // "clip" and one more space before the extension.
    const QString expected = QDir::cleanPath(m_storage + "/download/video/My  clip .mp4");
    QCOMPARE(item->downloaded_path, expected);
    QFile f(expected);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == m_clipBytes);
    QVERIFY(!QFile::exists(item->downloading_path));
    // A finished record has download_state 1 and goes back to Idle. The state says where the
    // record belongs, the progress only what is happening to it now.
    QCOMPARE(item->download_state, 1);
    QCOMPARE(item->getProgressState(), TavloDownloader::Idle);
    // The reply gave a size of 0, so this value can only come from the finished file.
    QCOMPARE(item->filesize, qint64(m_clipBytes.size()));
    QCOMPARE(item->quality, 240);         // probed height
    QCOMPARE(item->duration, QString("00:03"));
    QVERIFY(m_manage->getLibraryItemPtr(item->fileId, true).isNull());  // no longer in memory

    // Read back from the table rather than from the object in memory, to show that the results
    // were stored and would survive a restart.
    const LibraryItemPtr row = DownloaderDatabase::Instance()->libraryGetByFileId(item->fileId);
    QCOMPARE(row->download_state, 1);
    QCOMPARE(row->downloaded_path, expected);
    QCOMPARE(row->title, QString("My: clip?"));
    // The stored address is the media link of the reply, not its "downloadUrl" page address.
    QCOMPARE(row->download_url, m_server->url("/clip.mp4").toString());
    QCOMPARE(row->snapshot, QString("http://127.0.0.1:9/t.jpg"));
    // No reply field holds this. It is the host of the source address with /favicon.ico behind it.
    QCOMPARE(row->favicon, QString("https://site.example/favicon.ico"));

    // The same title again gets a free name beside the first.
    QSignalSpy again(m_manage, &DownloaderDataManage::sArchivesLibraryItem);
    // Goes through the whole flow again with a new spy, whose count starts at zero. The first file
    // is still in the folder, so the number is added before the extension.
    LibraryItemPtr second = startVideo(address);
    QTRY_COMPARE_WITH_TIMEOUT(again.count(), 1, 15000);
    QCOMPARE(second->downloaded_path, QDir::cleanPath(m_storage + "/download/video/My  clip (1).mp4"));
}

void TestDownloaderFlow::newRecordFromReplyAndRefusedPaths() {
    // A reply for no record (param 0) makes one; a save location outside the
    // section's folders is not taken.
    const QString address = "https://site.example/new";
    QJsonObject reply = videoReply(m_server->url("/clip.mp4").toString(), "fresh", "0");
    QJsonObject body = reply["reply"].toObject();
    body["saveLocation"] = m_tmp.filePath("outside.mp4");
    reply["reply"] = body;
    serveFixture({{address, reply}});
    QSignalSpy archived(m_manage, &DownloaderDataManage::sArchivesLibraryItem);
    // Has to come before the call that logs the warning. It also works as a check: Qt Test fails a
    // test whose expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused a save location outside"));
    // Asks the engine directly, without inserting a record first, so the reply with param "0"
    // reaches a manager that has nothing to match it with.
    Marlomobileutil::Instance()->ParseUrl(2, address, 720, "", "", "", false, "0");
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, 15000);
    // The test holds no pointer to a record the manager made by itself, so it takes it from the
    // signal's argument.
    const LibraryItemPtr item = archived[0][0].value<LibraryItemPtr>();
    // A refused location does not stop the download; the record gets a path in the default
    // downloading folder instead.
    QVERIFY(item->downloading_path.startsWith(DownloaderStoragePath::defaultDownloadingPath()));
    QVERIFY(!QFile::exists(m_tmp.filePath("outside.mp4")));
    QCOMPARE(item->title, QString("fresh"));

    // "../" in the extension, or a traversing save location: refused.
    body["saveLocation"] = DownloaderStoragePath::defaultDownloadingPath() + "../../../../escape.mp4";
    // The save location now begins with the permitted folder and leaves it through "..", so
    // comparing only the start of the text would let it through. The first call carries a bad
    // extension as well; the second repeats the location with a good one.
    body["ext"] = "../mp4";
    body["param"] = "0";
    QSignalSpy inserted(m_manage, &DownloaderDataManage::sInsertLibraryItem);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused the extension"));
    m_manage->download(body);
    body["ext"] = "mp4";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused a save location outside"));
    m_manage->download(body);
    // The last inserted record comes from the refused location, and its path must lie in the
    // default folder.
    QTRY_VERIFY(inserted.count() >= 1);
    QVERIFY(inserted.last()[0].value<LibraryItemPtr>()->downloading_path.startsWith(
        DownloaderStoragePath::defaultDownloadingPath()));
}

void TestDownloaderFlow::parseFailuresMarkTheRecord() {
    // Not in the fixture: the stand-in answers 3008 with the fileId.
    QSignalSpy updated(m_manage, &DownloaderDataManage::sUpdateLibraryItem);
    // This test sets no fixture of its own, so the one from the test before may still be in force.
    // The address must not appear in that one either.
    LibraryItemPtr item = startVideo("https://site.example/unknown");
    QTRY_COMPARE(item->getProgressState(), TavloDownloader::Failed);
    QCOMPARE(item->getHttpCode(), 3008);
    // The failed parse is no longer outstanding, and the error text below is built from the code
    // kept in the record.
    QVERIFY(!item->isParseValid());
    QCOMPARE(item->getDownloadErrorString(), QString("Error Code(3008): PARSE URL ERROR"));

    // An error reply with a login address keeps it.
    LibraryItemPtr login = startVideo("https://login.example/v");
    m_manage->download(QJsonObject{{"param", QString::number(login->fileId)},
                                   {"ext", ""},
                                   {"downloadInfo", QJsonObject{{"code", QJsonObject{{"error", "10003"},
                                                                                     {"redirect_url", "https://login.example/in"}}}}}});
    // The status argument is 200 and the record still fails, so the code inside downloadInfo
    // decides. It arrives as the text "10003" and is kept as a number, and the param value is what
    // leads the reply to this record.
    m_manage->onMarloDllParseResultCallback(-5, 200, QJsonDocument(QJsonObject{
        {"param", QString::number(login->fileId)}, {"ext", ""},
        {"downloadInfo", QJsonObject{{"code", QJsonObject{{"error", "10003"}, {"redirect_url", "https://login.example/in"}}}}}}).toJson());
    // Checked straight after the call, without a wait, so that a reply still queued for this
    // address cannot replace the code first.
    QCOMPARE(login->getProgressState(), TavloDownloader::Failed);
    QCOMPARE(login->getHttpCode(), 10003);
    QCOMPARE(login->redirect_url, QString("https://login.example/in"));
}

void TestDownloaderFlow::failedMoveKeepsFileAndRecord() {
    const QString address = "https://site.example/blocked";
    QJsonObject reply = videoReply(m_server->url("/clip.mp4").toString(), "blocked", "0");
    QJsonObject body = reply["reply"].toObject();
    body.remove("saveLocation");  // into the hidden downloading folder
    reply["reply"] = body;
    serveFixture({{address, reply}});
    // The video folder is a plain file now: the move cannot happen.
    const QString video = m_storage + "/download/video";
    // This also deletes the files archived by the earlier tests, while their records stay in the
    // table. deletedFinishedFileLeavesTheLibrary() allows for that by counting the missing files
    // instead of expecting one.
    QVERIFY(QDir(video).removeRecursively());
    QFile blocker(video);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSignalSpy inserted(m_manage, &DownloaderDataManage::sInsertLibraryItem);
    QSignalSpy archived(m_manage, &DownloaderDataManage::sArchivesLibraryItem);
    Marlomobileutil::Instance()->ParseUrl(2, address, 720, "", "", "", false, "0");
    QTRY_VERIFY_WITH_TIMEOUT(inserted.count() >= 1, 10000);
    const LibraryItemPtr item = inserted[0][0].value<LibraryItemPtr>();
    // The transfer itself succeeds and the failure comes from the move after it, so the wait
    // allows for the whole download.
    QTRY_COMPARE_WITH_TIMEOUT(item->getProgressState(), TavloDownloader::Failed, 15000);
    QCOMPARE(archived.count(), 0);
    QCOMPARE(item->download_state, 0);
    // This code is what tells a failed move from other failures here;
    // earlierDownloadsAfterTheRecordFolderChanges() checks that it does not appear when the folder
    // has changed.
    QCOMPARE(item->getHttpCode(), 23);
    // The complete download must still be at its temporary path. Were it removed after a failed
    // move, the user would lose a file that had fully arrived.
    QFile kept(item->downloading_path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll() == m_clipBytes);
    QCOMPARE(DownloaderDatabase::Instance()->libraryGetByFileId(item->fileId)->download_state, 0);
    // Unlike an archived record, a failed one stays in memory, and its row stays unfinished.
    QVERIFY(m_manage->getLibraryItemPtr(item->fileId, true));
    // Puts the folder back, since the tests that follow archive into it.
    QFile::remove(video);
    QDir().mkpath(video);
}

void TestDownloaderFlow::removalStaysInsideTheFolders() {
    DownloaderDatabase* db = DownloaderDatabase::Instance();
    const QString outside = m_tmp.filePath("precious.mp4");
    QFile f(outside);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // The text begins with the downloading folder, but its ".." parts climb out of it. The file is
    // created at the cleaned path, which is where the system would end up.
    const QString traversing = DownloaderStoragePath::defaultDownloadingPath() + "../../../../../precious-too.mp4";
    QFile g(QDir::cleanPath(traversing));
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.close();
    const QString inside = DownloaderStoragePath::defaultDownloadingPath() + "partial.mp4";
    QFile h(inside);
    QVERIFY(h.open(QIODevice::WriteOnly));
    h.close();
    // Attached below to the one record whose file may be deleted, to show that a subtitle goes
    // together with its video.
    const QString subtitle = DownloaderStoragePath::defaultDownloadingPath() + "partial.vtt";
    QFile s(subtitle);
    QVERIFY(s.open(QIODevice::WriteOnly));
    s.close();

    // A folder beside the download folder whose name starts the same is outside.
    const QString sibling = DownloaderStoragePath::storagePath() + "download2/precious-three.mp4";
    QVERIFY(QDir().mkpath(QFileInfo(sibling).path()));
    QFile t(sibling);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.close();

    // A state of 0 puts the path in downloading_path and 1 puts it in downloaded_path, so the
    // folder check is tried on both fields.
    struct Case {
        QString path;
        int state;
        bool kept;
    } cases[] = {{outside, 0, true}, {traversing, 1, true}, {sibling, 1, true}, {inside, 0, false}};
    for (const Case& c : cases) {
        LibraryItem record;
        record.filetype = LibraryItem::Video;
        record.download_state = c.state;
        (c.state ? record.downloaded_path : record.downloading_path) = c.path;
        const int id = db->libraryInsert(record);
        if (c.state)
            db->libraryUpdate(record, LibraryItem::DownloadedPath);
        // The row is read back so that the update goes through an object that belongs to it. For a
        // record with state 0 this writes an empty finished path.
        LibraryItemPtr row = db->libraryGetByFileId(id);
        row->downloaded_path = record.downloaded_path;
        db->libraryUpdate(*row, LibraryItem::DownloadedPath);
        if (c.path == inside)
            db->insertDownloadedSubtitles(id, subtitle);
        // Created anew in each round, so the count of 1 below belongs to this record alone.
        QSignalSpy removed(m_manage, &DownloaderDataManage::sRemoveLibraryItem);
        if (c.kept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing to delete a file outside"));
        m_manage->removeLibrary(id, true);
        // The record leaves the library whether or not its file may be deleted. A refusal protects
        // the file and does not keep the row.
        QCOMPARE(removed.count(), 1);
        QVERIFY(db->libraryGetByFileId(id).isNull());
        QCOMPARE(QFile::exists(QDir::cleanPath(c.path)), c.kept);
    }
    QVERIFY(!QFile::exists(subtitle));
}

// A record of this storage folder whose path leads out of its download
// folders, by its own name, by "..", or through a link, leaves the file where
// it leads alone; what lies in the download folders goes.
void TestDownloaderFlow::removalSparesTheRestOfTheStorageFolder() {
    DownloaderDatabase* db = DownloaderDatabase::Instance();
    const QString video = m_storage + "/download/video";
    const QString away = m_tmp.filePath("away");
    QVERIFY(QDir().mkpath(m_storage + "/private"));
    QVERIFY(QDir().mkpath(away));
    // QFile::link() takes the existing target first and the name of the new link second.
    QVERIFY(QFile::link(m_storage + "/private", video + "/linked"));
    QVERIFY(QFile::link(away, video + "/away"));
    // The target does not exist yet. A symbolic link may point at nothing, and the loop creates
    // the file when its case comes up.
    QVERIFY(QFile::link(m_storage + "/pointed at.mp4", video + "/pointer.mp4"));
    // Returns whether the file was really written, so the caller can verify it. A silent failure
    // would make a "deleted" file out of one that never existed.
    auto touch = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("user's own") > 0;
    };
    // The recorded path and the file it reaches are kept apart because links and ".." make them
    // differ. "linked/../back.mp4" reads like a file in the video folder, but the system follows
    // the link into "private" first and goes up from there, which ends in the storage folder.
    struct Case {
        QString recorded;  // the record's path
        QString file;      // the file it leads to
        bool kept;
    } cases[] = {
        {m_storage + "/my recording.mp4", m_storage + "/my recording.mp4", true},
        {m_storage + "/download/../beside.mp4", m_storage + "/beside.mp4", true},
        {video + "/linked/secret.mp4", m_storage + "/private/secret.mp4", true},
        {video + "/away/far.mp4", away + "/far.mp4", true},
        // Through the link first, then up: the system reaches the storage folder itself.
        {video + "/linked/../back.mp4", m_storage + "/back.mp4", true},
        // A link in the download folder goes, what it points at stays.
        {video + "/pointer.mp4", m_storage + "/pointed at.mp4", true},
        {video + "/ours.mp4", video + "/ours.mp4", false},
    };
    QVERIFY(touch(video + "/back.mp4"));  // where ".." would lead without the link
    for (const Case& c : cases) {
        QVERIFY(touch(c.file));
        LibraryItem record;
        record.filetype = LibraryItem::Video;
        record.download_state = 1;
        // The id has to be in the record before libraryUpdate(), which writes the paths to the row
        // just inserted.
        record.fileId = db->libraryInsert(record);
        record.downloaded_path = c.recorded;
        // The record names this storage folder as its own, so a refusal below comes from the path
        // leaving the download folders and not from a foreign storage folder.
        record.storage_path = m_storage;
        db->libraryUpdate(record, LibraryItem::DownloadedPath | LibraryItem::StoragePath);
        // The pointer case logs no refusal, because the link itself lies in the download folder
        // and is deleted. Its target stays, which is why it still counts as kept.
        if (c.kept && c.recorded != video + "/pointer.mp4")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing to delete a file outside"));
        m_manage->removeLibrary(record.fileId, true);
        QVERIFY(db->libraryGetByFileId(record.fileId).isNull());
        // The message names the recorded path, since a failure inside the loop would otherwise not
        // show which case it was.
        QVERIFY2(QFile::exists(c.file) == c.kept, qPrintable(c.recorded));
    }
    // isSymLink() asks about the link itself, while a plain existence check would follow it to its
    // target.
    QVERIFY(!QFileInfo(video + "/pointer.mp4").isSymLink());
    // Had the path been shortened as text before the link was followed, this is the file that
    // would have been deleted.
    QVERIFY(QFile::exists(video + "/back.mp4"));
    // Removing a link leaves its target alone. The links have to go so that later tests do not
    // find them in the shared video folder.
    for (const char* link : {"/linked", "/away"})
        QVERIFY(QFile::remove(video + link));
    QVERIFY(QFile::remove(video + "/back.mp4"));
}

// Titles whose names are too long for the file system in bytes, or carry a
// NUL, are filed under a name cut between whole characters, and a second
// download of the same title beside the first: the real rename on this disk.
void TestDownloaderFlow::oddTitlesAreFiledWhole_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString cjk = QString::fromUtf8("\u4e2d");
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const QString marked = QString::fromUtf8("\u4e2d\u0301\u0302");
    // A CJK character takes 3 bytes in UTF-8. 83 of them and ".mp4" make 249 + 4 = 253 bytes, and
    // one more would make 256, over the limit of 255. With "(1)" added, 82 make 246 + 7 = 253.
    QTest::newRow("100 CJK") << cjk.repeated(100) << cjk.repeated(83) + ".mp4" << cjk.repeated(82) + "(1).mp4";
    // The name keeps its first 128 units (64 emoji), then whole emoji to 255 bytes.
    QTest::newRow("70 emoji") << smile.repeated(70) << smile.repeated(62) + ".mp4" << smile.repeated(62) + "(1).mp4";
    // Each group is a 3-byte character with two 2-byte marks, 7 bytes in all. 35 groups and ".mp4"
    // make 249 bytes and 36 would make 256, so a whole group is dropped rather than its marks.
    // With "(1)" 35 groups still fit, at 252.
    QTest::newRow("combining marks") << marked.repeated(42) << marked.repeated(35) + ".mp4"
                                     << marked.repeated(35) + "(1).mp4";
    // The explicit length of 5 keeps the NUL and what follows it in the title; without it the
    // string would end after "ab".
    QTest::newRow("nul") << QString::fromLatin1("ab\0cd", 5) << "abcd.mp4" << "abcd(1).mp4";
    // What follows the first dot is too long by itself: the name is cut before its extension.
    QTest::newRow("dot in the title") << "v1. " + cjk.repeated(100) << "v1. " + cjk.repeated(82) + ".mp4"
                                      << "v1. " + cjk.repeated(81) + "(1).mp4";
}

void TestDownloaderFlow::oddTitlesAreFiledWhole() {
    QFETCH(QString, title);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // The row's tag gives each row an address of its own: "100 CJK" becomes "100-CJK".
    const QString address = "https://site.example/odd/" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    serveFixture({{address, videoReply(m_server->url("/clip.mp4").toString(), title)}});
    const QString video = m_storage + "/download/video";
    // Files from earlier tests are already in the folder, so only the difference from this list is
    // judged at the end.
    const QStringList before = QDir(video).entryList(QDir::Files);
    QSignalSpy archived(m_manage, &DownloaderDataManage::sArchivesLibraryItem);
    for (const QString& expected : {first, second}) {
        LibraryItemPtr item = startVideo(address);
        // A failure ends the wait too, so the next check can report the error text at once instead
        // of running into the timeout. The spy covers both rounds, hence the count of 1 and then
        // 2.
        QTRY_VERIFY_WITH_TIMEOUT(archived.count() == (expected == first ? 1 : 2) ||
                                     item->getProgressState() == TavloDownloader::Failed,
                                 15000);
        QVERIFY2(item->getProgressState() != TavloDownloader::Failed, qPrintable(item->getDownloadErrorString()));
        QCOMPARE(QFileInfo(item->downloaded_path).fileName(), expected);
        QCOMPARE(item->downloaded_path, video + "/" + expected);
        // The limit is measured on the encoded name, because the file system counts bytes and not
        // characters.
        QVERIFY(QFile::encodeName(expected).size() <= kFileNameMaxBytes);
        QFile f(item->downloaded_path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == m_clipBytes);
        QVERIFY(!QFile::exists(item->downloading_path));
        QCOMPARE(DownloaderDatabase::Instance()->libraryGetByFileId(item->fileId)->downloaded_path,
                 item->downloaded_path);
    }
    // Nothing else was left in the folder (a NUL cut "ab" off the name the system saw).
    QStringList added = QDir(video).entryList(QDir::Files);
    for (const QString& name : before)
        added.removeOne(name);
    // Both lists are sorted so that the order in which the folder is listed does not matter.
    added.sort();
    QStringList expected{first, second};
    expected.sort();
    QCOMPARE(added, expected);
}

// The user picks another record folder while one download is unfinished
// (written into the old folder's download tree) and one is finished there:
// after a restart the unfinished one resumes and is filed under the new folder,
// and the finished one can still be deleted with its file.
void TestDownloaderFlow::earlierDownloadsAfterTheRecordFolderChanges() {
    const QString address = "https://site.example/before-the-move";
    serveFixture({{address, videoReply(m_server->url("/clip.mp4").toString(), "before the move")},
                  {address + "2", videoReply(m_server->url("/clip.mp4").toString(), "finished before")}});
    QSignalSpy archived(m_manage, &DownloaderDataManage::sArchivesLibraryItem);
    LibraryItemPtr finished = startVideo(address + "2");
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, 15000);
    QVERIFY(finished->downloaded_path.startsWith(m_storage + "/download/video/"));

    // Slow enough to catch the download midway, before the folder changes.
    mmu_test_set_rate(16 * 1024);
    LibraryItemPtr running = startVideo(address);
    QVERIFY(running->downloading_path.startsWith(m_storage + "/download/video/"));
    QTRY_COMPARE_WITH_TIMEOUT(running->getProgressState(), TavloDownloader::Downloading, 10000);
    // The program ends: the engine download goes, the row stays unfinished.
    Marlomobileutil::Instance()->CancelDownoad(running->getCallbackId());
    // The limit is lifted only after the cancel, otherwise the download could finish under the old
    // folder.
    mmu_test_set_rate(0);

    const QString other = testkit::sandboxHome() + "/Other records";
    DownloaderStoragePath::setStoragePath(other);
    // A new object read from the table, as after a restart, instead of the one still held in
    // "running". A callback id below zero means that no engine download belongs to it.
    LibraryItemPtr again = DownloaderDatabase::Instance()->libraryGetByFileId(running->fileId);
    QVERIFY(again && again->getCallbackId() < 0);
    // The row already exists, so the object is handed to the manager this way and not through
    // insertLibrary(), which would add a second row.
    m_manage->saveDownloadingLibraryItem(again);
    m_manage->download(again);
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 2, 15000);
    QVERIFY2(again->getHttpCode() != 23, qPrintable(again->getDownloadErrorString()));
    // The partial file was written below the old folder, but the finished one is filed under the
    // folder that is set when it completes.
    QCOMPARE(again->downloaded_path, QDir::cleanPath(other + "/download/video/before the move.mp4"));
    QFile f(again->downloaded_path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == m_clipBytes);

    QVERIFY(QFile::exists(finished->downloaded_path));
    // The storage folder in use is already the new one here, so the deletion has to accept a file
    // below the folder that was set when it was downloaded.
    m_manage->removeLibrary(finished->fileId, true);
    QVERIFY(!QFile::exists(finished->downloaded_path));
    // And what the new folder holds is deleted as well.
    m_manage->removeLibrary(again->fileId, true);
    QVERIFY(!QFile::exists(again->downloaded_path));
    // The storage path is shared by the whole run, and the tests after this one expect the first
    // folder.
    DownloaderStoragePath::setStoragePath(m_storage);
}

void TestDownloaderFlow::sourceLinkOnlyForWebAddresses() {
    // A local object, so the handlers that point at it are unset again before the function ends.
    // "file" and "smb" are caught too, so a wrongly opened address shows up in the list and does
    // not reach the desktop.
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "file", "smb"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    DownloaderDatabase* db = DownloaderDatabase::Instance();
    auto rowWithSource = [&](const QString& source) {
        LibraryItem record;
        record.source_url = source;
        record.filetype = LibraryItem::Video;
        return db->libraryInsert(record);
    };
    // A stored source can carry download options behind the address, set off by a double quote.
    // What is opened or copied has to stop before the first quote.
    const int web = rowWithSource("https://site.example/watch?v=9\"quality*720p\"type*video\"subtitleLan*auto\"param*3");
    const int file = rowWithSource("file:///etc/passwd");
    const int smb = rowWithSource("smb://host/share");
    m_manage->viewSourceLink(web);
    // An expected message covers one occurrence, so each refused address needs its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not opening a source link"));
    m_manage->viewSourceLink(file);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not opening a source link"));
    m_manage->viewSourceLink(smb);
    m_manage->viewSourceLink(987654);  // no such row
    // One entry for four calls: neither the two refused schemes nor the unknown id opened
    // anything.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl("https://site.example/watch?v=9")});
    m_manage->copySourceLink(web);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("https://site.example/watch?v=9"));
    for (const char* scheme : {"http", "https", "file", "smb"})
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestDownloaderFlow::reparseOnceOn403() {
    // A record loaded from the table (an earlier run) may re-parse once.
    DownloaderDatabase* db = DownloaderDatabase::Instance();
    // The record already has a download address, so download() can start the engine download
    // without a parse, and the callback id is there as soon as it returns.
    LibraryItem record;
    record.source_url = "https://site.example/old";
    record.filetype = LibraryItem::Video;
    record.quality = 720;
    record.download_url = "http://127.0.0.1:9/x.mp4";
    record.downloading_path = DownloaderStoragePath::defaultDownloadingPath() + "old.mp4";
    const int fileId = db->libraryInsert(record);
    // Tests before this one can leave unfinished records too. The check below relies on the newest
    // coming first.
    LibraryItemPtr item = m_manage->allDownloadingLibrarys().first();
    QCOMPARE(item->fileId, fileId);
    QVERIFY(item->notAutoRetryParse());
    m_manage->saveDownloadingLibraryItem(item);
    m_manage->download(item);
    const int downloadId = item->getCallbackId();
    QVERIFY(downloadId > 0);
    // Cleared here so that the log holds just the calls that the 403 causes.
    mmu_test_clear_calls();
    // The 403 is handed straight to the manager's callback, so the test does not depend on a
    // server sending one.
    m_manage->onDownloadBegin(downloadId, 403, 0, false);
    QCOMPARE(item->getProgressState(), TavloDownloader::Reparsing);
    // The engine download is detached and a parse is outstanding in its place, which is the state
    // a record has before its first download.
    QCOMPARE(item->getCallbackId(), -1);
    QVERIFY(item->isParseValid());
    // With no buffer the call returns the length needed. One byte more leaves room for the
    // terminator when the second call fills the buffer.
    const int n = mmu_test_calls(nullptr, 0);
    QByteArray calls(n + 1, '\0');
    mmu_test_calls(calls.data(), calls.size());
    // The request is put together again from the record: quality 720 becomes "720p", and the
    // fileId as param brings the reply back to the same record.
    QVERIFY(calls.contains("requestFromRemoteWwebServer\thttps://site.example/old\"quality*720p\"type*video\"subtitleLan*auto\"param*" +
                           QByteArray::number(fileId)));
    // The second 403 marks it failed.
    item->setDownloadCallbackId(downloadId);
    // The first 403 took the id off the item, so both sides of the link are restored by hand.
    // Otherwise the second 403 would find no record.
    m_manage->saveParseItemInfo(downloadId, item);
    m_manage->onDownloadBegin(downloadId, 403, 0, false);
    QTRY_COMPARE(item->getProgressState(), TavloDownloader::Failed);
    QCOMPARE(item->getHttpCode(), 403);

    // A record inserted in this run fails at its first 403.
    LibraryItemPtr fresh = m_manage->insertLibrary(record);
    m_manage->download(fresh);
    m_manage->onDownloadBegin(fresh->getCallbackId(), 403, 0, false);
    QCOMPARE(fresh->getProgressState(), TavloDownloader::Failed);
    // Both records are removed so that their unfinished rows do not turn up in later tests.
    m_manage->removeLibrary(fileId, true);
    m_manage->removeLibrary(fresh->fileId, true);
}

void TestDownloaderFlow::pauseAndResumeThroughTheManager() {
    const QString address = "https://site.example/slow";
    serveFixture({{address, videoReply(m_server->url("/clip.mp4").toString(), "slow")}});
    mmu_test_set_rate(32 * 1024);
    QSignalSpy archived(m_manage, &DownloaderDataManage::sArchivesLibraryItem);
    LibraryItemPtr item = startVideo(address);
    QTRY_COMPARE_WITH_TIMEOUT(item->getProgressState(), TavloDownloader::Downloading, 10000);
    m_manage->downloadPause(item);
    QCOMPARE(item->getProgressState(), TavloDownloader::Paused);
    // Keeps the event loop running for a moment, so that a download which had not really stopped
    // would have a chance to go on.
    QTest::qWait(200);
    QCOMPARE(archived.count(), 0);
    // Pausing keeps the callback id, and the manager still finds the same object by it. That is
    // what lets download() continue the transfer instead of starting a new one.
    const LibraryItemPtr busy = m_manage->getLibraryItemPtrByCallbackId(item->getCallbackId());
    QCOMPARE(busy, item);
    mmu_test_set_rate(0);
    m_manage->download(item);  // resumes the engine download
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, 15000);
    QFile f(item->downloaded_path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Comparing all bytes shows that the part written before the pause and the part after it join
    // without a gap or an overlap.
    QVERIFY(f.readAll() == m_clipBytes);
    // A running record is left alone.
    LibraryItemPtr running = m_manage->insertLibrary(LibraryItem());
    // The state is set by hand, with no engine download behind it, so any call in the log would
    // come from download() itself.
    running->setProgressState(TavloDownloader::Downloading);
    mmu_test_clear_calls();
    m_manage->download(running);
    QCOMPARE(mmu_test_calls(nullptr, 0), 0);
}

void TestDownloaderFlow::deletedFinishedFileLeavesTheLibrary() {
    QSignalSpy removed(m_manage, &DownloaderDataManage::sRemoveLibraryItem);
    // Taken before the cleanup and used below as the measure of what should have gone.
    const QVector<LibraryItemPtr> finished = m_manage->allDownloadedLibrarys();
    QVERIFY(!finished.isEmpty());
    const LibraryItemPtr first = finished.first();
    QVERIFY(QFile::remove(first->downloaded_path));
    // Counts more than the file just deleted, since failedMoveKeepsFileAndRecord() cleared the
    // video folder under older records.
    int missing = 0;
    for (const LibraryItemPtr& item : finished)
        missing += item->fileExists() ? 0 : 1;
    // Called directly because the timer that would run it was stopped in initTestCase().
    m_manage->cleanAllDeletedFiles();
    QCOMPARE(removed.count(), missing);
    // Removals follow the order of the list, so the record whose file was deleted here is reported
    // first.
    QCOMPARE(removed[0][0].value<LibraryItemPtr>()->fileId, first->fileId);
    QCOMPARE(m_manage->allDownloadedLibrarys().size(), finished.size() - missing);
    for (const LibraryItemPtr& item : m_manage->allDownloadedLibrarys())
        QVERIFY(item->fileExists());
}

void TestDownloaderFlow::timeTexts() {
    QCOMPARE(converter::seconds_to_hhmmss(0), QString("00:00:00"));
    QCOMPARE(converter::seconds_to_hhmmss(3661), QString("01:01:01"));
    // 360000 / 3600 = 100: hours run on past two digits and do not wrap into days.
    QCOMPARE(converter::seconds_to_hhmmss(360000), QString("100:00:00"));
    QCOMPARE(converter::milliseconds_to_hhmmsszzz(61005), QString("00:01:01.005"));
    QCOMPARE(converter::hhmmss_to_seconds("90"), 90);
    QCOMPARE(converter::hhmmss_to_seconds("1:30"), 90);
    // 3600 + 2 * 60 + 3 = 3723. The .900 is cut off, not rounded up.
    QCOMPARE(converter::hhmmss_to_seconds("01:02:03.900"), 3723);
    QCOMPARE(converter::hhmmss_to_seconds("abc"), 0);
    // The digits after the point are a decimal fraction: ".5" is 500 milliseconds, not 5.
    QCOMPARE(converter::hhmmss_to_miniseconds("00:00:01.5"), 1500);
    QCOMPARE(converter::hhmmss_to_miniseconds("01:02:03.900"), 3723900);
}

void TestDownloaderFlow::freeFileNames() {
    const QString d = m_tmp.path();
    // These names are taken, so the expected results below follow from what exists in the folder.
    for (const char* name : {"a.mp4", "a(1).mp4", "a.tar.gz"}) {
        QFile f(d + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(converter::generate_not_duplication_filename(d + "/a.mp4"), d + "/a(2).mp4");
    // Nothing stands before the first dot, so "unknown" takes the place of the missing name.
    QCOMPARE(converter::generate_not_duplication_filename(d + "/.x.mp3"), d + "/unknown.x.mp3");
    // The number goes before the first dot, not the last, so that "tar.gz" stays together.
    QCOMPARE(converter::generate_not_duplication_filename(d + "/a.tar.gz"), d + "/a(1).tar.gz");
    QCOMPARE(converter::generate_not_duplication_filename(d + "/plain"), d + "/plain.");
}

void TestDownloaderFlow::usageEventNames_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("expected");
    // The converter runs while the table is built, so each row holds a result and its expectation,
    // and usageEventNames() only compares the two.
    QTest::newRow("import MKV") << converter::import_file_suffix_event("MKV") << "import_files_MKV";
    QTest::newRow("import other") << converter::import_file_suffix_event("flv") << "import_files_0_0";
    QTest::newRow("export m4a") << converter::export_file_suffix_event("m4a") << "export_files_M4A";
    QTest::newRow("export other") << converter::export_file_suffix_event("flv") << "";
    // 50 * 1048576 = 52428800: a file of exactly 50 MiB already belongs to the upper range. The
    // same holds for 500 MiB in the "huge" row.
    QTest::newRow("50 MiB") << converter::import_file_size_event(52428800) << "import_filesize_50M_100M";
    QTest::newRow("small") << converter::import_file_size_event(1) << "import_filesize_0M_50M";
    QTest::newRow("huge") << converter::import_file_size_event(524288000) << "import_filesize_500M";
    // The height counts as well as the width: 1920 is wide enough for more, but with 800 lines the
    // picture is counted as 1280x720, which fits inside it both ways.
    QTest::newRow("1920x800") << converter::resolution_event("p_", "fb", 1920, 800) << "p_1280_720";
    QTest::newRow("720x480") << converter::resolution_event("p_", "fb", 720, 480) << "p_960_640";
    QTest::newRow("639x480") << converter::resolution_event("p_", "fb", 639, 480) << "fb";
    QTest::newRow("4096x2160") << converter::resolution_event("p_", "fb", 4096, 2160) << "p_4096_2160";
}

void TestDownloaderFlow::usageEventNames() {
    QFETCH(QString, event);
    QFETCH(QString, expected);
    QCOMPARE(event, expected);
}

void TestDownloaderFlow::roundedPictureAndFolders() {
    QPixmap source(40, 20);
    source.fill(Qt::red);
    // The height of 0 is not taken literally: the result is a square with the given width.
    const QPixmap rounded = converter::get_round_rect_pixmap(source, QSize(30, 0), 4);
    QCOMPARE(rounded.size(), QSize(30, 30));
    const QImage img = rounded.toImage();
    // The corner pixel lies outside the 4-pixel rounding and has to be fully transparent, while
    // the centre keeps the source colour.
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(img.pixelColor(15, 15), QColor(Qt::red));
    QVERIFY(converter::get_round_rect_pixmap(QPixmap(), QSize(10, 10), 4).isNull());
    QVERIFY(converter::is_directory_empty(m_tmp.filePath("missing")));
    QDir().mkpath(m_tmp.filePath("empty"));
    QVERIFY(!converter::is_directory_empty(m_tmp.filePath("empty")));
    // A web address, a path in a writable folder and an empty path all pass without a warning.
    QVERIFY(!converter::warn_if_not_writable("https://a.example/x", nullptr, "t"));
    QVERIFY(!converter::warn_if_not_writable(m_tmp.filePath("x.mp4"), nullptr, "t"));
    QVERIFY(!converter::warn_if_not_writable("", nullptr, "t"));
    QVERIFY(converter::toolbutton_stylesheet().startsWith("QPushButton { border: none; }\nQToolTip {"));
    const QString picture = m_tmp.filePath("thumb.png");
    QVERIFY(testkit::makePicture(picture, 200, 100));
    // Measured before the thumbnail is made, because make_thumbnail() writes its result over this
    // same file, as the last check shows.
    QCOMPARE(converter::image_size(picture), QSize(200, 100));
    QCOMPARE(converter::image_size(m_tmp.filePath("none.png")), QSize(-1, -1));
    const QImage thumb = converter::make_thumbnail(picture, 50, 50);
    // A 200x100 picture scaled to a width of 50 is 25 high, which leaves a band of about 12 rows
    // above and below. Row 2 falls in the upper band and has to be white.
    QCOMPARE(thumb.size(), QSize(50, 50));
    QCOMPARE(thumb.pixelColor(25, 2), QColor(Qt::white));  // letterboxed
    QCOMPARE(converter::image_size(picture), QSize(50, 50));
}

// The classes with Q_OBJECT are defined in this source file and not in a header, so the moc output
// has to be included after them.
REKORA_TEST_MAIN(TestDownloaderFlow)
#include "test_downloader_flow.moc"
