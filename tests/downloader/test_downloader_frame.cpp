// The stream-download page as a user drives it: the address box and its hint,
// paste, format and quality, starting downloads (with the question boxes for
// special addresses), tabs, clearing a list and the guide.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "download_frame.h"
#include "download_guid.h"
#include "download_tab_widget.h"
#include "downloaderconfig.h"
#include "downloaderdatamanage.h"
#include "downloaderstoragepath.h"
#include "downloadingwd.h"
#include "marlomobileutil.h"
#include "mmu_engine.h"
#include "record_config.h"
#include "download_tip_widget.h"
#include "downloadedwd.h"
#include "downloadinglistitemwidget.h"
#include "testkit/httpserver.h"
#include "testkit/sandbox.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>

namespace {
// Queues the answer to a question box that a later call will open. It has to be called before the
// click that raises the box, because a box with its own event loop holds that click until a button
// is pressed. While no modal widget is up it arms itself again every 50 ms without limit, so use
// it only where a box is sure to come; otherwise the press goes to some later box.
void pressInNextBox(const QString& buttonText) {
    QTimer::singleShot(50, [buttonText] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return pressInNextBox(buttonText);
        // The button text must match exactly, and hidden buttons are passed over. Without a match
        // only the warning is printed and no new try is queued, so the box stays open.
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            if (b->text() == buttonText && b->isVisible())
                return b->click();
        }
        qWarning() << "no button" << buttonText;
    });
}

// Reads the engine's call log and returns the addresses it was asked to parse. The first call,
// with a null buffer, only yields the length; one more byte is added for the closing zero.
QStringList parsedAddresses() {
    QByteArray calls(mmu_test_calls(nullptr, 0) + 1, '\0');
    mmu_test_calls(calls.data(), calls.size());
    QStringList out;
    for (const QString& line : QString::fromUtf8(calls).split('\n')) {
        if (line.startsWith("parseUrl\t"))
            out << line.split('\t').value(2);
    }
    // Sorted so that the checks don't depend on the order in which the parses were started;
    // expected lists must therefore be written in sorted order.
    out.sort();
    return out;
}
}  // namespace

// All slots drive the same page, and Qt Test runs them in the order declared, so each inherits
// what the earlier ones left: tabsAndClearing needs the rows that startingDownloads and
// specialAddresses made, and the engine test needs the list that tabsAndClearing emptied. A new
// slot has to fit into this order.
class TestDownloaderFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startsOnTheEntryPage();
    void addressBoxAndHint();
    void pasteReplacesTheBox();
    void formatDrivesQuality();
    void startingDownloads();
    void specialAddresses();
    void tabsAndClearing();
    void guideOnceAndByEscape();
    void addressToFinishedListThroughTheEngine();

private:
    download_frame* m_page = nullptr;
    // Looks up by object name and type together and gives null if either differs, so a widget
    // renamed in the form must be renamed here too.
    template <typename T>
    T* child(const char* name) const { return m_page->findChild<T*>(name); }
    QString stackPage() const { return child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(); }
};

void TestDownloaderFrame::initTestCase() {
    // Set before the page is built: startsOnTheEntryPage expects the download folders to exist
    // below this path.
    record_config::instance()->record_path = testkit::sandboxHome() + "/Records";
    new Marlomobileutil();
    DownloaderDataManage::instance()->stopCleanDeletedFilesTimer();
    m_page = new download_frame;
    m_page->resize(840, 588);
    // isVisible() is true only when all parents are shown as well, so without this every
    // visibility check in the slots would see hidden widgets.
    m_page->show();
}

// Qt Test runs this before each slot, not between the steps of one; a slot that checks several
// batches, such as specialAddresses, clears the log itself.
void TestDownloaderFrame::init() { mmu_test_clear_calls(); }

// Has to stay the first test: later slots leave text in the box and switch the page of the stack.
void TestDownloaderFrame::startsOnTheEntryPage() {
    QCOMPARE(stackPage(), QString("record_pre_page"));
    QVERIFY(child<QTextEdit>("url_edit")->toPlainText().isEmpty());
    QVERIFY(!child<QPushButton>("btn_download")->isEnabled());
    QVERIFY(!child<QPushButton>("btn_delete")->isVisible());
    QVERIFY(!child<QWidget>("invalid_wgt")->isVisible());
    QVERIFY(QFileInfo(testkit::sandboxHome() + "/Records/download/video").isDir());  // the storage is ready
    QVERIFY(!child<QLabel>("label_tipUrlDemo")->text().isEmpty());
}

// Setting the text reports the change at once, so the hint and button can be checked on the next
// line without waiting. An empty box counts as neither valid nor wrong: no hint.
void TestDownloaderFrame::addressBoxAndHint() {
    QTextEdit* box = child<QTextEdit>("url_edit");
    box->setPlainText("not an address");
    QVERIFY(child<QWidget>("invalid_wgt")->isVisible());
    QVERIFY(!child<QPushButton>("btn_download")->isEnabled());
    box->setPlainText("https://site.example/watch?v=1");
    QVERIFY(!child<QWidget>("invalid_wgt")->isVisible());
    QVERIFY(child<QPushButton>("btn_download")->isEnabled());
    box->clear();
    QVERIFY(!child<QWidget>("invalid_wgt")->isVisible());
    // Begins with an address, but no line passes: the click shows the hint.
    box->setPlainText("https://a.example/x https://b.example/y");
    // click() does nothing on a disabled button, so this step relies on the text having enabled
    // it. The full check of each line comes only with the click.
    child<QPushButton>("btn_download")->click();
    QVERIFY(child<QWidget>("invalid_wgt")->isVisible());
    QVERIFY(parsedAddresses().isEmpty());
}

void TestDownloaderFrame::pasteReplacesTheBox() {
    QTextEdit* box = child<QTextEdit>("url_edit");
    box->setPlainText("old text");
    QGuiApplication::clipboard()->setText("plain words");
    box->setFocus();
    // The key press must replace the whole text. A plain QTextEdit would insert at the cursor,
    // which setPlainText puts at the start, and give "plain wordsold text".
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QString("plain words"));
    // Unlike the key press, a clipboard change is taken over only when it holds an address,
    // trimmed of the blanks around it; other text leaves the box as it was.
    m_page->on_clipboard_change("  https://site.example/copied  ");
    QCOMPARE(box->toPlainText(), QString("https://site.example/copied"));
    m_page->on_clipboard_change("no address");
    QCOMPARE(box->toPlainText(), QString("https://site.example/copied"));
}

void TestDownloaderFrame::formatDrivesQuality() {
    QComboBox* format = child<QComboBox>("com_format");
    QComboBox* quality = child<QComboBox>("com_quality");
    QCOMPARE(format->count(), 2);
    QCOMPARE(quality->count(), 9);
    // The slot is called directly, without moving the format box, so only the quality list
    // changes: nine entries for video, four for audio, with the number itself as item data.
    m_page->on_download_format_change("MP3");
    QCOMPARE(quality->count(), 4);
    QCOMPARE(quality->itemData(0).toInt(), 512);
    // Choosing a format stores nothing; startingDownloads later finds the setting written by the
    // click. This check therefore has to run before any download is started.
    QCOMPARE(DownloaderConfig::Instance()->getSettingMediaFormat(), QString());  // nothing stored yet
    m_page->on_download_format_change("MP4");
    QCOMPARE(quality->count(), 9);
}

void TestDownloaderFrame::startingDownloads() {
    QComboBox* format = child<QComboBox>("com_format");
    QComboBox* quality = child<QComboBox>("com_quality");
    format->setCurrentIndex(1);  // MP3
    // The audio list must be in place before an index is chosen, or index 2 would count into the
    // video list.
    m_page->on_download_format_change(format->currentText());
    quality->setCurrentIndex(2);  // 192
    // The second line equals the first once its blanks are trimmed, so three lines lead to two
    // parses.
    child<QTextEdit>("url_edit")->setPlainText("https://site.example/a\n  https://site.example/a  \nhttps://site.example/b");
    child<QPushButton>("btn_download")->click();
    QCOMPARE(parsedAddresses(), QStringList({"https://site.example/a", "https://site.example/b"}));
    QCOMPARE(DownloaderConfig::Instance()->getSettingMediaFormat(), QString("mp3"));
    QCOMPARE(DownloaderConfig::Instance()->getSettingAudioDownloadQuality(), 192);
    QCOMPARE(stackPage(), QString("recording_page"));
    QCOMPARE(child<QTextEdit>("url_edit")->toPlainText().count("site.example"), 3);  // the box keeps its text
    // Back to video, because the format box is shared and the engine test counts the finished rows
    // of the video list.
    format->setCurrentIndex(0);
    m_page->on_download_format_change(format->currentText());
}

void TestDownloaderFrame::specialAddresses() {
    // One playlist video among plain ones: asked once; "Clip" starts it with them.
    child<QTextEdit>("url_edit")->setPlainText("https://site.example/p\nhttps://site.example/watch?v=9&list=PL&index=2");
    pressInNextBox("Clip");
    child<QPushButton>("btn_download")->click();
    QCOMPARE(parsedAddresses(), QStringList({"https://site.example/p", "https://site.example/watch?v=9&list=PL&index=2"}));

    // Two kinds at once: the unsupported message, and only the plain address starts.
    mmu_test_clear_calls();
    // One line of each kind: photo page, playlist video, plain address. Mixed kinds are refused
    // together, so the playlist video that could be started alone is left out too.
    child<QTextEdit>("url_edit")->setPlainText(
        "https://photoshare.example/p/1\nhttps://site.example/watch?v=9&list=PL&index=2\nhttps://site.example/q");
    pressInNextBox("OK");
    child<QPushButton>("btn_download")->click();
    QCOMPARE(parsedAddresses(), QStringList{"https://site.example/q"});

    // Capitals are no playlist marks.
    mmu_test_clear_calls();
    child<QTextEdit>("url_edit")->setPlainText("https://site.example/watch?v=9&LIST=PL&INDEX=2");
    // No press is queued here, so a question box would hold this click and the test would not go
    // on.
    child<QPushButton>("btn_download")->click();
    QCOMPARE(parsedAddresses(), QStringList{"https://site.example/watch?v=9&LIST=PL&INDEX=2"});
    QVERIFY(m_page->findChildren<QDialog*>().isEmpty());
}

// The header's tabs are 0 for the entry page, 1 for active and 2 for finished downloads. The
// delete button is hidden on tab 0 and enabled on the others only while their list has rows.
void TestDownloaderFrame::tabsAndClearing() {
    download_tab_widget* tabs = m_page->tabHeader();
    tabs->check_tab(0);
    QVERIFY(child<QPushButton>("btn_question")->isVisible());
    QVERIFY(!child<QPushButton>("btn_delete")->isVisible());
    tabs->check_tab(2);
    QCOMPARE(stackPage(), QString("recorded_page"));
    QVERIFY(!child<QPushButton>("btn_question")->isVisible());
    QVERIFY(!child<QPushButton>("btn_delete")->isEnabled());  // nothing finished yet
    tabs->check_tab(1);
    DownloadingWd* active = child<DownloadingWd>("recording_widget");
    QVERIFY(active->getDownloadCnt() > 0);
    QVERIFY(child<QPushButton>("btn_delete")->isEnabled());
    // Cancel is tried before OK, since OK empties the list and would leave nothing for Cancel to
    // keep.
    pressInNextBox("Cancel");
    m_page->on_delete_downloading_list();
    QVERIFY(active->getDownloadCnt() > 0);
    pressInNextBox("OK");
    m_page->on_delete_downloading_list();
    QCOMPARE(active->getDownloadCnt(), 0);
    QVERIFY(!child<QPushButton>("btn_delete")->isEnabled());
    tabs->check_tab(0);
}

void TestDownloaderFrame::guideOnceAndByEscape() {
    record_config::instance()->first_download_video = true;
    // The call below does not return while the guide is open, so Escape has to come from a timer.
    // It fires once, so the guide must be up within 100 ms.
    QTimer::singleShot(100, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* guide = qobject_cast<download_guid*>(w))
                QTest::keyClick(guide, Qt::Key_Escape);
        }
        // topLevelWidgets() lists windows only; allWidgets() also finds a guide that is a child of
        // the page.
        for (QWidget* w : QApplication::allWidgets()) {
            if (auto* guide = qobject_cast<download_guid*>(w))
                QTest::keyClick(guide, Qt::Key_Escape);
        }
    });
    m_page->first_show_download_tip_widget();  // returns once the guide has closed
    QVERIFY(!record_config::instance()->first_download_video);
    // Retried while events run, since the guide may be deleted only after the call has returned.
    QTRY_VERIFY(m_page->findChildren<download_guid*>().isEmpty());
    QVERIFY(m_page->findChildren<QDialog*>().isEmpty());  // no mask left
    // No Escape is queued for the second call, so a guide opening again would hold it; a quick
    // return shows that the cleared flag was respected.
    QElapsedTimer t;
    t.start();
    m_page->first_show_download_tip_widget();  // a second call does nothing
    QVERIFY(t.elapsed() < 100);
}

// Follows one address the whole way: the page asks the engine, the fixture answers the parse with
// a link to the loopback server, the transfer reports progress to the row, and the finished item
// moves to the other list.
void TestDownloaderFrame::addressToFinishedListThroughTheEngine() {
    QTemporaryDir tmp;
    testkit::LoopbackHttpServer server;
    testkit::LoopbackHttpServer::Response r;
    r.body = QByteArray(400 * 1024, 'v');
    // Lets a resumed transfer ask for the remaining bytes instead of the whole body.
    r.honourRange = true;
    server.setDefault(r);
    const QString address = "https://site.example/watch?v=e2e";
    const QJsonObject reply{{"param", "%FILEID%"}, {"saveLocation", "%SAVEPATH%"}, {"ext", "mp4"}, {"name", "End to end"},
                            {"downloadUrl", address},
                            {"downloadInfo", QJsonObject{{"bit", "2"}, {"video", QJsonObject{{"link", server.url("/v.mp4").toString()}, {"quality", 1080}}}}}};
    QFile fixture(tmp.filePath("fixture.json"));
    QVERIFY(fixture.open(QIODevice::WriteOnly));
    fixture.write(QJsonDocument(QJsonObject{{"parse", QJsonObject{{address, QJsonObject{{"status", 200}, {"reply", reply}}}}}}).toJson());
    // Closed first so that the text is on disk before the engine is given the file's name.
    fixture.close();
    mmu_test_set_fixture(QFile::encodeName(fixture.fileName()).constData());
    mmu_test_set_rate(200 * 1024);  // about two seconds: time to pause and resume

    DownloadingWd* active = child<DownloadingWd>("recording_widget");
    DownloadedWd* finished = child<DownloadedWd>("recorded_widget");
    // Compared as a difference, so rows already in the finished list don't matter.
    const int finishedBefore = finished->list(DownloadedWd::video)->count();
    child<QTextEdit>("url_edit")->setPlainText(address);
    child<QPushButton>("btn_download")->click();
    QCOMPARE(stackPage(), QString("recording_page"));
    QTRY_COMPARE(active->getDownloadCnt(), 1);
    // Valid only while the download is active; the row leaves the list when it finishes, so it
    // isn't used after the resume.
    DownloadingListItemWidget* row = active->rowAt(0);
    QProgressBar* bar = row->findChild<QProgressBar*>("downloading_progressbar");
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 10000);  // progress from the engine's callbacks
    QTRY_VERIFY(!row->findChild<QLabel*>("downloadingSpeedLabel")->text().isEmpty());
    // Cleared so that a pause found in the log can only come from the click below.
    mmu_test_clear_calls();
    row->onOperateBtnClicked();  // pause
    QByteArray calls(mmu_test_calls(nullptr, 0) + 1, '\0');
    mmu_test_calls(calls.data(), calls.size());
    QVERIFY(calls.contains("pauseDownload\t"));
    // The same slot pauses and resumes depending on the state, so the second click must wait until
    // the pause has arrived.
    QTRY_COMPARE(row->state(), TavloDownloader::Paused);
    mmu_test_set_rate(0);
    row->onOperateBtnClicked();  // resume
    QTRY_COMPARE_WITH_TIMEOUT(active->getDownloadCnt(), 0, 15000);
    QCOMPARE(finished->list(DownloadedWd::video)->count(), finishedBefore + 1);
    QVERIFY(finished->lastToast() && finished->lastToast()->isVisible());
    QVERIFY(m_page->tabHeader()->redPoint()->isVisibleTo(m_page->tabHeader()));
    delete finished->lastToast();
    // Unset before the temporary folder, and the fixture in it, is removed at the end of the
    // function.
    mmu_test_set_fixture(nullptr);
}

REKORA_TEST_MAIN(TestDownloaderFrame)
#include "test_downloader_frame.moc"
