// The stream-download section's small widgets and dialogs: the completion
// toast, the loading panel and its indicator, the failure report posted to a
// loopback server, and the start helper with its question boxes.

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include "download_tip_widget.h"
#include "downloaderdatamanage.h"
#include "downloaderstoragepath.h"
#include "downloadhelper.h"
#include "loadingwd.h"
#include "marlomobileutil.h"
#include "mmu_engine.h"
#include "reportanissue.h"
#include "stdloading.h"
#include "testkit/httpserver.h"
#include "testkit/sandbox.h"

namespace {
// Holds each message that keepLog has received since it was installed or since the last clear. The
// report test empties it just before submitting, then searches it for text that must not be
// logged.
QStringList s_log;
QtMessageHandler s_previous = nullptr;
// Installed by initTestCase, it stores the text first and then passes the message on to the
// handler it replaced, so normal test output still appears.
void keepLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    s_log << message;
    if (s_previous)
        s_previous(type, context, message);
}

// Presses the button with this text in the next modal box.
void answerNextBox(const QString& buttonText) {
    // Call this before the code that opens the box: that call does not return until the box is
    // answered, so the click has to come from a timer firing inside the box's own event loop.
    QTimer::singleShot(50, [buttonText] {
        QWidget* box = QApplication::activeModalWidget();
        // With no modal box up yet, it arms itself again and so polls every 50 ms without a limit.
        // Use it only when a box is sure to follow, or the click lands in a later test step's box.
        if (!box)
            return answerNextBox(buttonText);
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            if (b->text() == buttonText && b->isVisible()) {
                b->click();
                return;
            }
        }
        qWarning() << "no button" << buttonText;
    });
}
}  // namespace

// Stands in for the browser in loginSitesAndPlaylists. QDesktopServices finds the slot by its
// name, so open must remain a slot that takes a QUrl.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Qt Test runs the private slots in declaration order, with initTestCase once before the rest. A
// slot ending in _data supplies the rows for the slot of the same name without that ending.
// filledReport is no slot, so it is not run as a test.
class TestDownloaderWidgets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void indicatorRing();
    void loadingPanelSizes_data();
    void loadingPanelSizes();
    void toastHidesAndStays();
    void reportSummaryAndEmptyEmail();
    void reportPostedAsTheServerReceivesIt();
    void reportRefusedOrFailing_data();
    void reportRefusedOrFailing();
    void startHelperMakesRecordsAndParses();
    void optionLists();
    void loginSitesAndPlaylists();

private:
    ReportAnIssue* filledReport(const QString& address);
};

void TestDownloaderWidgets::initTestCase() {
    s_previous = qInstallMessageHandler(keepLog);
    DownloaderStoragePath::Instance();
    // startHelperMakesRecordsAndParses expects its download paths to begin with this folder, so
    // the two must change together.
    DownloaderStoragePath::setStoragePath(testkit::sandboxHome() + "/Records");
    new Marlomobileutil();
}

void TestDownloaderWidgets::indicatorRing() {
    StdLoading dots;
    dots.resize(40, 40);
    QCoreApplication::sendPostedEvents();
    dots.grab();  // a resize reaches it before the first frame
    QCOMPARE(dots.orbitRadius(), 15.0f);
    // Eight points 45 degrees apart on a circle of radius 15 around (20, 20), starting at the
    // right and going clockwise, as y grows downwards. The second is 20 + 15 * 0.7071 = 30.607 on
    // both axes.
    const QPointF expected[] = {{35, 20}, {30.607, 30.607}, {20, 35}, {9.393, 30.607},
                                {5, 20},  {9.393, 9.393},   {20, 5}, {30.607, 9.393}};
    // The radii shrink from 4 to 1.5 in seven equal steps of 2.5 / 7, about 0.357, so the second
    // is 3.643.
    const float radii[] = {4, 3.643f, 3.286f, 2.929f, 2.571f, 2.214f, 1.857f, 1.5f};
    QCOMPARE(dots.centres().size(), 8);
    for (int i = 0; i < 8; ++i) {
        QVERIFY(qAbs(dots.centres()[i].x - expected[i].x()) < 0.01);
        QVERIFY(qAbs(dots.centres()[i].y - expected[i].y()) < 0.01);
        QVERIFY(qAbs(dots.radii()[i] - radii[i]) < 0.001);
    }
    StdLoading fresh;
    fresh.resize(40, 40);
    fresh.grab();  // painted frame 0, now at frame 1
    QCOMPARE(fresh.frame(), 1);
    // Painting moves the frame on by one, and the largest radius moves with it: at frame 1 it
    // belongs to dot 1.
    QVERIFY(qAbs(fresh.radiusOfDot(1) - 4) < 0.001);
    StdLoading wide;
    wide.resize(60, 40);
    wide.grab();
    // The first dot is at 20 + 15 = 35. A ring centred in the full width of 60 would put it at 30
    // + 15 = 45.
    QCOMPARE(wide.centres()[0].x, 35.0f);  // the ring keeps to the left 40 x 40 square
    QVERIFY(!wide.isRunning());
    wide.start();
    QVERIFY(wide.isRunning());
}

// The expected panel width is 30% of the widget's width, but at least 260: 300 gives 90 and 866
// gives 259.8, both raised to 260, while 870 gives 261. The dot is 15% of the panel width, so 261
// gives 39.15, cut to 39.
void TestDownloaderWidgets::loadingPanelSizes_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("dot");
    QTest::newRow("300") << 300 << QSize(260, 107) << 39;
    QTest::newRow("866") << 866 << QSize(260, 107) << 39;
    QTest::newRow("870") << 870 << QSize(261, 108) << 39;
    QTest::newRow("1000") << 1000 << QSize(300, 124) << 45;
}

void TestDownloaderWidgets::loadingPanelSizes() {
    QFETCH(int, width);
    QFETCH(QSize, panel);
    QFETCH(int, dot);
    LoadingWd loading;
    QVERIFY(loading.indicator()->isRunning());
    loading.resize(width, 144);
    // Qt holds back the resize event of a hidden widget until it is shown, so the sizes are read
    // only after this call.
    loading.show();
    QCOMPARE(loading.panel()->maximumSize(), panel);
    QCOMPARE(loading.indicator()->maximumSize(), QSize(dot, dot));
}

void TestDownloaderWidgets::toastHidesAndStays() {
    // A QPointer turns null when its object is destroyed, which lets the check after the click
    // tell a hidden toast from a deleted one.
    QPointer<download_tip_widget> toast = new download_tip_widget;
    QVERIFY(toast->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(toast->findChild<QLabel*>("lab_context")->text(), QString("File download completed."));
    toast->show();
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->closeButton()->geometry(), QRect(310, 20, 16, 16));
    QTest::mouseClick(toast->closeButton(), Qt::LeftButton);
    QVERIFY(!toast->isVisible());
    QVERIFY(toast);  // hidden, not destroyed: its owner deletes it
    delete toast;
}

// The caller owns the returned dialog. The page address contains an ampersand on purpose, so the
// posted form must escape it to keep its fields apart.
ReportAnIssue* TestDownloaderWidgets::filledReport(const QString& address) {
    auto* report = new ReportAnIssue;
    report->setProductInfo("Rekora", "1.0.0", "linux");
    report->setDownloadError(403, "https://site.example/watch?v=1&t=2", "mp4", 720);
    report->setReportUrl(address);
    return report;
}

void TestDownloaderWidgets::reportSummaryAndEmptyEmail() {
    // No server is needed here: the empty e-mail stops the submit before anything is posted.
    QScopedPointer<ReportAnIssue> report(filledReport("http://127.0.0.1:9/feedback/addFeedback"));
    const QStringList lines = report->findChild<QLabel*>("label")->text().split('\n');
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QString("Product: Rekora linux 1.0.0"));
    // Only the start is compared, since the rest depends on the machine running the test.
    QVERIFY(lines[1].startsWith("Os Version: "));
    QCOMPARE(lines.mid(2), QStringList({"ErrorCode: 403", "Url: https://site.example/watch?v=1&t=2", "Format: mp4",
                                        "Quality: 720"}));
    QVERIFY(report->findChild<QLabel*>("reportAnIssure_errorLabel")->text().isEmpty());
    QTest::mouseClick(report->findChild<QPushButton*>("btnSubmit"), Qt::LeftButton);
    QCOMPARE(report->findChild<QLabel*>("reportAnIssure_errorLabel")->text(), QString("Email can't be empty."));
    QVERIFY(report->findChild<QPushButton*>("btnSubmit")->isEnabled());
    QVERIFY(ReportAnIssue::defaultReportUrl().endsWith(":8086/feedback/addFeedback"));
    QVERIFY(ReportAnIssue::defaultReportUrl().startsWith("https://"));
}

void TestDownloaderWidgets::reportPostedAsTheServerReceivesIt() {
    testkit::LoopbackHttpServer server;
    testkit::LoopbackHttpServer::Response r;
    r.body = R"({"code":{"error":"00000","msg":"ok"}})";
    // The delay keeps the reply pending long enough for the disabled button and the second press
    // to be checked.
    r.delayMs = 300;
    server.setDefault(r);
    QScopedPointer<ReportAnIssue> report(filledReport(server.url("/feedback/addFeedback?token=secret").toString()));
    report->findChild<QPlainTextEdit*>("questionTextEdit")->setPlainText("a&b=c, ünïcode");
    report->findChild<QLineEdit*>("emailLineEdit")->setText("someone+tag@mail.example");
    QSignalSpy finished(report.data(), &QDialog::finished);
    s_log.clear();
    QPushButton* submit = report->findChild<QPushButton*>("btnSubmit");
    QTest::mouseClick(submit, Qt::LeftButton);
    QVERIFY(!submit->isEnabled());
    QTest::mouseClick(submit, Qt::LeftButton);  // a second press while waiting sends nothing
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QCOMPARE(finished[0][0].toInt(), int(QDialog::Accepted));
    QCOMPARE(server.requestCount(), 1);
    const testkit::LoopbackHttpServer::Request req = server.requests().first();
    QCOMPARE(req.method, QByteArray("POST"));
    QCOMPARE(req.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // Splitting comes before decoding, so an unescaped ampersand in any value would produce more
    // than five fields.
    const QList<QByteArray> fields = req.body.split('&');
    QCOMPARE(fields.size(), 5);
    QStringList names;
    QMap<QString, QString> values;
    for (const QByteArray& f : fields) {
        const int eq = f.indexOf('=');
        names << f.left(eq);
        // fromPercentEncoding leaves a plus sign as it is, so the space in the description must
        // arrive as %20 for the comparison to hold.
        values[f.left(eq)] = QUrl::fromPercentEncoding(f.mid(eq + 1));
    }
    QCOMPARE(names, QStringList({"system_info", "description", "email", "format", "quality"}));
    QCOMPARE(values["description"], QString("a&b=c, ünïcode"));
    QCOMPARE(values["email"], QString("someone+tag@mail.example"));
    QCOMPARE(values["format"], QString("mp4"));
    QCOMPARE(values["quality"], QString("720"));
    QVERIFY(values["system_info"].startsWith("{ \"ErrorCode\": 403, \"Os Version\": \""));
    QVERIFY(values["system_info"].endsWith("\"Product\": \"Rekora linux 1.0.0\", \"Url\": \"https://site.example/watch?v=1&t=2\" }"));
    // The log names the address without its query, and neither the e-mail nor the words.
    const QString log = s_log.join('\n');
    QVERIFY(log.contains("ReportAnIssue::reportIssue()"));
    QVERIFY(!log.contains("someone"));
    QVERIFY(!log.contains("a&b=c"));
    QVERIFY(!log.contains("secret"));
}

// A JSON reply with an error code other than 00000 shows the server's own msg. An HTTP failure and
// a body that is not JSON share one general text, while a blank body leaves the label empty.
void TestDownloaderWidgets::reportRefusedOrFailing_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused") << 200 << QByteArray(R"({"code":{"error":"10001","msg":"bad"}})") << "bad";
    QTest::newRow("http error") << 500 << QByteArray("oops") << "Network error. Please try again.";
    QTest::newRow("not json") << 200 << QByteArray("<html>") << "Network error. Please try again.";
    QTest::newRow("empty") << 200 << QByteArray("  ") << "";
}

void TestDownloaderWidgets::reportRefusedOrFailing() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    testkit::LoopbackHttpServer server;
    testkit::LoopbackHttpServer::Response r;
    r.status = status;
    r.body = body;
    server.setDefault(r);
    QScopedPointer<ReportAnIssue> report(filledReport(server.url("/feedback/addFeedback").toString()));
    report->findChild<QLineEdit*>("emailLineEdit")->setText("   ");  // blanks pass: only empty is refused
    QPushButton* submit = report->findChild<QPushButton*>("btnSubmit");
    QTest::mouseClick(submit, Qt::LeftButton);
    QVERIFY(!submit->isEnabled());
    // The button is enabled again once the reply has been handled, so this wait must come before
    // the label is read.
    QTRY_VERIFY_WITH_TIMEOUT(submit->isEnabled(), 5000);
    QCOMPARE(report->findChild<QLabel*>("reportAnIssure_errorLabel")->text(), message);
    // 0 is QDialog::Rejected, also the initial result: a failed report must not accept the dialog.
    QCOMPARE(report->result(), 0);
    QVERIFY(!report->findChild<LoadingWd*>()->isVisible());
}

void TestDownloaderWidgets::startHelperMakesRecordsAndParses() {
    // Lines are trimmed and duplicates merged. The line that is no address and the line holding
    // two addresses with a space between them are both dropped, leaving one entry.
    QCOMPARE(DownloadHelper::normalizeUrl("  https://a.example/v  \nhttps://a.example/v\n\nnot a url\n"
                                          "https://b.example/1 https://c.example/2"),
             QSet<QString>{"https://a.example/v"});
    // With no usable address the result is 1; the cases below expect 3 once a record has been made
    // and parsing requested.
    QCOMPARE(DownloadHelper::startDownload(DownloadParam{"no address here", 720, "mp4", ""}), 1);
    QSignalSpy inserted(DownloaderDataManage::instance(), &DownloaderDataManage::sInsertLibraryItem);
    // Each format with the file type, engine kind and folder it must lead to. Matching is
    // case-sensitive: "MP4" counts as unknown and gives type 0 and an empty item format, yet the
    // file name still ends in .MP4.
    struct Case {
        QString format;
        int filetype;
        QString engineKind;
        QString folder;
    } cases[] = {{"mp4", 2, "2", "/download/video/"}, {"mp3", 1, "1", "/download/audio/"},
                 {"photo", 4, "8", "/download/video/"}, {"MP4", 0, "0", "/download/video/"}};
    for (const Case& c : cases) {
        // The engine's call log and the spy outlast a round, so both are cleared to let each case
        // count exactly one insert and one parse.
        mmu_test_clear_calls();
        inserted.clear();
        const QString url = "https://site.example/" + c.format;
        // The same address twice, with CRLF endings and a trailing space, must collapse into a
        // single download.
        QCOMPARE(DownloadHelper::startDownload(DownloadParam{url + "\r\n" + url + " \r\n", 480, c.format, ""}), 3);
        QCOMPARE(inserted.count(), 1);
        const LibraryItemPtr item = inserted[0][0].value<LibraryItemPtr>();
        QCOMPARE(item->filetype, c.filetype);
        QCOMPARE(item->format, c.format == "MP4" ? QString() : c.format);
        QCOMPARE(item->title, url);
        QCOMPARE(item->source_url, url);
        QVERIFY(item->downloading_path.startsWith(QDir::cleanPath(testkit::sandboxHome() + "/Records") + c.folder));
        QVERIFY(item->downloading_path.endsWith("}." + c.format));
        // The first call, without a buffer, asks for the length; the extra byte leaves room for
        // the terminating zero.
        QByteArray calls(mmu_test_calls(nullptr, 0) + 1, '\0');
        mmu_test_calls(calls.data(), calls.size());
        const QStringList parse = QString::fromUtf8(calls).split('\n').filter(QRegularExpression("^parseUrl\t"));
        QCOMPARE(parse.size(), 1);
        // split keeps empty parts, so the missing subtitle language still takes up f[4] and the
        // later indexes stay put.
        const QStringList f = parse[0].split('\t');
        QCOMPARE(f[1], c.engineKind);
        QCOMPARE(f[2], url);
        QCOMPARE(f[3], QString("480"));
        QCOMPARE(f[4], QString());  // no subtitle language: no suffix
        QCOMPARE(f[6], item->downloading_path);
        QCOMPARE(f[9], QString::number(item->fileId));
    }
}

void TestDownloaderWidgets::optionLists() {
    QCOMPARE(DownloadHelper::downloaderMediaFormatValueList(), QStringList({"mp4", "mp3"}));
    // Labels and values are separate lists, so an entry added to one needs a partner in the other.
    QCOMPARE(DownloadHelper::downloaderVideoQualityList().size(), DownloadHelper::downloaderVideoQualityValueList().size());
    QCOMPARE(DownloadHelper::downloaderVideoQualityValueList().first(), 8640);
    QCOMPARE(DownloadHelper::downloaderAudioQualityList(), QStringList({"Best", "High", "Medium", "Low"}));
    QCOMPARE(DownloadHelper::downloaderAudioQualityValueList(), QList<int>({512, 256, 192, 128}));
}

void TestDownloaderWidgets::loginSitesAndPlaylists() {
    UrlCatcher catcher;
    // The handler is global to the application and points at a local object, hence the unset at
    // the end of the test.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QWidget frame;
    frame.resize(800, 600);
    frame.show();

    QString plain = "https://site.example/watch?v=1";
    QVERIFY(!DownloadHelper::checkLoginUrlOrListAndShowDialog(plain, &frame));
    QVERIFY(!QApplication::activeModalWidget());

    // An address with both a video and a list brings up the question. Choosing "Clip" returns
    // false and edits the string in place: the stray space before the ampersand goes, while the
    // list parameter stays.
    QString clip = "https://site.example/watch?v=1 &list=PL1&index=3";
    answerNextBox("Clip");
    QVERIFY(!DownloadHelper::checkLoginUrlOrListAndShowDialog(clip, &frame));
    QCOMPARE(clip, QString("https://site.example/watch?v=1&list=PL1&index=3"));
    QVERIFY(catcher.opened.isEmpty());

    // Here there is a list but no v parameter. "Download App" opens the installer address through
    // the catcher and returns true.
    QString whole = "https://site.example/playlist?x=1&list=PL1";
    answerNextBox("Download App");
    QVERIFY(DownloadHelper::checkLoginUrlOrListAndShowDialog(whole, &frame));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(DownloadHelper::installerUrl())});

    QString login = "https://photoshare.example/p/1";
    answerNextBox("OK");
    QVERIFY(DownloadHelper::checkLoginUrlOrListAndShowDialog(login, &frame));
    // Still the one address from the playlist step: the login box returns true without opening
    // anything.
    QCOMPARE(catcher.opened.size(), 1);
    QVERIFY(frame.findChildren<QDialog*>().isEmpty());  // every mask went with its box
    QDesktopServices::unsetUrlHandler("https");
}

REKORA_TEST_MAIN(TestDownloaderWidgets)
#include "test_downloader_widgets.moc"
