// The download page's tab header and its three-step guide, driven as a user
// would: clicks, the red dot, the close animation and Escape.

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QProgressBar>
#include <QTimer>

#include "download_guid.h"
#include "ganalytics.h"
#include "download_tab_widget.h"
#include "downloaderstoragepath.h"
#include "downloadinglistitemwidget.h"
#include "downloadingmenu.h"
#include "marlomobileutil.h"
#include "mmu_engine.h"
#include "testkit/httpserver.h"
#include "testkit/sandbox.h"

// Drives the tab header, the guide and a download list row through their signals, slots and named
// child widgets, then checks what a user would see. The tab and guide tests build a fresh widget
// on the stack and read its state after clicks, keys or hand-made timer ticks. The row tests do
// the same with a row in a given state, and those that fetch pictures add a loopback server and
// the snapshot cache on disk. Cache files, the analytics queue and the bridge object outlive a
// single test, so tests that depend on them first clear them or take a baseline.
class TestDownloaderPage : public QObject {
    Q_OBJECT
private slots:
    void tabsSwitchAndUnderline();
    void redPointOnRecorded();
    void guideFliesToTheHelpButton();
    void escapeClosesTheGuideTheSameWay();
    void clickDuringTheAnimationRestartsIt();

    void rowStartsStoppedAndNumbers();
    void rowOperateButton_data();
    void rowOperateButton();
    void rowDurationLiveAndTitle();
    void rowSnapshotCroppedFromCache();
    void rowFailingThumbnailStopsRetrying();
    void rowPreviewRoundedOnTheNextUpdate();
    void rowFailureSentOnce();
    void rowReportOnlyWhenFailed();
    void rowMenuSizes();
};

namespace {
// Returns the underline labels now showing, in tab order, so a test can check both that there is
// exactly one and which it is. The tabs must be shown first, because isVisible() is false for
// children of a hidden window.
QList<QLabel*> visibleLines(download_tab_widget& tabs) {
    QList<QLabel*> out;
    for (const char* name : {"lab_pre_record", "lab_recording", "lab_recorded"}) {
        QLabel* l = tabs.findChild<QLabel*>(name);
        if (l->isVisible())
            out << l;
    }
    return out;
}
}  // namespace

void TestDownloaderPage::tabsSwitchAndUnderline() {
    download_tab_widget tabs;
    tabs.show();
    QSignalSpy checked(&tabs, &download_tab_widget::sig_check_tab);
    QCOMPARE(visibleLines(tabs).size(), 1);
    QCOMPARE(visibleLines(tabs).first()->objectName(), QString("lab_pre_record"));
    QVERIFY(tabs.findChild<QPushButton*>("btn_record_pre")->isChecked());
    // The last button appears twice on purpose: the fourth click lands on the tab that is already
    // current and must still emit sig_check_tab with 0.
    const char* buttons[] = {"btn_recording", "btn_recorded", "btn_record_pre", "btn_record_pre"};
    const int expected[] = {1, 2, 0, 0};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(tabs.findChild<QPushButton*>(buttons[i]), Qt::LeftButton);
        QCOMPARE(checked.last().first().toInt(), expected[i]);
        QCOMPARE(visibleLines(tabs).size(), 1);
        QVERIFY(tabs.findChild<QPushButton*>(buttons[i])->isChecked());
    }
    QCOMPARE(checked.count(), 4);  // the same tab again still reports
    // Selecting from code goes the same way as a click: the signal is emitted, the underline moves
    // and the previously checked button is released.
    tabs.check_tab(1);
    QCOMPARE(checked.last().first().toInt(), 1);
    QCOMPARE(visibleLines(tabs).first()->objectName(), QString("lab_recording"));
    QVERIFY(!tabs.findChild<QPushButton*>("btn_record_pre")->isChecked());
}

void TestDownloaderPage::redPointOnRecorded() {
    download_tab_widget tabs;
    tabs.resize(840, 36);
    tabs.show();
    // The dot's expected place is computed from the width of widget_3, so the window has to be
    // laid out and on screen before that width is read.
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QLabel* dot = tabs.redPoint();
    QVERIFY(!dot->isVisible());
    tabs.show_red_point(true);
    QVERIFY(dot->isVisible());
    QWidget* third = tabs.findChild<QWidget*>("widget_3");
    QCOMPARE(dot->parentWidget(), third);
    // The position is relative to widget_3, the dot's parent: 15 pixels in from its right edge and
    // 3 down. If the tab were 280 wide, the dot would sit at x = 265.
    QCOMPARE(dot->pos(), QPoint(third->width() - 15, 3));
    tabs.check_tab(2);  // from code: the dot stays
    QVERIFY(dot->isVisible());
    // A real click counts as the user having looked at the recorded tab and clears the dot, unlike
    // the check_tab(2) call above.
    QTest::mouseClick(tabs.findChild<QPushButton*>("btn_recorded"), Qt::LeftButton);
    QVERIFY(!dot->isVisible());
}

void TestDownloaderPage::guideFliesToTheHelpButton() {
    download_guid guide;
    guide.resize(880, 502);
    // The rectangle is handed over in global coordinates and helpPoint() gives it back in the
    // guide's own. x = 930 lies to the right of the 880 wide guide, so the target may be outside
    // the widget.
    guide.setHelpBtnRect(QRect(guide.mapToGlobal(QPoint(930, 50)), QSize(20, 20)));
    QCOMPARE(guide.helpPoint(), QPoint(930, 50));
    guide.show();
    QSignalSpy closed(&guide, &download_guid::sig_close);
    QTest::mouseClick(guide.closeButton(), Qt::LeftButton);
    // Closing swaps the live content for a picture that starts at the guide's full size; the ticks
    // then shrink and move that picture.
    QVERIFY(!guide.findChild<QWidget*>("widget")->isVisible());
    QVERIFY(guide.picture()->isVisible());
    QCOMPARE(guide.picture()->geometry(), QRect(0, 0, 880, 502));
    // Ticks by hand: the widths the animation runs through.
    guide.onTimeout();
    QCOMPARE(guide.picture()->geometry(), QRect(108, 28, 734, 517));
    QList<int> widths;
    // No event loop runs between these calls, so the guide's own timer cannot add ticks and the
    // list is exact. The limit of 40 ends the loop if sig_close never comes.
    while (closed.isEmpty() && widths.size() < 40) {
        guide.onTimeout();
        widths << guide.picture()->width();
    }
    // Each new width is the old one divided by 1.2 and rounded up: 734 / 1.2 = 611.7 gives 612,
    // and 425 / 1.2 = 354.2 gives 355. The second 21 is the tick that emits sig_close and leaves
    // the width alone.
    QCOMPARE(widths, QList<int>({612, 510, 425, 355, 296, 247, 206, 172, 144, 120, 100, 84, 70, 59, 50, 42, 35,
                                 30, 25, 21, 21}));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(guide.picture()->y(), 55);
    // A late tick after the end must not emit sig_close again.
    guide.onTimeout();
    QCOMPARE(closed.count(), 1);
}

void TestDownloaderPage::escapeClosesTheGuideTheSameWay() {
    download_guid guide;
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    QSignalSpy closed(&guide, &download_guid::sig_close);
    QTest::keyClick(&guide, Qt::Key_Escape);
    QVERIFY(guide.picture()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 3000);  // by the timer, about 330 ms
    // Escape on a guide that has already closed must not start a second animation; the wait gives
    // a wrongly restarted one time to show itself.
    QTest::keyClick(&guide, Qt::Key_Escape);
    QTest::qWait(100);
    QCOMPARE(closed.count(), 1);
}

void TestDownloaderPage::clickDuringTheAnimationRestartsIt() {
    download_guid guide;
    guide.resize(880, 502);
    guide.show();
    QSignalSpy closed(&guide, &download_guid::sig_close);
    guide.showCloseAnimation();
    for (int i = 0; i < 5; ++i)
        guide.onTimeout();
    // In the width sequence of the test above, five ticks from 880 give 734, 612, 510, 425 and
    // 355, so the picture is well under way here.
    QVERIFY(guide.picture()->width() < 400);
    guide.showCloseAnimation();  // a further click on the uncovered button
    // The restart begins again from the full-size picture, not from the shrunken one, and the two
    // starts together still end in a single sig_close.
    QCOMPARE(guide.picture()->geometry(), QRect(0, 0, 880, 502));
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 3000);
}

namespace {
// Creates the object on first use and keeps it for the rest of the run; nothing here deletes it.
// Tests that ignore the result call this just so that the object exists before their rows do.
Marlomobileutil* bridge() {
    static Marlomobileutil* b = new Marlomobileutil();
    return b;
}
// Finds a child by its object name. The callers use the pointer without checking it, so renaming a
// widget in the row means changing the name here too.
template <typename T>
T* child(QWidget* w, const char* name) {
    return w->findChild<T*>(name);
}
}  // namespace

void TestDownloaderPage::rowStartsStoppedAndNumbers() {
    bridge();
    DownloadingListItemWidget row(7, TavloDownloader::Idle, nullptr);
    QCOMPARE(row.size(), QSize(792, 115));
    QCOMPARE(child<QLabel>(&row, "downloadingStatus")->text(), QString("Stopped"));
    QVERIFY(child<QLabel>(&row, "downloadingStatus")->styleSheet().contains("#9C9C9C"));
    // isVisibleTo(&row) tells whether the child would show if the row did, which is what matters
    // here as this row is never shown.
    QVERIFY(!child<QWidget>(&row, "downloadingData")->isVisibleTo(&row));
    // Numbers are padded to two digits but never cut: 9 becomes "09", while 123 stays "123".
    const struct {
        int n;
        const char* text;
    } numbers[] = {{1, "01"}, {9, "09"}, {10, "10"}, {123, "123"}};
    for (const auto& c : numbers) {
        row.setIndex(c.n);
        QCOMPARE(child<QLabel>(&row, "lab_order")->text(), QString(c.text));
    }
    row.setProgress(42);
    QCOMPARE(child<QProgressBar>(&row, "downloading_progressbar")->value(), 42);
    QCOMPARE(child<QLabel>(&row, "marlo_progesstxt")->text(), QString("42%"));
    row.setFormat("mp4");
    QCOMPARE(child<QLabel>(&row, "downloadingFormatLabel")->text(), QString("MP4"));
    row.showStatusText(false);
    QVERIFY(child<QWidget>(&row, "downloadingData")->isVisibleTo(&row));
    // The message is shown as rich text because the row adds its own underlined Report link, so
    // markup inside the message itself has to be escaped. Only the row's own tags may survive.
    row.setErrorText("Error Code(403): <b>HTTP ACCESS FORBIDDEN</b>");
    const QString error = child<QLabel>(&row, "downloadingStatus")->text();
    QVERIFY(error.startsWith("Error Code(403): &lt;b&gt;"));
    QVERIFY(error.endsWith(" <u>Report</u> >"));
    QVERIFY(child<QLabel>(&row, "downloadingStatus")->styleSheet().contains("#FF5555"));
}

void TestDownloaderPage::rowOperateButton_data() {
    QTest::addColumn<int>("state");
    // Both columns hold the numeric values of TavloDownloader::ProgressState: the state the row
    // starts in and the one the button requests. A download that runs asks for 2, the stopped
    // kinds ask for 8, and queued or processing rows ask for nothing.
    QTest::addColumn<int>("asked");  // -1: nothing
    QTest::newRow("idle") << 0 << 8;
    QTest::newRow("paused") << 2 << 8;
    QTest::newRow("failed") << 64 << 8;
    QTest::newRow("restartable") << 128 << 8;
    QTest::newRow("downloading") << 1 << 2;
    QTest::newRow("queued") << 8 << -1;
    QTest::newRow("converting") << 16 << -1;
    QTest::newRow("merging") << 32 << -1;
}

void TestDownloaderPage::rowOperateButton() {
    QFETCH(int, state);
    QFETCH(int, asked);
    DownloadingListItemWidget row(11, TavloDownloader::ProgressState(state), nullptr);
    QSignalSpy operate(&row, &DownloadingListItemWidget::oprateBtnClicked);
    // The slot is called directly, so the states in which the button does nothing are exercised
    // even if the button itself could not be clicked.
    row.onOperateBtnClicked();
    QCOMPARE(operate.count(), asked < 0 ? 0 : 1);
    if (asked < 0)
        return;
    QCOMPARE(operate[0][0].toInt(), 11);
    QCOMPARE(int(operate[0][1].value<TavloDownloader::ProgressState>()), asked);
    QPushButton* op = child<QPushButton>(&row, "downloading_op_btn");
    // The row changes its look at once, without waiting for an answer to its signal. Disabling the
    // button after a request to queue prevents a second request while the row waits.
    if (asked == 8) {  // queued: the wait look, disabled
        QVERIFY(!op->isEnabled());
        QVERIFY(op->styleSheet().contains("downloading_operate_wait.png"));
        QCOMPARE(child<QLabel>(&row, "downloadingStatus")->text(), QString("Waiting in queue"));
    } else {
        QVERIFY(op->isEnabled());
        QVERIFY(op->styleSheet().contains("icon_download_n.png"));
    }
    QSignalSpy removed(&row, &DownloadingListItemWidget::sRemoveItem);
    row.show();
    QTest::keyClick(&row, Qt::Key_Delete);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][0].toInt(), 11);
}

void TestDownloaderPage::rowDurationLiveAndTitle() {
    DownloadingListItemWidget row(3, TavloDownloader::Downloading, nullptr);
    row.show();
    QLabel* duration = child<QLabel>(&row, "downloadingDuration");
    // One leading zero is dropped, so "03:25" shows as "3:25" and "01:02:03" as "1:02:03". A zero
    // or empty duration hides the label, and its text is then not compared.
    const struct {
        const char* in;
        const char* shown;
        bool visible;
    } cases[] = {{"03:25", "3:25", true}, {"01:02:03", "1:02:03", true}, {"00:00", "0:00", false}, {"", "", false}};
    for (const auto& c : cases) {
        row.setDuration(c.in);
        QCOMPARE(duration->isVisible(), c.visible);
        if (c.visible)
            QCOMPARE(duration->text(), QString(c.shown));
    }
    // A live stream has no pause: the operate button gives way to the end button, and turning live
    // off hides the end button again.
    row.setHttpLive(true);
    QVERIFY(child<QLabel>(&row, "downloading_live_lab")->isVisible());
    QVERIFY(child<QPushButton>(&row, "download_end_btn")->isVisible());
    QVERIFY(!child<QPushButton>(&row, "downloading_op_btn")->isVisible());
    row.setHttpLive(false);
    QVERIFY(!child<QPushButton>(&row, "download_end_btn")->isVisible());
    // The title is both markup-like and too long for the label. The label must cut it with an
    // ellipsis, and the tooltip must carry the text escaped so that it is not rendered as an image
    // tag.
    row.setTitle(QString("<img src=x> ") + QString(300, 'x'));
    QLabel* title = child<QLabel>(&row, "downloadingTitle");
    QVERIFY(title->text().endsWith(QChar(0x2026)));  // elided
    QVERIFY(title->toolTip().contains("&lt;img src=x&gt;"));
    QVERIFY(!title->toolTip().contains("<img"));
}

void TestDownloaderPage::rowSnapshotCroppedFromCache() {
    const QString address = "http://127.0.0.1:9/thumb.jpg?size=big";
    // The cache path is built from the address without its query, yet the row asked for the
    // address with "?size=big" must find this file.
    const QString cache = DownloaderStoragePath::urlSnapshotPath("http://127.0.0.1:9/thumb.jpg");
    QImage big(1240, 1000, QImage::Format_RGB32);
    big.fill(Qt::blue);
    QVERIFY(big.save(cache, "PNG"));
    // Forgets engine calls recorded by earlier tests, so the zero below speaks for this row alone.
    mmu_test_clear_calls();
    DownloadingListItemWidget row(4, TavloDownloader::Downloading, nullptr);
    row.setSnapshot(address);
    // The cached file itself is rewritten: 1240 x 1000 comes back as 1240 x 700. The 1240 x 600
    // picture further down is already below that height and keeps its size.
    QCOMPARE(QImage(cache).size(), QSize(1240, 700));
    QVERIFY(!child<QLabel>(&row, "downloadingSnapshot")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(mmu_test_calls(nullptr, 0), 0);  // from the cache: no download
    QImage wide(1240, 600, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const QString cache2 = DownloaderStoragePath::urlSnapshotPath("http://127.0.0.1:9/wide.jpg");
    QVERIFY(wide.save(cache2, "PNG"));
    DownloadingListItemWidget row2(5, TavloDownloader::Downloading, nullptr);
    row2.setSnapshot("http://127.0.0.1:9/wide.jpg");
    QCOMPARE(QImage(cache2).size(), QSize(1240, 600));
    row2.setSnapshot("not an address");  // never fetched
}

void TestDownloaderPage::rowFailingThumbnailStopsRetrying() {
    bridge();
    testkit::LoopbackHttpServer server;
    testkit::LoopbackHttpServer::Response missing;
    missing.status = 404;
    missing.body = "no";
    server.setDefault(missing);
    DownloadingListItemWidget row(6, TavloDownloader::Downloading, nullptr);
    const QString address = server.url("/gone.jpg").toString();
    row.setSnapshot(address);
    row.setSnapshot(address);  // while one is pending: nothing new
    row.setSnapshot(address);
    // The first try and a bounded number of restarts, then it gives up.
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(), 1 + DownloadingListItemWidget::kPictureRetries, 10000);
    // The check above passes the moment the count is reached. Waiting and comparing again catches
    // a retry that comes after the limit.
    QTest::qWait(500);
    QCOMPARE(server.requestCount(), 1 + DownloadingListItemWidget::kPictureRetries);
}

// A preview that has just arrived shows as it came; the next update of the row
// finds it in the cache and shows it rounded.
void TestDownloaderPage::rowPreviewRoundedOnTheNextUpdate() {
    bridge();
    QImage picture(1240, 700, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    testkit::LoopbackHttpServer server;
    testkit::LoopbackHttpServer::Response r;
    r.body = png;
    server.setDefault(r);
    const QString address = server.url("/preview.png").toString();
    // Without a cached copy the first setSnapshot has to go to the server, which is the case this
    // test needs.
    QFile::remove(DownloaderStoragePath::urlSnapshotPath(address));
    DownloadingListItemWidget row(9, TavloDownloader::Downloading, nullptr);
    auto* label = child<QLabel>(&row, "downloadingSnapshot");
    // Gives the alpha of the top left pixel, or -1 while no picture is shown. The source picture
    // is opaque, so 255 means square corners and 0 means the corner was cut away by rounding.
    auto corner = [label]() {
        const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
        return shown.isNull() ? -1 : qAlpha(shown.pixel(0, 0));
    };
    QSignalSpy done(Marlomobileutil::Instance(), &Marlomobileutil::sDownloadDone);
    row.setSnapshot(address);
    QTRY_VERIFY_WITH_TIMEOUT(corner() >= 0, 10000);
    QCOMPARE(corner(), 255);  // as it arrived
    row.setSnapshot(address);  // the page's next update
    QCOMPARE(corner(), 0);     // rounded
    // The second update took its picture from the cache, so the server has still seen a single
    // request.
    QCOMPARE(server.requestCount(), 1);
}

// A failed row sends the usage event "DownloadFailed" once, however often it
// is set to failed.
void TestDownloaderPage::rowFailureSentOnce() {
    // Reads the analytics queue by streaming the object out and reading the bytes back as a string
    // list, then counts the entries that mention the event. It relies on the stream starting with
    // that list.
    auto queued = []() {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *GAnalytics::instance();
        QDataStream in(bytes);
        QStringList list;
        in >> list;
        return list.filter("DownloadFailed").size();
    };
    // The analytics object is shared by the whole program and other tests may have queued
    // failures, so the counts below are relative to this one.
    const int before = queued();
    DownloadingListItemWidget row(10, TavloDownloader::Downloading, nullptr);
    QCOMPARE(queued(), before);
    row.setState(TavloDownloader::Failed);
    QCOMPARE(queued(), before + 1);
    row.setState(TavloDownloader::Failed);
    // Leaving the failed state does not rearm the event: a row that fails, resumes and fails again
    // has still sent one.
    row.setState(TavloDownloader::Downloading);
    row.setState(TavloDownloader::Failed);
    QCOMPARE(queued(), before + 1);
    // The once-only rule is kept per row, so a second row adds its own event. Being created as
    // failed and then set to failed again counts once.
    DownloadingListItemWidget other(11, TavloDownloader::Failed, nullptr);
    other.setState(TavloDownloader::Failed);
    QCOMPARE(queued(), before + 2);
}

void TestDownloaderPage::rowReportOnlyWhenFailed() {
    QWidget page;
    page.resize(900, 700);
    page.show();
    // The row is declared after its parent page, so it is destroyed first and the page never tries
    // to delete an object on the stack.
    DownloadingListItemWidget row(8, TavloDownloader::Downloading, nullptr, &page);
    row.onReportAnIssue();  // not failed: nothing opens
    QVERIFY(!QApplication::activeModalWidget());
    row.setState(TavloDownloader::Failed);
    row.setErrorCode(403);
    row.setSourceUrl("https://site.example/v");
    QString shownSummary;
    // onReportAnIssue() does not return until the dialog closes, so the code that reads and
    // cancels it has to be scheduled beforehand and runs inside the dialog's event loop. If no
    // dialog appears, the summary stays empty and the checks below fail.
    QTimer::singleShot(100, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        shownSummary = dialog->findChild<QLabel*>("label")->text();
        dialog->findChild<QPushButton*>("btnCancel")->click();
    });
    row.onReportAnIssue();
    QVERIFY(shownSummary.contains("ErrorCode: 403"));
    QVERIFY(shownSummary.contains("Url: https://site.example/v"));
    QVERIFY(page.findChildren<QDialog*>().isEmpty());  // the mask went with the dialog
}

// The menu is 186 x 143 with "End Download" and 186 x 96 without it (the
// window around it adds its shadow's margins).
void TestDownloaderPage::rowMenuSizes() {
    DownloadingMenu menu;
    QSignalSpy copy(&menu, &DownloadingMenu::sCopyLink);
    QWidget* frame = menu.findChild<QWidget*>("baseMainFrame");
    QVERIFY(frame);
    // Both directions are checked on the same menu, so the size must shrink and grow back. The
    // entry accounts for 143 - 96 = 47 pixels, and the window is 40 larger than the frame each
    // way: 226 x 136, then 226 x 183.
    menu.showEndBtn(false);
    QVERIFY(!menu.findChild<QPushButton*>("btnEndDownload")->isVisibleTo(&menu));
    QCOMPARE(frame->size(), QSize(186, 96));
    QCOMPARE(menu.size(), QSize(186, 96) + QSize(40, 40));
    menu.showEndBtn(true);
    QVERIFY(menu.findChild<QPushButton*>("btnEndDownload")->isVisibleTo(&menu));
    QCOMPARE(frame->size(), QSize(186, 143));
    QCOMPARE(menu.size(), QSize(186, 143) + QSize(40, 40));
    menu.show();
    menu.findChild<QPushButton*>("btnCopyLink")->click();
    QCOMPARE(copy.count(), 1);
    // Choosing an entry sends its signal and also closes the menu.
    QVERIFY(!menu.isVisible());
}

REKORA_TEST_MAIN(TestDownloaderPage)
#include "test_downloader_page.moc"
