// The engine bridge against the stand-in engine: callbacks from the engine's
// threads arriving on the main thread, the request rules (tags, save-path
// buffer, high-speed registration), the bookkeeping tables, deferred
// operations, site cookies from a small cookie database, subtitles, and a real
// download from 127.0.0.1 with pause and resume.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "cookiesmanage.h"
#include "downloaderdatabase.h"
#include "downloader_settings.h"
#include "downloadersetting.h"
#include "downloaderstoragepath.h"
#include "hightspeedmanage.h"
#include "marlomobileutil.h"
#include "mmu_engine.h"
#include "subtitledownloader.h"
#include "testkit/httpserver.h"
#include "testkit/sandbox.h"

namespace {
// Fetches the engine's call log in two steps: a call without a buffer returns the length, the
// second fills a buffer one byte longer, which leaves room for the terminating zero. A line is the
// function's name and its arguments, joined by tabs. With a name given, the filter is anchored at
// the line start and includes the tab, so a longer name with the same beginning does not match.
QStringList engineCalls(const QString& name = QString()) {
    const int n = mmu_test_calls(nullptr, 0);
    QByteArray buf(n + 1, '\0');
    mmu_test_calls(buf.data(), buf.size());
    QStringList lines = QString::fromUtf8(buf.constData()).split('\n', Qt::SkipEmptyParts);
    if (!name.isEmpty())
        lines = lines.filter(QRegularExpression("^" + QRegularExpression::escape(name) + "\t"));
    return lines;
}

// Position-dependent bytes. i * 7 alone repeats after 256 bytes; the slow i / 251 term shifts each
// stretch, so byte 0 is 0 but byte 256 is (1792 + 1) & 0xff = 1. A body joined at a wrong offset
// therefore differs from the expected one.
QByteArray pattern(int size) {
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 251) & 0xff);
    return b;
}
}  // namespace

// Qt Test runs the private slots in the order declared here, on one object. The bridge and the
// singletons live through the whole run, so tables, counters and remembered cookies carry over
// from one test to the next; only what init() resets starts afresh.
class TestDownloaderEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void callbacksArriveOnTheMainThread_data();
    void callbacksArriveOnTheMainThread();
    void nullTextsBecomeEmpty();
    void beginCodes_data();
    void beginCodes();
    void qualityTagIsStripped_data();
    void qualityTagIsStripped();
    void savePathMustFitTheBuffer();
    void highSpeedRegistration_data();
    void highSpeedRegistration();
    void highSpeedSwitching();
    void pageParseFiling();
    void searchFiling();
    void deferredOperations();
    void batchParseTexts();
    void cookiesByTheCookieRules();
    void clearingASitesCookies();
    void siteLoginTable();
    void loginReplaysTheWaitingRequest();
    void subtitleRows();
    void subtitlesMoveBesideTheMedia();
    void realDownloadWithPauseAndResume();
    void cancelStopAndRefusedSources();

private:
    QString writeFixture(const QJsonObject& o);
    // Holds the fixtures and many of the download targets; the folder is deleted together with the
    // test object.
    QTemporaryDir m_tmp;
    Marlomobileutil* m_bridge = nullptr;
};

void TestDownloaderEngine::initTestCase() {
    QVERIFY(m_tmp.isValid());
    QVERIFY(!Marlomobileutil::Instance());  // nothing builds it by itself
    // Constructing the bridge is what makes Instance() return it, so this has to come before any
    // test that reaches the bridge through a singleton.
    m_bridge = new Marlomobileutil();
    QCOMPARE(Marlomobileutil::Instance(), m_bridge);
    DownloaderSetting::Instance();  // turns high-speed mode on
    // The high-speed tests start from this state: registering switches a download at once only
    // while the mode is on, and the first highSpeedUp() in highSpeedSwitching is expected to turn
    // it off.
    QVERIFY(HightSpeedManage::Instance()->isEnabled());
}

// Runs before each test function and again before each data row. Without the cleared call log,
// checks such as "exactly one downloadFile line" would count calls of earlier rows; rate 0 lifts
// the limit a slow-download test may have left.
void TestDownloaderEngine::init() {
    mmu_test_clear_calls();
    mmu_test_set_fixture(nullptr);
    mmu_test_set_rate(0);
}

// Writes the answers the engine is to give and points it at them. The file is named after the
// running test function, so a second call within one test replaces the first fixture.
QString TestDownloaderEngine::writeFixture(const QJsonObject& o) {
    const QString path = m_tmp.filePath(QString("fixture-%1.json").arg(QTest::currentTestFunction()));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QJsonDocument(o).toJson());
    // Closed before the engine hears of the path, so the buffered text is on disk by then.
    f.close();
    mmu_test_set_fixture(QFile::encodeName(path).constData());
    return path;
}

// Threads 1 to 31 are expected to have their own bit, 1 << index: 1 gives 2, 3 gives 8. The
// indexes -1, 0, 32 and 64 expect 0. Shifting a 32-bit value by a negative count or by 32 and more
// is undefined in C++, so these rows need a range check before the shift.
void TestDownloaderEngine::callbacksArriveOnTheMainThread_data() {
    QTest::addColumn<int>("threadIdx");
    QTest::addColumn<int>("bits");
    QTest::newRow("whole download") << -1 << 0;
    QTest::newRow("thread 0") << 0 << 0;
    QTest::newRow("thread 1") << 1 << 2;
    QTest::newRow("thread 3") << 3 << 8;
    // The top bit makes the int negative; the shift is done unsigned and converted afterwards.
    QTest::newRow("thread 31") << 31 << int(1u << 31);
    QTest::newRow("thread 32") << 32 << 0;
    QTest::newRow("thread 64") << 64 << 0;
}

void TestDownloaderEngine::callbacksArriveOnTheMainThread() {
    QFETCH(int, threadIdx);
    QFETCH(int, bits);
    QThread* seenOn = nullptr;
    QList<QVariantList> seen;
    // The context object lives on the main thread, so a signal emitted from another thread is
    // queued to the main thread's event loop. A QSignalSpy could not show this, as it records
    // directly on the emitting thread.
    auto c = connect(m_bridge, &Marlomobileutil::sDownloading, this,
                     [&](int id, int tb, int ti, qint64 total, qint64 block, qint64 done, int speed) {
                         seenOn = QThread::currentThread();
                         seen << QVariantList{id, tb, ti, total, block, done, speed};
                     });
    // 5LL << 31 is 10737418240 and 3LL << 31 is 6442450944. Both need more than 32 bits, so a
    // total or a done count squeezed through an int on its way would come out different.
    mmu_test_fire_downloading(901, threadIdx, 5LL << 31, 1000, 3LL << 31, 4096);
    QVERIFY(seen.isEmpty());  // queued: nothing ran on the engine's thread
    QTRY_COMPARE(seen.size(), 1);
    // The lambda refers to locals of this function while the bridge lives on, so the connection
    // has to end before they do.
    disconnect(c);
    QCOMPARE(seenOn, QThread::currentThread());
    QCOMPARE(seen[0], (QVariantList{901, bits, threadIdx, 5LL << 31, qint64(1000), 3LL << 31, 4096}));
}

void TestDownloaderEngine::nullTextsBecomeEmpty() {
    QSignalSpy remote(m_bridge, &Marlomobileutil::sRequestFromRemoteWwebServer);
    QSignalSpy assoc(m_bridge, &Marlomobileutil::sAssociate);
    QSignalSpy lyric(m_bridge, &Marlomobileutil::sConvertSubtitleToLyric);
    mmu_test_fire_remote(11, 200, nullptr);
    mmu_test_fire_associate(12, nullptr);
    // The two escaped bytes are one letter in UTF-8; decoded as Latin-1 they would become two
    // characters and the comparison below would fail.
    mmu_test_fire_subtitle_to_lyrics(13, "/tmp/\xc3\xa4.lrc");
    // Waits for the sum, since the order in which the three reports arrive is not part of the
    // check.
    QTRY_COMPARE(remote.count() + assoc.count() + lyric.count(), 3);
    QCOMPARE(remote[0][2].toString(), QString(""));
    QCOMPARE(assoc[0][1].toString(), QString(""));
    QCOMPARE(lyric[0][1].toString(), QString::fromUtf8("/tmp/\xc3\xa4.lrc"));
}

// A code above 10000 means a live source, and 10000 is taken off: 10206 becomes 206 and 10001
// becomes 1. The limit itself is not live and stays 10000. The download stays tracked only where
// the resulting code is 200, live or not; a 206 ends the tracking too.
void TestDownloaderEngine::beginCodes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("http");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("tracked");
    QTest::newRow("live 200") << 10200 << 200 << true << true;
    QTest::newRow("live 206") << 10206 << 206 << true << false;
    QTest::newRow("10000") << 10000 << 10000 << false << false;
    QTest::newRow("10001") << 10001 << 1 << true << false;
    QTest::newRow("200") << 200 << 200 << false << true;
    QTest::newRow("404") << 404 << 404 << false << false;
}

void TestDownloaderEngine::beginCodes() {
    QFETCH(int, code);
    QFETCH(int, http);
    QFETCH(bool, live);
    QFETCH(bool, tracked);
    // Entered beforehand, so that an untracked id afterwards means the begin report removed it,
    // not that it was never there.
    HightSpeedManage::Instance()->insertDownloadId(777);
    QSignalSpy begin(m_bridge, &Marlomobileutil::sDownloadBegin);
    mmu_test_fire_begin(777, code, 12345);
    QTRY_COMPARE(begin.count(), 1);
    QCOMPARE(begin[0], (QVariantList{777, http, qint64(12345), live}));
    QCOMPARE(HightSpeedManage::Instance()->isTracked(777), tracked);
    // The rows that stay tracked would otherwise leave 777 registered for the rows and tests that
    // follow.
    HightSpeedManage::Instance()->eraseDownloadId(777);
}

// Only the last tag is cut, so of two the first stays in the address. A tag at the very start is
// left alone; cutting it would leave an empty address.
void TestDownloaderEngine::qualityTagIsStripped_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("sent");
    QTest::newRow("tag") << "http://127.0.0.1:9/v?id=1&dovrel_quality=720" << "http://127.0.0.1:9/v?id=1";
    QTest::newRow("two tags") << "http://127.0.0.1:9/v&dovrel_quality=1&x=2&dovrel_quality=720"
                              << "http://127.0.0.1:9/v&dovrel_quality=1&x=2";
    QTest::newRow("leading tag") << "&dovrel_quality=720" << "&dovrel_quality=720";
    QTest::newRow("none") << "http://127.0.0.1:9/v" << "http://127.0.0.1:9/v";
}

void TestDownloaderEngine::qualityTagIsStripped() {
    QFETCH(QString, url);
    QFETCH(QString, sent);
    const int id = m_bridge->DownloadFile(url, m_tmp.filePath("tag.bin"), "b1;b2", true, 2, 720);
    QVERIFY(id > 0);
    const QStringList calls = engineCalls("downloadFile");
    QCOMPARE(calls.size(), 1);
    // The engine's line has another order than the call: the third argument, "b1;b2", comes last,
    // after the flag as 1, the kind and the quality.
    QCOMPARE(calls[0], QStringList({"downloadFile", sent, m_tmp.filePath("tag.bin"), "1", "2", "720", "b1;b2"}).join('\t'));
}

// The limit is 2160 bytes including the terminating zero: a path of 2159 bytes passes whole, one
// of 2160 is refused with -1 and a warning before the engine is called.
void TestDownloaderEngine::savePathMustFitTheBuffer() {
    const QString base = m_tmp.path() + "/";
    // Pads the folder's path with letters to exactly 2159, so that one more letter crosses the
    // limit.
    const QString fits = base + QString(2159 - base.size(), 'a');
    const QString tooLong = fits + "b";
    QVERIFY(m_bridge->DownloadFile("http://127.0.0.1:9/x", fits, QString(), false, 0, 0) > 0);
    QCOMPARE(engineCalls("downloadFile")[0].split('\t')[2], fits);  // whole, not cut
    // Has to stand before the call it covers. It also makes the test fail if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DownloadFile refused: the save path has 2160 bytes"));
    QCOMPARE(m_bridge->DownloadFile("http://127.0.0.1:9/x", tooLong, QString(), false, 0, 0), -1);
    QCOMPARE(engineCalls("downloadFile").size(), 1);  // the engine never saw it
    // What counts is the length of the local 8-bit form, not of the text.
    QString wide = base;
    // In UTF-8 this letter takes two bytes, so a 20-character folder reaches the limit at about
    // 1090 characters, far below 2160 as text. Measuring the encoded form on each round keeps the
    // loop right for one-byte encodings as well.
    while (wide.toLocal8Bit().size() < 2160)
        wide += QChar(0xe4);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DownloadFile refused"));
    QCOMPARE(m_bridge->DownloadFile("http://127.0.0.1:9/x", wide, QString(), false, 0, 0), -1);
}

// The kind is a set of bits. Kind 0 is not registered, and bit 0x40 keeps out even an mp4 that is
// registered with kind 2 alone. The json, dmg and exe rows are kept out by the file's suffix,
// though their kind is 2.
void TestDownloaderEngine::highSpeedRegistration_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("registered");
    QTest::newRow("video mp4") << 2 << "v.mp4" << true;
    QTest::newRow("audio m3u8") << (1 | 4) << "a.mp3" << true;
    QTest::newRow("plain file") << 0 << "s.vtt" << false;
    QTest::newRow("json") << 2 << "x.json" << false;
    QTest::newRow("dmg") << 2 << "x.dmg" << false;
    QTest::newRow("exe") << 2 << "x.exe" << false;
    QTest::newRow("excluded kind") << (2 | 0x40) << "v.mp4" << false;
}

void TestDownloaderEngine::highSpeedRegistration() {
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(bool, registered);
    const int id = m_bridge->DownloadFile("http://127.0.0.1:9/x", m_tmp.filePath(file), QString(), true, kind, 0);
    // With the mode on, registering switches the download at once.
    QCOMPARE(engineCalls("setHightSpeedDownload").contains(QString("setHightSpeedDownload\t%1\t1").arg(id)), registered);
}

// A tracked download is switched on twice: when it is registered and again at its first progress
// report. Pausing forgets it and resuming registers it anew, so both switches come again, which
// makes four in all before the log is cleared.
void TestDownloaderEngine::highSpeedSwitching() {
    HightSpeedManage* hs = HightSpeedManage::Instance();
    const int id = 4242;
    const QString on = QString("setHightSpeedDownload\t%1\t1").arg(id);
    const QString off = QString("setHightSpeedDownload\t%1\t0").arg(id);
    QSignalSpy progress(m_bridge, &Marlomobileutil::sDownloading);
    // This download's switches only: earlier tests' downloads may still be settling.
    auto switches = [&] { return engineCalls("setHightSpeedDownload").filter(QRegularExpression(QString("\t%1\t").arg(id))); };
    // Sends one progress report and returns when it has been worked off. It compares with the
    // count before, so it can be called repeatedly.
    auto report = [&] {
        const int before = progress.count();
        mmu_test_fire_downloading(id, 1, 100, 100, 10, 1);
        QTRY_COMPARE(progress.count(), before + 1);
        // The spy sees it on the engine's thread; the tracker's queued call
        // was posted before, and runs now.
        QCoreApplication::processEvents();
    };
    hs->insertDownloadId(id);
    QCOMPARE(switches(), QStringList{on});
    report();
    report();
    QCOMPARE(switches(), QStringList({on, on}));  // once more, at the first report only

    m_bridge->PauseDownload(id);
    QVERIFY(!hs->isTracked(id));
    // Registers the id again, which gives the third switch; the report after it counts as a first
    // one and gives the fourth.
    m_bridge->GoonDownload(id);
    report();
    QCOMPARE(switches(), QStringList({on, on, on, on}));

    mmu_test_clear_calls();
    // The call toggles the mode. Turning it off switches the tracked download off at once, and the
    // report that follows must not turn it on again.
    hs->highSpeedUp();  // off
    QVERIFY(!hs->isEnabled());
    QCOMPARE(switches(), QStringList{off});
    report();
    QCOMPARE(switches(), QStringList{off});
    // Turning the mode on switches the id still tracked and makes its next report count as a first
    // one again, hence two more lines.
    hs->highSpeedUp();  // on again
    report();
    QCOMPARE(switches(), QStringList({off, on, on}));

    mmu_test_clear_calls();
    mmu_test_fire_downloading(999999, 1, 1, 1, 1, 1);  // not tracked
    // Five reports came from the helper above (two, then one after resuming, one with the mode
    // off, one with it on again); this is the sixth.
    QTRY_COMPARE(progress.count(), 6);
    QVERIFY(engineCalls("setHightSpeedDownload").filter("\t999999\t").isEmpty());
    m_bridge->CancelDownoad(id);
    QVERIFY(!hs->isTracked(id));
}

// The reply's addresses are filed by kind, page and quality. The entries of one format are joined
// with ";" in their order, "720p" is found under 720 and "best" under 0. A quality, kind or page
// that was not filed gives an empty text.
void TestDownloaderEngine::pageParseFiling() {
    const QString page = "https://video.example/playlist?list=1";
    const QJsonObject reply = QJsonDocument::fromJson(R"({"code":{"error":"0000"},"data":{"videos":[
        {"formatNote":"720p","standby_items":[{"url":"https://cdn.example/a"},{"url":"https://cdn.example/b"}]},
        {"formatNote":"best","standby_items":[{"url":"https://cdn.example/z"}]}]}})").object();
    writeFixture({{"page", QJsonObject{{page, QJsonObject{{"status", 200}, {"reply", reply}}}}}});
    QSignalSpy parsed(m_bridge, &Marlomobileutil::sParseUtubedlUrl);
    const int id = m_bridge->ParseUtubedlUrl(page, 3, 4, false);
    QTRY_COMPARE(parsed.count(), 1);
    QCOMPARE(parsed[0][0].toInt(), id);
    QCOMPARE(parsed[0][1].toInt(), 200);
    // The two numbers passed with the request come back unchanged in the signal, which lets a
    // receiver tell what the reply belongs to.
    QCOMPARE(parsed[0][3].toInt(), 3);
    QCOMPARE(parsed[0][4].toInt(), 4);
    // Stored on the engine's thread right after the signal.
    QTRY_COMPARE(m_bridge->getParseUrl(Marlomobileutil::PAGE_VIDEO, page, 720),
                 QString("https://cdn.example/a;https://cdn.example/b"));
    QCOMPARE(m_bridge->getParseUrl(Marlomobileutil::PAGE_VIDEO, page, 0), QString("https://cdn.example/z"));
    QCOMPARE(m_bridge->getParseUrl(Marlomobileutil::PAGE_VIDEO, page, 480), QString());
    QCOMPARE(m_bridge->getParseUrl(Marlomobileutil::PAGE_AUDIO, page, 720), QString());
    QCOMPARE(m_bridge->getParseUrl(Marlomobileutil::PAGE_VIDEO, "https://other.example/", 720), QString());

    // A reply nobody asked for, or a second one for the same id, is dropped.
    mmu_test_fire_page_parse(id, 200, QJsonDocument(reply).toJson().constData());
    mmu_test_fire_page_parse(55555, 200, "{}");
    // That nothing happens cannot be polled for, so a wrongly accepted reply gets a moment to show
    // itself before the count is checked.
    QTest::qWait(50);
    QCOMPARE(parsed.count(), 1);
}

void TestDownloaderEngine::searchFiling() {
    const QString url = "https://search.example/q?x=1";
    writeFixture({{"search", QJsonObject{{url, QJsonObject{{"status", 200}, {"reply", "[1,2]"}}}}}});
    QSignalSpy results(m_bridge, &Marlomobileutil::sSearchResult);
    const int page = m_bridge->Search(url, 5, 77);
    QTRY_COMPARE(results.count(), 1);
    // The last two arguments of the call come back in reverse order: 77 before 5, both behind the
    // page id.
    QCOMPARE(results[0], (QVariantList{page, 77, 5, 200, QString("[1,2]")}));
    QVERIFY(engineCalls("search")[0].endsWith("\t"));  // unmarked: no cookies asked for
    // Search takes its page id from the same counter, so the next id is one higher. The time index
    // counts on its own, and its first value is 1.
    QCOMPARE(m_bridge->newSearchIndexId(), page + 1);
    QCOMPARE(m_bridge->newTimeIndexId(), 1);
}

// A deferred operation carries its arguments as one text split at ";". For a parse there are seven
// parts, and the engine gets them with the address after the first part and the cookies between
// the folder and the last two.
void TestDownloaderEngine::deferredOperations() {
    QSignalSpy reparse(m_bridge, &Marlomobileutil::sReparseDownloadItem);
    m_bridge->onToMarloMobileOpearate("https://v.example/1", "SID=1", CookiesManage::OP_PARSE, "2;720;vtt;en;/save;0;17");
    QCOMPARE(engineCalls("parseUrl"),
             QStringList{QStringList({"parseUrl", "2", "https://v.example/1", "720", "vtt", "en", "/save", "SID=1", "0", "17"}).join('\t')});
    // One part short: the operation is dropped, so the count of parse calls stays at 1.
    m_bridge->onToMarloMobileOpearate("https://v.example/1", "SID=1", CookiesManage::OP_PARSE, "2;720;vtt;en;/save;0");
    QCOMPARE(engineCalls("parseUrl").size(), 1);
    // Only one of these two operations leads to a call of the page parser.
    m_bridge->onToMarloMobileOpearate("https://v.example/2", "", CookiesManage::OP_PAGE_PARSE, "1;2");
    m_bridge->onToMarloMobileOpearate("https://v.example/3", "", CookiesManage::OP_PAGE_PARSE_LIST, "1;2;3");
    QCOMPARE(engineCalls("parseUtubedlUrl").size(), 1);
    // Only the address and the cookies reach the engine; the three numbers do not appear in its
    // call.
    m_bridge->onToMarloMobileOpearate("https://s.example/q", "k=v", CookiesManage::OP_SEARCH, "9;1;2");
    QCOMPARE(engineCalls("search"), QStringList{"search\thttps://s.example/q\tk=v"});
    // This one calls no engine function for the address; it emits the signal with the number from
    // the text, directly, so the count can be checked without waiting.
    m_bridge->onToMarloMobileOpearate("", "", CookiesManage::OP_REPARSE, "42");
    QCOMPARE(reparse.count(), 1);
    QCOMPARE(reparse[0][0].toInt(), 42);
    mmu_test_clear_calls();
    // An operation code without an engine call behind it. The log was cleared just before, so the
    // check covers engine functions of any name.
    m_bridge->onToMarloMobileOpearate("https://v.example/1", "", 32, "1;2");
    QVERIFY(engineCalls().isEmpty());
}

void TestDownloaderEngine::batchParseTexts() {
    // The address has "quality=" of its own, so stripping must look for the quote and star of the
    // marker, not for the word.
    const QString url = "https://v.example/watch?v=1&quality=high";
    // The text built ends in an open "param*", to which the caller appends its own value, here 17.
    const QString text = Marlomobileutil::make_batch_parse_param_for_url(url, "1080p", "video", "auto") + "17";
    QCOMPARE(text, url + "\"quality*1080p\"type*video\"subtitleLan*auto\"param*17");
    QCOMPARE(Marlomobileutil::remove_batch_parse_param_in_url(text), url);
    QCOMPARE(Marlomobileutil::remove_batch_parse_param_in_url(url), url);
    // The marker is matched with its case: a capital Q is not one, and the text stays whole.
    QCOMPARE(Marlomobileutil::remove_batch_parse_param_in_url("a\"Quality*1"), QString("a\"Quality*1"));
}

void TestDownloaderEngine::cookiesByTheCookieRules() {
    const QString path = DownloaderStoragePath::cookiesPath();
    QDir().mkpath(QFileInfo(path).path());
    {
        // The handle and the query live in this block only. A connection may be removed by name
        // only when nothing uses it any more, so removeDatabase stands after the closing brace.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "webengine");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE cookies (host_key TEXT, name TEXT, value TEXT)"));
        // Host-only cookies have no leading dot, domain cookies one.
        const char* rows[][3] = {
            {"example.com", "SID", "e1"},    {".example.com", "pref", "e2"}, {"a.example.com", "SID", "a1"},
            {"ample.com", "SID", "m1"},      {"a.co.uk", "SID", "ca"},       {"b.co.uk", "SID", "cb"},
            {".other.example", "pref", "o1"}, {"x%.example", "SID", "w1"},   {"www.example.com", "SID", "w2"},
            {"www.bare.example", "SID", "b1"},
        };
        for (const auto& r : rows) {
            q.prepare("INSERT INTO cookies VALUES (?, ?, ?)");
            q.addBindValue(r[0]);
            q.addBindValue(r[1]);
            q.addBindValue(r[2]);
            QVERIFY(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("webengine");
    // Names the login cookie of each site. A host's cookies are sent only if one of them is its
    // site's login cookie, so a host with other cookies alone sends none.
    writeFixture({{"loginCookies", QJsonObject{{"example.com", QJsonArray{"SID"}}, {"ample.com", QJsonArray{"SID"}},
                                               {"co.uk", QJsonArray{"SID"}}, {"x%.example", QJsonArray{"SID"}},
                                               {"bare.example", QJsonArray{"SID"}}}}});
    auto cookiesSent = [&](const QString& url) {
        mmu_test_clear_calls();
        m_bridge->ParseUrl(Marlomobileutil::FILE_VIDEO, url, 720, "vtt", "en", "/save", false, "5");
        return engineCalls("parseUrl").value(0).split('\t').value(7);
    };
    // www. is a host of its own: its host-only cookie and the domain's, never the bare host's.
    QCOMPARE(cookiesSent("https://www.example.com/watch?v=1"), QString("pref=e2;SID=w2"));
    // The cookies stand in the order their rows were inserted: the host-only SID is row one, the
    // domain's pref row two.
    QCOMPARE(cookiesSent("https://example.com/v"), QString("SID=e1;pref=e2"));
    QCOMPARE(cookiesSent("https://bare.example/v"), QString());  // www.bare.example's cookie is not its own
    QCOMPARE(cookiesSent("https://WWW.Bare.Example/v"), QString("SID=b1"));
    // "example.com" ends in "ample.com" as text, so matching by the end of the string alone would
    // add the cookies of a foreign site here.
    QCOMPARE(cookiesSent("https://ample.com/v"), QString("SID=m1"));
    QCOMPARE(cookiesSent("https://a.example.com/v"), QString("pref=e2;SID=a1"));
    // The neighbours a.co.uk and b.co.uk share the ending under which the login cookie is listed,
    // yet each host gets its own cookies only; c.co.uk has none and sends none.
    QCOMPARE(cookiesSent("https://b.co.uk/v"), QString("SID=cb"));
    QCOMPARE(cookiesSent("https://c.co.uk/v"), QString());
    QCOMPARE(cookiesSent("https://other.example/v"), QString());  // no login cookie among them
    QCOMPARE(cookiesSent("https://xy.example/v"), QString());     // "%" in a host key is no wildcard
    QCOMPARE(cookiesSent("not an address"), QString());
    QCOMPARE(engineCalls("isLoginCookiesTagMatched").size(), 0);  // a host-less text asks nothing

    // Once a site's login is known, its cookies come from memory.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "webengine2");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // The new value must not turn up below; if it did, the cookies would have been read from
        // the database again.
        QSqlQuery(db).exec("UPDATE cookies SET value = 'changed'");
        db.close();
    }
    QSqlDatabase::removeDatabase("webengine2");
    QCOMPARE(cookiesSent("https://example.com/again"), QString("SID=e1;pref=e2"));
    // The same two cookies came as "pref" then "SID" when read from the database; sorted by name,
    // the capital S stands before the small p.
    QCOMPARE(cookiesSent("https://www.example.com/again"), QString("SID=w2;pref=e2"));  // memory: in name order
    // Filled beforehand to show that a failed check empties the caller's text and does not leave
    // old cookies in it.
    QString cookies = "stale";
    QVERIFY(!CookiesManage::Instance()->checkCookies("https://other.example/v", cookies, "", CookiesManage::OP_PARSE));
    QCOMPARE(cookies, QString());
}

// A site's cookies go, matched literally: "_" in the domain is no wildcard.
void TestDownloaderEngine::clearingASitesCookies() {
    const QString search = QStringLiteral(REKORA_DL_SEARCH_DOMAIN);
    const QStringList hosts = {"video_search.example", ".video_search.example", "www.video_search.example",
                               "videoXsearch.example", "other.example", search, "www." + search};
    QDir().mkpath(QFileInfo(DownloaderStoragePath::cookiesPath()).path());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "webengine3");
        db.setDatabaseName(DownloaderStoragePath::cookiesPath());
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Works on the same database file as the cookie test before it, so the table may exist
        // already; its old rows are deleted next.
        QVERIFY(q.exec("CREATE TABLE IF NOT EXISTS cookies (host_key TEXT, name TEXT, value TEXT)"));
        q.exec("DELETE FROM cookies");
        for (const QString& host : hosts) {
            q.prepare("INSERT INTO cookies VALUES (?, 'SID', 'v')");
            q.addBindValue(host);
            QVERIFY(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("webengine3");
    // Reads the remaining hosts through a connection of its own, in insertion order, so that the
    // lists below can be compared as they are.
    auto left = [] {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "webengine4");
        db.setDatabaseName(DownloaderStoragePath::cookiesPath());
        QStringList found;
        if (db.open()) {
            QSqlQuery q(db);
            q.exec("SELECT host_key FROM cookies ORDER BY rowid");
            while (q.next())
                found << q.value(0).toString();
            db.close();
        }
        // The handle is still in scope here, so it is replaced by an empty one; otherwise the
        // connection would count as in use when removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("webengine4");
        return found;
    };
    CookiesManage::Instance()->clearCookiesOf("video_search.example");
    QCOMPARE(left(), QStringList({"videoXsearch.example", "other.example", search, "www." + search}));
    // Removes the search domain with and without www and leaves the other two hosts.
    CookiesManage::Instance()->clearGoogleCookie();
    QCOMPARE(left(), QStringList({"videoXsearch.example", "other.example"}));
}

void TestDownloaderEngine::siteLoginTable() {
    // Only entries that are a pair of site and address are taken. The triple and the plain string
    // are skipped without losing the valid pair after them.
    mmu_test_fire_sites_login(R"([["a.example","https://a.example/login"],["b","c","d"],"plain",["c.example","https://c.example/in"]])");
    QTRY_COMPARE(CookiesManage::Instance()->siteLoginUrl("a.example"), QString("https://a.example/login"));
    QCOMPARE(CookiesManage::Instance()->siteLoginUrl("c.example"), QString("https://c.example/in"));
    QCOMPARE(CookiesManage::Instance()->siteLoginUrl("b"), QString());
    // A reply that does not parse leaves the earlier table in place.
    mmu_test_fire_sites_login("not json");
    QTest::qWait(20);
    QCOMPARE(CookiesManage::Instance()->siteLoginUrl("a.example"), QString("https://a.example/login"));
}

// Follows a login from start to end: openWebLogin stores the request, cookies are collected as
// they arrive, and the one named in the fixture releases the request through the bridge to the
// engine.
void TestDownloaderEngine::loginReplaysTheWaitingRequest() {
    writeFixture({{"loginCookies", QJsonObject{{"login.example", QJsonArray{"SESSION"}}}}});
    CookiesManage* store = CookiesManage::Instance();
    QSignalSpy replay(store, &CookiesManage::toMarloMobileOpearate);
    QSignalSpy toPage(store, &CookiesManage::toPage);
    QSignalSpy toWebLogin(store, &CookiesManage::toWebLogin);
    auto addCookie = [&](const QByteArray& name, const QByteArray& value) {
        QNetworkCookie c(name, value);
        c.setDomain(".login.example");
        // Called by name. Store and test share a thread, so the slot runs before this returns and
        // the counts can be checked at once. A wrong name or argument type gives false.
        QVERIFY(QMetaObject::invokeMethod(store, "onCookieAdded", Q_ARG(QNetworkCookie, c)));
    };
    // No request waits: a login cookie is only kept.
    addCookie("SESSION", "s0");
    QCOMPARE(replay.count(), 0);

    store->openWebLogin("https://www.login.example/watch?v=7", "https://www.login.example/watch?v=7",
                        "2;720;vtt;en;/save;0;31", CookiesManage::OP_PARSE);
    QCOMPARE(toWebLogin.count(), 1);
    // With the log emptied here, the first parse line below can only be the replayed request.
    mmu_test_clear_calls();
    addCookie("pref", "p1");  // not the login cookie yet
    QCOMPARE(replay.count(), 0);
    addCookie("SESSION", "s1");
    QCOMPARE(replay.count(), 1);
    QCOMPARE(replay[0][0].toString(), QString("https://www.login.example/watch?v=7"));
    // The new SESSION value has replaced s0, and the cookie that came before the login one is sent
    // along, in name order.
    QCOMPARE(replay[0][1].toString(), QString("SESSION=s1;pref=p1"));
    QCOMPARE(toPage.count(), 1);
    QCOMPARE(toPage[0][0].toInt(), 2);
    // The bridge ran the waiting parse with the fresh cookies.
    QCOMPARE(engineCalls("parseUrl").value(0).split('\t').value(7), QString("SESSION=s1;pref=p1"));
    // The last part of the stored text comes through the login unchanged.
    QCOMPARE(engineCalls("parseUrl").value(0).split('\t').value(9), QString("31"));
    addCookie("SESSION", "s2");  // replayed once only
    QCOMPARE(replay.count(), 1);
}

void TestDownloaderEngine::subtitleRows() {
    const QString source = m_tmp.filePath("source.vtt");
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("WEBVTT\n\n00:00.000 --> 00:01.000\nhello\n");
    }
    DownloaderDatabase* db = DownloaderDatabase::Instance();
    SubtitleDownloader* sub = SubtitleDownloader::Instance();
    QSignalSpy begin(m_bridge, &Marlomobileutil::sDownloadBegin);
    QSignalSpy done(m_bridge, &Marlomobileutil::sDownloadDone);
    QSignalSpy lyric(m_bridge, &Marlomobileutil::sConvertSubtitleToLyric);
    // A vtt subtitle is filed when its whole download is done (thread -1), not
    // when one of its threads is.
    mmu_test_set_rate(16);  // the small file takes seconds
    // The source has 38 bytes, so at 16 bytes a second it takes over two seconds, which leaves
    // time for the made-up report below to arrive while the download is still running.
    const QString vtt = DownloaderStoragePath::defaultDownloadingPath() + "11.vtt";
    sub->download(101, "file://" + source, vtt);
    QTRY_COMPARE(begin.count(), 1);
    const int vttId = begin[0][0].toInt();
    // Says that thread 2 alone is done. The signal comes through, but no row may be written for
    // it.
    mmu_test_fire_done(vttId, 2);
    QTRY_COMPARE(done.count(), 1);
    QTest::qWait(50);  // let the queued slots run
    QVERIFY(db->getDownloadedSubtitles(101).isEmpty());
    mmu_test_set_rate(0);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    // The real end, marked by thread -1, comes second after the made-up one.
    QCOMPARE(done[1], (QVariantList{vttId, -1}));
    QTRY_COMPARE(db->getDownloadedSubtitles(101), QVector<QString>{vtt});  // the queued slot files it
    QVERIFY(QFile::exists(vtt));

    // Lyrics are filed when the engine has converted them, not when the
    // subtitle's download is done.
    mmu_test_set_lyrics_conversion(false);
    const QString lrc = DownloaderStoragePath::defaultDownloadingPath() + "12.lrc";
    sub->download(102, "file://" + source, lrc);
    QTRY_COMPARE(done.count(), 3);
    const int lrcId = done[2][0].toInt();
    QTest::qWait(50);
    QVERIFY(db->getDownloadedSubtitles(102).isEmpty());
    // Stands in for the conversion that was switched off, with the id of the finished download;
    // only now may the row appear.
    mmu_test_fire_subtitle_to_lyrics(lrcId, lrc.toUtf8().constData());
    // init() does not reset this switch, so it is turned on again here for the tests that follow.
    mmu_test_set_lyrics_conversion(true);
    QTRY_COMPARE(lyric.count(), 1);
    QTRY_COMPARE(db->getDownloadedSubtitles(102), QVector<QString>{lrc});

    // Reports for an id that is no longer (or never was) filed change nothing.
    mmu_test_fire_subtitle_to_lyrics(vttId, "x");
    // Both downloads are already filed. Repeated reports must not add a second row, so each list
    // below still has one entry.
    mmu_test_fire_done(vttId, -1);
    mmu_test_fire_done(lrcId, -1);
    QTRY_COMPARE(done.count(), 5);
    QTest::qWait(50);
    QCOMPARE(db->getDownloadedSubtitles(101).size(), 1);
    QCOMPARE(db->getDownloadedSubtitles(102).size(), 1);

    // The owner id -1 means no media item: the file is downloaded and reported as done, but no row
    // is written.
    sub->download(-1, "file://" + source, DownloaderStoragePath::defaultDownloadingPath() + "13.vtt");
    QTRY_COMPARE(done.count(), 6);
    QTest::qWait(50);
    QVERIFY(db->getDownloadedSubtitles(-1).isEmpty());
}

// A subtitle moves into the media's folder and takes the media's name, keeping its own suffix. Its
// row follows to the new path, so that a later removal finds the file.
void TestDownloaderEngine::subtitlesMoveBesideTheMedia() {
    DownloaderDatabase* db = DownloaderDatabase::Instance();
    const QString folder = m_tmp.filePath("store/download/audio");
    QDir().mkpath(folder);
    const QString lrc = m_tmp.filePath("7.lrc");
    const QString vtt = m_tmp.filePath("8.vtt");
    for (const QString& p : {lrc, vtt}) {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    db->insertDownloadedSubtitles(201, lrc);
    db->insertDownloadedSubtitles(202, vtt);
    SubtitleDownloader::Instance()->moveSubtitlesAfterMediaDownloaded(201, folder + "/Song.mp3");
    // Only the last suffix is replaced: "a.b.mp4" gives "a.b.vtt", not "a.vtt".
    SubtitleDownloader::Instance()->moveSubtitlesAfterMediaDownloaded(202, folder + "/a.b.mp4");
    QVERIFY(QFile::exists(folder + "/Song.lrc") && !QFile::exists(lrc));
    QVERIFY(QFile::exists(folder + "/a.b.vtt"));
    QCOMPARE(db->getDownloadedSubtitles(201), QVector<QString>{folder + "/Song.lrc"});
    // Takes away both the file and its row.
    SubtitleDownloader::Instance()->removeSubtitleOrLrc(202);
    QVERIFY(!QFile::exists(folder + "/a.b.vtt"));
    QVERIFY(db->getDownloadedSubtitles(202).isEmpty());
}

void TestDownloaderEngine::realDownloadWithPauseAndResume() {
    const QByteArray body = pattern(1 << 20);
    testkit::LoopbackHttpServer server;
    testkit::LoopbackHttpServer::Response r;
    r.body = body;
    // Lets the server answer the resumed request with only the remaining bytes; the 206 and the
    // range header checked below depend on it.
    r.honourRange = true;
    r.headers = {{"Content-Type", "video/mp4"}};
    server.setDefault(r);
    mmu_test_set_rate(512 * 1024);  // about two seconds for the whole file

    const QString target = DownloaderStoragePath::defaultDownloadingPath() + "clip.mp4";
    QSignalSpy begin(m_bridge, &Marlomobileutil::sDownloadBegin);
    QSignalSpy progress(m_bridge, &Marlomobileutil::sDownloading);
    QSignalSpy state(m_bridge, &Marlomobileutil::sDownloadOperateState);
    QSignalSpy done(m_bridge, &Marlomobileutil::sDownloadDone);
    const int id = m_bridge->DownloadFile(server.url("/clip.mp4&dovrel_quality=720").toString(), target, QString(),
                                          true, 2, 720);
    QTRY_COMPARE(begin.count(), 1);
    QCOMPARE(begin[0], (QVariantList{id, 200, qint64(body.size()), false}));
    // By the second report some bytes are written while most of the two seconds are still to come,
    // so the pause falls in the middle of the file.
    QTRY_VERIFY(progress.count() >= 2);
    m_bridge->PauseDownload(id);
    QTRY_COMPARE(state.count(), 1);
    QCOMPARE(state[0], (QVariantList{id, 2}));
    const qint64 partial = QFileInfo(target).size();
    QVERIFY2(partial > 0 && partial < body.size(), qPrintable(QString::number(partial)));
    // At the rate set above, a transfer that went on would add about 100 KiB in this time.
    QTest::qWait(200);
    QCOMPARE(QFileInfo(target).size(), partial);  // paused means no more bytes
    QCOMPARE(done.count(), 0);
    QCOMPARE(server.requests().first().target, QByteArray("/clip.mp4"));  // the tag never left the program

    mmu_test_set_rate(0);
    m_bridge->GoonDownload(id);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(done[0], (QVariantList{id, -1}));
    QCOMPARE(server.requests().size(), 2);
    // Resuming asks for the part from the file's present size on: with 300000 bytes on disk the
    // header is "bytes=300000-". The new bytes are added to the old ones, which the comparison
    // with the whole body checks.
    QCOMPARE(server.requests()[1].headers.value("range"), QByteArray("bytes=" + QByteArray::number(partial) + "-"));
    QCOMPARE(begin.last()[1].toInt(), 206);
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == body);
    QVERIFY(!HightSpeedManage::Instance()->isTracked(id));  // ended: no longer tracked
    const QVariantList last = progress.last();
    // The done count covers the whole file, including the part from before the pause, not just the
    // bytes of the second request.
    QCOMPARE(last[5].toLongLong(), qint64(body.size()));
}

void TestDownloaderEngine::cancelStopAndRefusedSources() {
    testkit::LoopbackHttpServer server;
    testkit::LoopbackHttpServer::Response r;
    // 256 KiB at 64 KiB a second takes about four seconds, so cancelling and stopping both meet a
    // running transfer.
    r.body = pattern(256 * 1024);
    server.setDefault(r);
    mmu_test_set_rate(64 * 1024);
    QSignalSpy begin(m_bridge, &Marlomobileutil::sDownloadBegin);
    QSignalSpy done(m_bridge, &Marlomobileutil::sDownloadDone);
    QSignalSpy progress(m_bridge, &Marlomobileutil::sDownloading);

    const QString cancelled = m_tmp.filePath("cancelled.mp4");
    const int a = m_bridge->DownloadFile(server.url("/a").toString(), cancelled, QString(), true, 2, 0);
    QTRY_VERIFY(progress.count() >= 1);
    m_bridge->CancelDownoad(a);
    // Cancelling deletes the partial file and sends no done report.
    QTRY_VERIFY(!QFile::exists(cancelled));
    QCOMPARE(done.count(), 0);

    const QString stopped = m_tmp.filePath("stopped.mp4");
    const int b = m_bridge->DownloadFile(server.url("/b").toString(), stopped, QString(), true, 2, 0);
    QTRY_VERIFY(QFileInfo(stopped).size() > 0);
    m_bridge->StopDownload(b);
    // Stopping, unlike cancelling, reports the download as done with thread -1 and keeps what was
    // written.
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done[0], (QVariantList{b, -1}));
    QVERIFY(QFile::exists(stopped));
    mmu_test_set_rate(0);

    // Nothing beyond the loopback address, and no other schemes.
    begin.clear();
    const int c = m_bridge->DownloadFile("http://192.0.2.1/x.mp4", m_tmp.filePath("c.mp4"), QString(), true, 2, 0);
    const int d = m_bridge->DownloadFile("ftp://127.0.0.1/x.mp4", m_tmp.filePath("d.mp4"), QString(), true, 2, 0);
    // Changed only after the first two downloads have ended; from here on the server answers with
    // an error.
    r.status = 404;
    r.body = "gone";
    server.setDefault(r);
    const int e = m_bridge->DownloadFile(server.url("/missing").toString(), m_tmp.filePath("e.mp4"), QString(), true, 2, 0);
    QTRY_COMPARE_WITH_TIMEOUT(begin.count(), 3, 15000);
    // Collected by id, since the three begin reports may arrive in any order.
    QMap<int, int> codes;
    for (const QVariantList& b : begin)
        codes[b[0].toInt()] = b[1].toInt();
    QCOMPARE(codes.value(c), 7);
    QCOMPARE(codes.value(d), 1);
    QCOMPARE(codes.value(e), 404);
    // The body of an error answer is not saved as the file, and as after any begin code other than
    // 200 the id is no longer tracked.
    QVERIFY(!QFile::exists(m_tmp.filePath("e.mp4")));
    QVERIFY(!HightSpeedManage::Instance()->isTracked(e));
}

REKORA_TEST_MAIN(TestDownloaderEngine)
#include "test_downloader_engine.moc"
