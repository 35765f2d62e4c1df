// Installer downloads against the loopback server: the HTTP client kit's resume
// rules, the optional download window (retry, close, verification and opening)
// and the forced download, whose end is the end of the process.
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cstring>

#include "httpclient.h"
#include "httpdownloader.h"
#include "marlo_translator_manage.h"
#include "testkit/sandbox.h"
#include "upgrade_fixture.h"
#include "upgrade10dlg.h"
#include "upgradeforce10dlg.h"
#include "upgradeinstaller.h"
#include "upgradeprogress.h"
#include "upgradeprogress10dlg.h"
#include "upgradeprogressforce10dlg.h"

using namespace upgradetest;
using Response = testkit::LoopbackHttpServer::Response;

namespace {

// Builds 64 KiB of fixed bytes: the child process and the data functions get the same installer as
// m_body without sharing a file. The i / 7 term stretches the pattern: i * 131 alone repeats after
// 256 bytes, the sum after 1792. A part joined at a wrong offset such as 10 instead of 1000
// therefore differs from the original. The largest product, about 8.6 million, fits an int.
QByteArray installerBytes() {
    QByteArray bytes;
    for (int i = 0; i < 64 * 1024; ++i)
        bytes.append(char((i * 131 + i / 7) & 0xff));
    return bytes;
}

// Gives the digest as 64 lower-case hex digits; the upper-case data row derives its value from
// this one.
QString sha256(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A file that cannot be opened reads as "<missing>", so a comparison tells it apart from an empty
// file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// QVERIFY returns from this helper alone: when the open fails the test is marked failed, but the
// caller runs on. The bytes reach the disk when `f` goes out of scope, before the caller's next
// step.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An answer that announces the whole installer but ends after `keep` bytes.
Response cutOff(const QByteArray& whole, int keep) {
    Response r;
    r.body = whole.left(keep);
    // The announced length is that of the whole body, so with keep = 20000 the client is promised
    // 65536 bytes and misses 45536 of them.
    r.headers.append(qMakePair(QByteArray("Content-Length"), QByteArray::number(whole.size())));
    // Ending the connection makes the shortfall show at once. forcedStallFailsAndRetryStartsOver
    // turns this off to get silence instead of an end.
    r.close = true;
    return r;
}

// `ranges` decides whether a Range request gets a partial answer or the full body again with 200.
Response whole(const QByteArray& body, bool ranges) {
    Response r = answer(body);
    r.honourRange = ranges;
    return r;
}

// 64 KiB in 1024-byte chunks, 50 ms apart, makes 64 chunks and about 3.2 s. That leaves time to
// act in the middle of a transfer, yet ends well inside the 10 s that KitRun waits.
Response slow(const QByteArray& body) {
    Response r = answer(body);
    r.chunkSize = 1024;
    r.chunkDelayMs = 50;
    return r;
}

// One download through the kit, run to its end.
struct KitRun {
    // Each report as (received, total), in order of arrival.
    QList<QPair<qint64, qint64>> progress;
    int finished = 0;
    int failed = 0;
    QString failure;
    // True means that an end was reported within 10 s, be it success or failure; callers must look
    // at `finished` and `failed` to know which. The client is a local, so it is gone when this
    // returns and its callbacks, which hold `this`, cannot outlive the KitRun.
    bool run(const QUrl& url, const QString& path, bool resume = true) {
        HttpClient client;
        client.get(url)
            .redirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy)
            .downloadToFile(path)
            .enableResume(resume)
            .onDownloadProgress([this](qint64 r, qint64 t) { progress << qMakePair(r, t); })
            .onDownloadFinished([this](const QString&) { ++finished; })
            .onDownloadFailed([this](const QString& why) {
                ++failed;
                failure = why;
            })
            .download();
        // Waits with the event loop running, which the transfer and its callbacks need.
        return QTest::qWaitFor([this] { return finished + failed > 0; }, 10000);
    }
};

// Header names are looked up in lower case. The tests read an empty result as "no Range header was
// sent".
QByteArray rangeOf(const testkit::LoopbackHttpServer::Request& r) {
    return r.headers.value("range");
}

}  // namespace

// Qt Test calls initTestCase once, then init before each test function and each of its data rows.
// A function named X_data fills the table for X. The tests share the Upgrade singleton and the
// window singleton, so those that open the optional window close it and wait until Instance() is
// null before they end.
class TestUpgradeDownload : public QObject {
    Q_OBJECT
    QWidget m_parent;
    // Equal to what installerBytes() returns in the data functions, so digests computed there fit
    // the body served here.
    QByteArray m_body = installerBytes();

private slots:
    // The loopback server speaks plain http, which the address rules refuse until its host is
    // named. This has to come before any download. The parent gets a known geometry because the
    // window tests compute centred positions from it.
    void initTestCase() {
        QVERIFY(UpgradeUrlPolicy::allowPlainHttpHost("127.0.0.1"));
        m_parent.setGeometry(200, 150, 1000, 700);
        m_parent.show();
    }
    // The expected digest lives in the singleton; without clearing it, a row that sets one would
    // make the next test's download fail its check.
    void init() {
        resetChecker();
        Upgrade::Instance()->m_strUpdateSha256.clear();
    }

    // The rows fix a floor of 5 and a ceiling of 100, with the fraction cut off: 333 of 1000 is
    // 33.3 and gives 33, while 30 of 1000 is 3 and is raised to 5.
    void percentage_data() {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("nothing yet") << qint64(0) << qint64(1000) << 5;
        QTest::newRow("below five") << qint64(30) << qint64(1000) << 5;
        QTest::newRow("a third, truncated") << qint64(333) << qint64(1000) << 33;
        QTest::newRow("just below the end") << qint64(999) << qint64(1000) << 99;
        QTest::newRow("all") << qint64(1000) << qint64(1000) << 100;
        // A length of -1 means not known; the bar stays at the floor instead of using a negative
        // divisor.
        QTest::newRow("unknown length") << qint64(500) << qint64(-1) << 5;
        // With a total of zero the received count decides: nothing received stays at 5, any bytes
        // count as complete. Neither case may divide by the total.
        QTest::newRow("zero of zero") << qint64(0) << qint64(0) << 5;
        QTest::newRow("bytes of zero") << qint64(10) << qint64(0) << 100;
        QTest::newRow("more than the total") << qint64(1200) << qint64(1000) << 100;
    }
    void percentage() {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        QCOMPARE(UpgradeProgress::percent(received, total), percent);
    }

    // The local name comes from the product name given by the caller; the address contributes no
    // more than its suffix. So rekora_1.4.0_amd64.deb is saved as rekora-mac.deb, whatever version
    // the address carries.
    void installerNameAndFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("suffix of the address") << "dl" << "https://h/x/rekora_1.4.0_amd64.deb" << "dl/rekora-mac.deb";
        QTest::newRow("separator kept") << "dl/" << "https://h/r.AppImage" << "dl/rekora-mac.AppImage";
        QTest::newRow("no suffix") << "dl" << "https://h/download" << "dl/rekora-mac";
        // %20 decodes to a space, so the suffix would be "d eb"; anything but a plain suffix is
        // left out of the file name.
        QTest::newRow("odd suffix dropped") << "dl" << "https://h/a.d%20eb" << "dl/rekora-mac";
        // The suffix is taken from the path of the address, so dots and slashes in the query
        // cannot reach the file name.
        QTest::newRow("query ignored") << "dl" << "https://h/a.deb?x=../../y" << "dl/rekora-mac.deb";
    }
    void installerNameAndFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, address);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = UpgradeInstaller::installerPath(dir.filePath(folder), "rekora", QUrl(address));
        QCOMPARE(path, dir.filePath(name));
        // Nothing else in this test creates the folder, so its existence shows that
        // installerPath() makes it. Downloads rely on that.
        QVERIFY(QFileInfo(path).dir().exists());
    }

    void addressRules_data() {
        QTest::addColumn<QString>("from");  // empty: a first address, no redirect
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "" << "https://updates.example.invalid/v.json" << true;
        QTest::newRow("named loopback http") << "" << "http://127.0.0.1:8080/v.json" << true;
        QTest::newRow("other loopback name") << "" << "http://localhost:8080/v.json" << false;
        QTest::newRow("plain http") << "" << "http://updates.example.invalid/v.json" << false;
        QTest::newRow("ftp") << "" << "ftp://127.0.0.1/v.json" << false;
        QTest::newRow("file") << "" << "file:///etc/passwd" << false;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("https to https") << "https://a.example.invalid/x" << "https://b.example.invalid/y" << true;
        // The target would be fine as a first address. It is refused here because a redirect may
        // not step down from https to http; the next row shows that the step up is accepted.
        QTest::newRow("https down to loopback http") << "https://a.example.invalid/x" << "http://127.0.0.1:8080/y" << false;
        QTest::newRow("loopback http up to https") << "http://127.0.0.1:8080/x" << "https://b.example.invalid/y" << true;
    }
    void addressRules() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        // An empty `from` selects the rule for first addresses, otherwise the stricter rule for a
        // redirect between the two is asked.
        if (from.isEmpty())
            QCOMPARE(UpgradeUrlPolicy::isAllowed(QUrl(to)), allowed);
        else
            QCOMPARE(UpgradeUrlPolicy::isRedirectAllowed(QUrl(from), QUrl(to)), allowed);
    }

    void onlyLoopbackHostsCanBeNamed() {
        QVERIFY(!UpgradeUrlPolicy::allowPlainHttpHost("updates.example.invalid"));
        QVERIFY(!UpgradeUrlPolicy::allowPlainHttpHost("10.0.0.1"));
        QVERIFY(!UpgradeUrlPolicy::isAllowed(QUrl("http://10.0.0.1/v.json")));
    }

    // ---- the HTTP client kit ----

    void kitFetchesWholeFileWithProgress() {
        testkit::LoopbackHttpServer server;
        server.setDefault(slow(m_body));
        QTemporaryDir dir;
        KitRun run;
        QVERIFY(run.run(server.url("/i.deb"), dir.filePath("i.deb")));
        QCOMPARE(run.failed, 0);
        QCOMPARE(readAll(dir.filePath("i.deb")), m_body);
        QVERIFY(run.progress.size() > 4);  // chunks reported as they were written
        // Equal neighbours are accepted, a step back is not.
        for (int i = 1; i < run.progress.size(); ++i)
            QVERIFY(run.progress[i].first >= run.progress[i - 1].first);
        // The final report must state received and total as 65536 each, so a bar driven by it ends
        // full.
        QCOMPARE(run.progress.last(), qMakePair(qint64(m_body.size()), qint64(m_body.size())));
        QCOMPARE(server.requests().first().method, QByteArray("GET"));  // nothing on disk: no size probe
    }

    // What lies at the path decides the requests: the server saw them.
    void kitResumeRules_data() {
        QTest::addColumn<int>("existing");     // bytes of the installer already on disk, -1: other bytes
        QTest::addColumn<bool>("ranges");      // the server answers Range with 206
        QTest::addColumn<QByteArray>("range"); // the Range header of the GET, empty: none
        QTest::addColumn<int>("requests");
        const int n = installerBytes().size();
        // A HEAD request learns the full size, then a GET asks for what is missing: with 1000
        // bytes on disk that is "bytes=1000-".
        QTest::newRow("smaller file continued") << 1000 << true << QByteArray("bytes=1000-") << 2;
        // The server ignores the Range and sends all 65536 bytes. The 1000 old ones must be
        // dropped first; appending would leave a file of 66536 bytes.
        QTest::newRow("200 to a Range restarts") << 1000 << false << QByteArray("bytes=1000-") << 2;
        // The HEAD answer shows that the size already fits, so the download finishes without a
        // GET.
        QTest::newRow("equal size, no body request") << n << true << QByteArray() << 1;
        // The file on disk is 65636 bytes long, 100 more than the installer. No Range can continue
        // it, so the GET goes out without one and the content is replaced.
        QTest::newRow("larger file fetched again") << -1 << true << QByteArray() << 2;
    }
    void kitResumeRules() {
        QFETCH(int, existing);
        QFETCH(bool, ranges);
        QFETCH(QByteArray, range);
        QFETCH(int, requests);
        testkit::LoopbackHttpServer server;
        server.setDefault(whole(m_body, ranges));
        QTemporaryDir dir;
        const QString path = dir.filePath("i.deb");
        // Wrong bytes in front show a restart that should have appended, and the reverse.
        writeFile(path, existing < 0 ? QByteArray(m_body.size() + 100, 'z') : m_body.left(existing));
        KitRun run;
        QVERIFY(run.run(server.url("/i.deb"), path));
        QCOMPARE(run.failed, 0);
        QCOMPARE(run.finished, 1);
        QCOMPARE(readAll(path), m_body);
        const auto seen = server.requests();
        QCOMPARE(seen.size(), requests);
        // Something lies at the path, so the size probe comes first. With an empty path the first
        // request is a GET, as kitFetchesWholeFileWithProgress checks.
        QCOMPARE(seen.first().method, QByteArray("HEAD"));
        // The equal-size row ends after the HEAD, so there is no GET to look at.
        if (requests > 1) {
            QCOMPARE(seen.last().method, QByteArray("GET"));
            QCOMPARE(rangeOf(seen.last()), range);
        }
    }

    void kitRefusesAResumeAtAnotherPlace() {
        testkit::LoopbackHttpServer server;
        // Answers the HEAD with the full size, which leads the client to ask for the rest from
        // byte 1000.
        Response head = answer(m_body);
        // A well-formed 206 that starts at byte 10 instead of the requested 1000. Appended to the
        // part, it would give a file with wrong content, so the client has to compare
        // Content-Range with what it asked for.
        Response wrong = answer(m_body.mid(10));
        wrong.status = 206;
        wrong.headers.append(qMakePair(QByteArray("Content-Range"),
                                       "bytes 10-" + QByteArray::number(m_body.size() - 1) + "/" +
                                           QByteArray::number(m_body.size())));
        // Queued answers are used in order: the first goes to the HEAD, the second to the GET.
        server.enqueue(head);
        server.enqueue(wrong);
        QTemporaryDir dir;
        const QString path = dir.filePath("i.deb");
        writeFile(path, m_body.left(1000));
        KitRun run;
        QVERIFY(run.run(server.url("/i.deb"), path));
        QCOMPARE(run.failed, 1);
        QCOMPARE(readAll(path), m_body.left(1000));  // untouched
    }

    // A non-2xx answer fails and writes nothing: a 3xx page is never the installer.
    void kitFailsOnUnsafeOrNon2xx_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<int>("requests");
        QTest::newRow("3xx body without location") << 302 << QByteArray() << 1;
        QTest::newRow("multiple choices") << 300 << QByteArray() << 1;
        // %1 becomes the port of the test server. The target is the same server under a host name
        // that was not named, so a client that followed the redirect would show up as a second
        // request.
        QTest::newRow("redirect to plain http elsewhere") << 302 << QByteArray("http://localhost:%1/i.deb") << 1;
        QTest::newRow("redirect to another scheme") << 302 << QByteArray("ftp://127.0.0.1:%1/i.deb") << 1;
        QTest::newRow("not found") << 404 << QByteArray() << 1;
    }
    // Each path on the server gives the same answer, which makes the request count show whether a
    // redirect was followed.
    void kitFailsOnUnsafeOrNon2xx() {
        QFETCH(int, status);
        QFETCH(QByteArray, location);
        QFETCH(int, requests);
        testkit::LoopbackHttpServer server;
        Response r = answer("<html>moved somewhere</html>", status);
        if (!location.isEmpty())
            r.headers.append(qMakePair(QByteArray("Location"), QString::fromLatin1(location).arg(server.port()).toLatin1()));
        server.setDefault(r);
        QTemporaryDir dir;
        KitRun run;
        QVERIFY(run.run(server.url("/i.deb"), dir.filePath("i.deb")));
        QCOMPARE(run.failed, 1);
        QCOMPARE(run.finished, 0);
        // Either no file or an empty one is accepted; what matters is that no byte of the error
        // page was stored.
        QVERIFY(!QFile::exists(dir.filePath("i.deb")) || QFileInfo(dir.filePath("i.deb")).size() == 0);
        QCOMPARE(server.requestCount(), requests);
    }

    void kitFollowsAnAllowedRedirect() {
        testkit::LoopbackHttpServer server;
        Response moved = answer("moved", 302);
        // A relative target is resolved against the first address, so it keeps the permitted host
        // and port.
        moved.headers.append(qMakePair(QByteArray("Location"), QByteArray("/real.deb")));
        server.route("/i.deb", moved);
        server.route("/real.deb", answer(m_body));
        QTemporaryDir dir;
        KitRun run;
        QVERIFY(run.run(server.url("/i.deb"), dir.filePath("i.deb")));
        QCOMPARE(run.finished, 1);
        // The file must hold the second answer; the text "moved" of the redirect page must not end
        // up in it.
        QCOMPARE(readAll(dir.filePath("i.deb")), m_body);
    }

    void kitAddressMustBeHttps() {
        testkit::LoopbackHttpServer server;
        server.setDefault(answer(m_body));
        QTemporaryDir dir;
        KitRun run;
        // localhost would reach the running server, so the zero requests counted below show that
        // the address rule stopped the download and not a missing listener.
        QVERIFY(run.run(QUrl(QString("http://localhost:%1/i.deb").arg(server.port())), dir.filePath("i.deb")));
        QCOMPARE(run.failed, 1);
        QCOMPARE(server.requestCount(), 0);
    }

    void kitFailsWhenTheFileCannotBeWritten() {
        testkit::LoopbackHttpServer server;
        server.setDefault(answer(m_body));
        QTemporaryDir dir;
        KitRun run;
        // The download itself would succeed here; a folder cannot be opened as a file, which
        // leaves the local side as the cause of failure.
        QVERIFY(run.run(server.url("/i.deb"), dir.path()));  // a folder lies at the path
        QCOMPARE(run.failed, 1);
        QVERIFY(run.failure.contains("cannot write"));
    }

    // Gone client, no callback; what arrived stays.
    void kitGoneClientCallsNothing() {
        testkit::LoopbackHttpServer server;
        server.setDefault(slow(m_body));
        QTemporaryDir dir;
        const QString path = dir.filePath("i.deb");
        // Declared outside the inner block because the callbacks hold it by reference and it is
        // read after the client is gone.
        int calls = 0;
        {
            HttpClient client;
            client.get(server.url("/i.deb"))
                .downloadToFile(path)
                .onDownloadProgress([&](qint64, qint64) { ++calls; })
                .onDownloadFinished([&](const QString&) { ++calls; })
                .onDownloadFailed([&](const QString&) { ++calls; })
                .download();
            // Two calls show that the transfer is under way; the block then ends and destroys the
            // client in the middle of it.
            QTRY_VERIFY(calls >= 2);
        }
        const int atEnd = calls;
        // At 50 ms a chunk, about ten more chunks would be due in this time, enough for a leftover
        // callback to show.
        QTest::qWait(500);
        QCOMPARE(calls, atEnd);
        const qint64 kept = QFileInfo(path).size();
        // Both bounds matter: zero would mean that the part was removed, the full size that the
        // transfer had gone on to its end.
        QVERIFY(kept > 0 && kept < m_body.size());
    }

    // ---- the optional-update window ----

    // No digest (the version document as it is published): opened
    // automatically 100 ms after the end. A published digest that matches:
    // the same. One that differs, or that no file can match: deleted, nothing
    // opened, the reason shown.
    void optionalWindowVerifiesBeforeOpening_data() {
        QTest::addColumn<QString>("digest");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("kept");
        QTest::newRow("match") << sha256(installerBytes()) << true << true;
        // Hex digits compare without regard to case.
        QTest::newRow("match, upper case") << sha256(installerBytes()).toUpper() << true << true;
        QTest::newRow("mismatch") << sha256("something else") << false << false;
        QTest::newRow("none") << QString() << true << true;
        // Three characters cannot be a SHA-256 in hex, which takes 64. Such a value counts as a
        // mismatch, not as "no digest published".
        QTest::newRow("malformed") << QString("abc") << false << false;
    }
    void optionalWindowVerifiesBeforeOpening() {
        QFETCH(QString, digest);
        QFETCH(bool, opened);
        QFETCH(bool, kept);
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        server.setDefault(answer(m_body));
        // Set before the window is created, since the window starts its download on its own.
        Upgrade::Instance()->m_strUpdateSha256 = digest;
        UrlRecorder recorder;
        QSignalSpy firstShow(StdUpgradeMgr::getInstance(), &StdUpgradeMgr::sFirstShowUpgrade);
        // Not deleted here: closing the window disposes of it, and Instance() turns null then. The
        // pointer must not be used after that wait.
        auto* window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        const QString path = window->installerPath();
        QCOMPARE(path, dir.filePath("downloading/rekora-mac.deb"));
        auto* failed = window->findChild<QLabel*>("failedLabel");
        auto* pages = window->findChild<QStackedWidget*>("stackedWidget");
        // Waits for either end: the failure label, or page 1, which stands for a finished
        // download.
        QTRY_VERIFY(failed->isVisible() || pages->currentIndex() == 1);
        if (opened) {
            // Retried, because page 1 appears before the automatic opening takes place.
            QTRY_COMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
            // The signal accompanies the automatic opening; the refused downloads below must not
            // send it.
            QCOMPARE(firstShow.count(), 1);
            // "Install Now" opens it again.
            QTest::mouseClick(window->findChild<QPushButton*>("installBtn"), Qt::LeftButton);
            // Compared without waiting: the click opens the installer before it returns.
            QCOMPARE(recorder.urls.size(), 2);
        } else {
            QTest::qWait(300);  // longer than the automatic opening would take
            QVERIFY(recorder.urls.isEmpty());
            QCOMPARE(firstShow.count(), 0);
        }
        QCOMPARE(QFile::exists(path), kept);
        if (!kept) {
            QVERIFY(failed->isVisible());
            QVERIFY(window->findChild<QTextBrowser*>("textBrowser")->toPlainText().contains("checksum"));
            QCOMPARE(window->findChild<QPushButton*>("retryBtn")->text(), QString("Retry"));
        }
        if (kept) {
            QCOMPARE(readAll(path), m_body);
            QCOMPARE(window->findChild<QPushButton*>("installBtn")->text(), QString("Install Now"));
        }
        // The next row creates a window of its own, so this one has to be gone first.
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::Instance());
    }

    // Update in the optional notice closes it and leaves the download window in front, centred.
    void updateButtonOpensTheDownloadWindow() {
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        server.setDefault(slow(m_body));
        Upgrade10Dlg notice(nullptr);
        notice.setVersion("1.4.0");
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QTest::mouseClick(notice.findChild<QPushButton*>("updateBtn"), Qt::LeftButton);
        // Checked right after the click, without waiting: the notice hides and the new window
        // exists before the click handler returns.
        QVERIFY(!notice.isVisible());
        UpgradeProgress10Dlg* window = UpgradeProgress10Dlg::Instance();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible() && !window->isMinimized());
        // Centred means the parent's origin plus half the difference in size. For a window 400
        // wide, x would be 200 + (1000 - 400) / 2 = 500. The position is retried because the
        // window system may apply a move late.
        QTRY_COMPARE(window->pos(), QPoint(m_parent.x() + (m_parent.width() - window->width()) / 2,
                                           m_parent.y() + (m_parent.height() - window->height()) / 2));
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        // Showing up is not enough: the window must also have started its download by itself.
        QTRY_VERIFY(server.requestCount() >= 1);
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::Instance());
    }

    // Closing within the 100 ms after the end never opens the installer.
    void closingRightAfterTheEndOpensNothing() {
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        server.setDefault(answer(m_body));
        // A matching digest, so that nothing but the closing can keep the installer from being
        // opened.
        Upgrade::Instance()->m_strUpdateSha256 = sha256(m_body);
        UrlRecorder recorder;
        auto* window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        auto* pages = window->findChild<QStackedWidget*>("stackedWidget");
        // Closes in the same step in which page 1 appears, ahead of the delayed opening. The
        // window is the context object, so the connection ends with it.
        connect(pages, &QStackedWidget::currentChanged, window, [window](int page) {
            if (page == 1)
                window->onCloseClicked();
        });
        QTRY_VERIFY(!UpgradeProgress10Dlg::Instance());
        // Four times the opening delay; an opening that outlived the window would be recorded by
        // then.
        QTest::qWait(400);
        QVERIFY(recorder.urls.isEmpty());
    }

    // Closing during the transfer ends it, keeps the partial file and lets the next check run.
    void closingDuringTransferKeepsThePart() {
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        server.setDefault(slow(m_body));
        auto* window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        const QString path = window->installerPath();
        auto* bar = window->findChild<QProgressBar*>("progressBar");
        // The percentage starts at 5 with nothing received, so a value of 10 shows that data has
        // arrived: it takes at least 6554 of the 65536 bytes.
        QTRY_VERIFY(bar->value() >= 10);
        QVERIFY(Upgrade::isUpgrading());
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::Instance());
        // The flag must fall with the window, otherwise the next update check would be held back.
        QVERIFY(!Upgrade::isUpgrading());
        // Read after the window is gone, then again 300 ms later, to show that the writing stopped
        // with it.
        const qint64 kept = QFileInfo(path).size();
        QVERIFY(kept > 0 && kept < m_body.size());
        QTest::qWait(300);
        QCOMPARE(QFileInfo(path).size(), kept);  // nothing writes on
    }

    // After a failure Retry continues the same file with a Range request.
    void retryContinuesThePartialFile() {
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        // The queued answer serves the first GET alone; the HEAD and the ranged GET after Retry
        // fall through to the default.
        server.enqueue(cutOff(m_body, 20000));
        server.setDefault(whole(m_body, true));
        Upgrade::Instance()->m_strUpdateSha256 = sha256(m_body);
        UrlRecorder recorder;
        auto* window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        auto* retry = window->findChild<QPushButton*>("retryBtn");
        // One button has two roles: it sends the window to the background while a transfer runs
        // and becomes Retry after a failure. Its text is how the tests tell the state.
        QCOMPARE(retry->text(), QString("Run in Background"));
        QTRY_COMPARE(retry->text(), QString("Retry"));
        QVERIFY(window->findChild<QLabel*>("failedLabel")->isVisible());
        // The part has to survive the failure, because Retry continues from its size.
        QCOMPARE(QFileInfo(window->installerPath()).size(), qint64(20000));
        QTest::mouseClick(retry, Qt::LeftButton);
        QCOMPARE(retry->text(), QString("Run in Background"));
        // The opening also shows that the digest matched over the joined file, 20000 bytes from
        // the first answer and 45536 from the second.
        QTRY_COMPARE(recorder.urls.size(), 1);
        QCOMPARE(readAll(window->installerPath()), m_body);
        const auto seen = server.requests();
        // First the GET that was cut off, then after Retry a HEAD for the size and a GET for the
        // rest.
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[1].method, QByteArray("HEAD"));
        QCOMPARE(rangeOf(seen[2]), QByteArray("bytes=20000-"));
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::Instance());
    }

    // "Run in Background" minimises with a normal frame; restored, the window is
    // frameless again and centred on the dialog parent.
    void runInBackgroundAndBack() {
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        server.setDefault(slow(m_body));
        auto* window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::mouseClick(window->findChild<QPushButton*>("retryBtn"), Qt::LeftButton);
        // The frame is already back when the click returns; minimising may take the window system
        // longer, hence the retried check after it.
        QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
        QTRY_VERIFY(window->isMinimized());
        // Moves the window off centre, so that the position checked below can only come from
        // centring it again.
        window->move(0, 0);
        window->showNormal();
        QTRY_VERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QTRY_VERIFY(window->isVisible() && !window->isMinimized());
        QTRY_COMPARE(window->pos(), QPoint(m_parent.x() + (m_parent.width() - window->width()) / 2,
                                           m_parent.y() + (m_parent.height() - window->height()) / 2));
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::Instance());
    }

    // A language change translates the window again and refits only the second button.
    void languageChangeRefitsTheSecondButton() {
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        server.setDefault(slow(m_body));
        auto* window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Taken before the language change, to compare with the size after it.
        const QSize size = window->size();
        MarloTranslatorManage::Instance()->changeLanguage("de");
        auto* retry = window->findChild<QPushButton*>("retryBtn");
        // The button still says what it does while the download runs.
        QTRY_COMPARE(retry->text(), QString::fromUtf8("Im Hintergrund ausführen"));
        QCOMPARE(window->findChild<QPushButton*>("cancelBtn")->text(), QString("Abbrechen"));
        const int textWidth = retry->fontMetrics().horizontalAdvance(retry->text());
        // Texts narrower than 180 pixels get a fixed 200, wider ones their own width plus 16: 150
        // gives 200, while 190 gives 206.
        QCOMPARE(retry->width(), textWidth < 180 ? 200 : textWidth + 16);
        QCOMPARE(window->size(), size);
        // The language is shared by the whole process, and later tests compare English texts such
        // as "Retry".
        MarloTranslatorManage::Instance()->changeLanguage("en");
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::Instance());
    }

    // A new window starts from zero even where an old part lies.
    void newWindowStartsFromZero() {
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        server.setDefault(whole(m_body, true));
        // The same path the window will work out for itself. The call also creates the folder,
        // which writeFile() needs.
        const QString path = UpgradeInstaller::installerPath(dir.filePath("downloading"), "rekora",
                                                             server.url("/rekora_1.4.0_amd64.deb"));
        // 1000 foreign bytes, fewer than the installer has: a resume would accept them as a part
        // and the finished file would begin with them.
        writeFile(path, QByteArray(1000, 'z'));
        // The window is not shown in this test; creating it is enough to start the download.
        auto* window = new UpgradeProgress10Dlg(nullptr);
        QTRY_VERIFY(window->findChild<QStackedWidget*>("stackedWidget")->currentIndex() == 1);
        QCOMPARE(readAll(path), m_body);
        // A GET as the first request means that there was no size probe: the old part was out of
        // the way before the download began.
        QCOMPARE(server.requests().first().method, QByteArray("GET"));
        QVERIFY(rangeOf(server.requests().first()).isEmpty());
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::Instance());
    }

    // ---- the forced download ----

    // A stall of 5 s fails; Retry empties the file and fetches everything again.
    void forcedStallFailsAndRetryStartsOver() {
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        // 5000 bytes of the announced 65536 arrive.
        Response stall = cutOff(m_body, 5000);
        stall.close = false;  // the connection stays open and silent
        server.enqueue(stall);
        server.setDefault(whole(m_body, true));
        Upgrade::Instance()->m_strUpdateSha256 = sha256(m_body);
        UrlRecorder recorder;
        // Unlike the optional window, this dialog is a local and is not closed by hand: a
        // successful download ends in accepted().
        UpgradeProgressForce10Dlg dialog(nullptr);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        auto* retry = dialog.findChild<QPushButton*>("retryBtn");
        QVERIFY(!retry->isVisible());
        // The default wait of 5 s would end about when the stall is noticed, so 9 s are allowed.
        QTRY_VERIFY_WITH_TIMEOUT(retry->isVisible(), 9000);
        QVERIFY(dialog.findChild<QLabel*>("failedLabel")->isVisible());
        QCOMPARE(QFileInfo(dialog.installerPath()).size(), qint64(5000));  // the part stays until Retry
        QTest::mouseClick(retry, Qt::LeftButton);
        // Accepted once, after the installer was handed over for opening; the stalled first
        // attempt must not have accepted the dialog.
        QTRY_COMPARE(accepted.count(), 1);
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(dialog.installerPath())});
        QCOMPARE(readAll(dialog.installerPath()), m_body);
        QCOMPARE(dialog.installerPath(), dir.filePath("cache/rekora-mac.deb"));
        // The server would honour a Range and 5000 bytes lay on disk, so the missing header shows
        // that Retry chose to start over.
        QVERIFY(rangeOf(server.requests().last()).isEmpty());
    }

    void forcedNon2xxSavesNothing_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("3xx body") << 302 << QByteArray();
        QTest::newRow("redirect to plain http elsewhere") << 302 << QByteArray("http://localhost:%1/i.deb");
        QTest::newRow("not found") << 404 << QByteArray();
    }
    // The forced window follows the same address and status rules as the kit: neither the page nor
    // a refused redirect target may become the installer.
    void forcedNon2xxSavesNothing() {
        QFETCH(int, status);
        QFETCH(QByteArray, location);
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        Response r = answer("<html>moved somewhere</html>", status);
        if (!location.isEmpty())
            r.headers.append(qMakePair(QByteArray("Location"), QString::fromLatin1(location).arg(server.port()).toLatin1()));
        server.setDefault(r);
        UrlRecorder recorder;
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        QTRY_VERIFY(dialog.findChild<QPushButton*>("retryBtn")->isVisible());
        // Leaves time for a late write or an opening before the checks that expect neither.
        QTest::qWait(100);
        QVERIFY(dialog.findChild<QLabel*>("failedLabel")->isVisible());
        // QFileInfo reports 0 for a missing file too, so both no file and an empty one pass.
        QCOMPARE(QFileInfo(dialog.installerPath()).size(), qint64(0));
        QVERIFY(recorder.urls.isEmpty());
    }

    // An installer file that cannot be created is a failure the user can retry, not a silent stop.
    void forcedUnwritableFileOffersRetry() {
        testkit::LoopbackHttpServer server;
        QTemporaryDir dir;
        configure(server, dir, &m_parent);
        server.setDefault(answer(m_body));
        // A plain file named "cache" takes the place of the folder, so the installer path below it
        // cannot be created.
        writeFile(dir.filePath("cache"), "a file where the folder should be");
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        QTRY_VERIFY(dialog.findChild<QPushButton*>("retryBtn")->isVisible());
        QVERIFY(dialog.findChild<QLabel*>("failedLabel")->isVisible());
        QCOMPARE(dialog.findChild<QPushButton*>("retryBtn")->text(), QString("Retry"));
        // The file is opened before the network is used: with nowhere to write, no request goes
        // out.
        QCOMPARE(server.requestCount(), 0);
    }

    // The whole forced road in a child process: it must end with status 0,
    // having opened the installer (with or without a published digest), or at
    // once from the close button.
    void forcedPathEndsTheProcess_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("opened");
        QTest::newRow("update, download, open") << "update" << true;
        QTest::newRow("no digest published") << "update-nodigest" << true;
        QTest::newRow("close button of the notice") << "close" << false;
    }
    void forcedPathEndsTheProcess() {
        QFETCH(QString, mode);
        QFETCH(bool, opened);
        QProcess child;
        // Puts the child's error output into the same stream, so a failing check prints all it
        // said.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same test program again; main() sees the switch and runs forcedChild()
        // instead of the tests. A child is needed because a successful forced update ends the
        // process it runs in.
        child.start(QCoreApplication::applicationFilePath(), {"--forced-child", mode});
        // Longer than the 20 s the child waits, so a child that fails to end by itself still
        // returns its own exit code and message.
        QVERIFY(child.waitForFinished(30000));
        const QByteArray output = child.readAll();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // forcedChild() returns 2 when the loopback host is refused and 3 when the forced update
        // did not end the process.
        QVERIFY2(child.exitCode() == 0, output.constData());
        // Status 0 alone could also come from a child that stopped before the update check; this
        // line shows that it got that far.
        QVERIFY2(output.contains("CHILD READY"), output.constData());
        QCOMPARE(output.contains("OPENED file://"), opened);
        QVERIFY2(!output.contains("CHILD RETURNED"), output.constData());
    }
};

// Stands in for the desktop in the child and prints what it was asked to open.
class PrintingUrlHandler : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by slot name, so open() has to stay a slot under exactly this name.
    PrintingUrlHandler() { QDesktopServices::setUrlHandler("file", this, "open"); }
    // Qt keeps a pointer to the handler; it has to be withdrawn before the object is gone.
    ~PrintingUrlHandler() override { QDesktopServices::unsetUrlHandler("file"); }
public slots:
    void open(const QUrl& url) {
        printf("OPENED %s\n", url.toString().toUtf8().constData());
        // Output to a pipe is buffered, and the process ends soon after the opening; the flush
        // puts the line out first.
        fflush(stdout);
    }
};

// The child of forcedPathEndsTheProcess: a forced update found by a silent
// check; the notice is answered by `mode`. Returning from here is a failure.
static int forcedChild(const QString& mode) {
    // The permission given in initTestCase belongs to the parent process, so the child has to name
    // the host again.
    if (!UpgradeUrlPolicy::allowPlainHttpHost("127.0.0.1"))
        return 2;
    testkit::LoopbackHttpServer server;
    QTemporaryDir dir;
    QWidget parent;
    parent.setGeometry(200, 150, 1000, 700);
    parent.show();
    configure(server, dir, &parent);
    const QByteArray body = installerBytes();
    // The "update" mode publishes the digest of the served body; "update-nodigest" leaves it empty
    // and must open the installer all the same.
    const QString digest = mode == "update-nodigest" ? QString() : sha256(body);
    server.route("/version.json", answer(document("1.4.0", true, "<p>Must have</p>", digest)));
    server.route("/rekora_1.4.0_amd64.deb", answer(body));
    // The process ends right after the opening: print it at once.
    PrintingUrlHandler handler;
    // Reacts to the forced notice and ignores other windows, among them the download dialog that
    // follows it.
    WindowWatcher watcher([mode](QWidget* w) {
        if (auto* notice = qobject_cast<UpgradeForce10Dlg*>(w)) {
            // The click waits 100 ms so that the notice is up before it is pressed. With the
            // notice as context the timer is dropped if the notice goes first, and `mode` is
            // copied because the lambda runs after this call has returned.
            QTimer::singleShot(100, notice, [notice, mode] {
                QTest::mouseClick(notice->findChild<QPushButton*>(mode == "close" ? "closeBtn" : "updateBtn"),
                                  Qt::LeftButton);
            });
        }
    });
    printf("CHILD READY\n");
    fflush(stdout);
    // Starts the whole road: version document, notice, click, download, opening. It runs in the
    // event loop of the wait below.
    StdUpgradeMgr::getInstance()->checkForUpdatesSilently();
    // The process is expected to end inside this wait. Reaching the next line means that it did
    // not, which the parent sees by the message and by status 3.
    QTest::qWait(20000);
    printf("CHILD RETURNED\n");
    return 3;
}

int main(int argc, char* argv[]) {
    // Two arguments are required because the mode is read from argv[2] further down.
    const bool child = argc > 2 && std::strcmp(argv[1], "--forced-child") == 0;
    // Done before QApplication exists, and under a separate name for the child, which runs while
    // its parent is still in its own sandbox.
    testkit::enterSandbox(child ? "TestUpgradeDownloadChild" : "TestUpgradeDownload");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Must come before qExec(), which would try to read the child's switch as a Qt Test option.
    if (child)
        return forcedChild(QString::fromLatin1(argv[2]));
    TestUpgradeDownload tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_upgrade_download.moc"
