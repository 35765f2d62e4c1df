// The list of active downloads kept in step with the library manager and the
// stand-in engine: loading earlier downloads, rows added, updated, numbered,
// removed, finished and cleared.

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTranslator>
#include <QProcess>
#include <QGuiApplication>
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include "download_tip_widget.h"
#include "downloadedlistitemwidget.h"
#include "downloadedmenu.h"
#include "downloadedwd.h"
#include "stddeletefilequestiondialog.h"
#include "downloaderdatabase.h"
#include "downloaderdatamanage.h"
#include "downloaderstoragepath.h"
#include "downloadinglistitemwidget.h"
#include "downloadingwd.h"
#include "marlomobileutil.h"
#include "mmu_engine.h"
#include "testkit/sandbox.h"
#include "window_shaper.h"

// The slots share one database and one manager and run in the order declared. Those for active
// downloads build their own page and empty it at the end, because the next page loads whatever
// unfinished records remain. The finished record from initTestCase stays on purpose and is counted
// again in finishedListTabsSearchAndToast, whose rows finishedDeleteAndClearAll then uses.
class TestDownloaderLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void earlierDownloadsOldestFirst();
    void rowsFollowTheManager();
    void removalRenumbersAndEmptiesTheFolder();
    void finishedDownloadLeavesTheList();
    void startAllPauseAllAndClear();

    void finishedRowFillers();
    void finishedRowPreviewCrop();
    void finishedListTabsSearchAndToast();
    void finishedDeleteAndClearAll();
    void deleteQuestionForm();
    void lookInEnglishAndGerman();
    void emptyAllAsksFirst();

private:
    // Builds a record in memory only; nothing reaches the database or the disk until a caller
    // inserts it or creates the file.
    LibraryItem unfinished(const QString& title, int quality = 480) const;
    QString labelText(DownloadingListItemWidget* row, const char* name) const {
        return row->findChild<QLabel*>(name)->text();
    }
    DownloaderDataManage* m_manage = nullptr;
};

LibraryItem TestDownloaderLists::unfinished(const QString& title, int quality) const {
    LibraryItem item;
    item.title = title;
    item.filetype = LibraryItem::Video;
    item.format = "mp4";
    item.quality = quality;
    item.source_url = "https://site.example/" + title;
    // The title is appended without a separator, so the folder path has to end with a slash.
    item.downloading_path = DownloaderStoragePath::defaultDownloadingPath() + title + ".mp4";
    return item;
}

void TestDownloaderLists::initTestCase() {
    DownloaderStoragePath::Instance();
    // Must come before the first unfinished(), which builds its paths from the storage folder.
    DownloaderStoragePath::setStoragePath(testkit::sandboxHome() + "/Records");
    new Marlomobileutil();
    // Unfinished downloads of an earlier run: C oldest, A newest.
    DownloaderDatabase* db = DownloaderDatabase::Instance();
    for (const char* t : {"C", "B", "A"})
        db->libraryInsert(unfinished(t));
    LibraryItem done = unfinished("finished");
    // State 1 marks a finished download. It keeps this fourth record out of the active list, which
    // loads three rows.
    done.download_state = 1;
    db->libraryInsert(done);
    // Fetched after the records are stored, so that they are earlier downloads from the manager's
    // point of view.
    m_manage = DownloaderDataManage::instance();
    m_manage->stopCleanDeletedFilesTimer();
}

void TestDownloaderLists::earlierDownloadsOldestFirst() {
    // Cleared before the page is built, because building it loads the records and makes the engine
    // calls checked below.
    mmu_test_clear_calls();
    DownloadingWd page;
    QCOMPARE(page.getDownloadCnt(), 3);
    QStringList titles, numbers;
    for (int i = 0; i < 3; ++i) {
        titles << labelText(page.rowAt(i), "downloadingTitle");
        numbers << labelText(page.rowAt(i), "lab_order");
    }
    QCOMPARE(titles, QStringList({"C", "B", "A"}));
    QCOMPARE(numbers, QStringList({"01", "02", "03"}));
    QCOMPARE(page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
             QString("downloading_list_page"));
    QVERIFY(page.findChild<QPushButton*>("downloading_startallBtn")->isEnabled());
    QVERIFY(page.findChild<QPushButton*>("downloading_pauseallBtn")->isEnabled());
    QByteArray calls(mmu_test_calls(nullptr, 0) + 1, '\0');
    mmu_test_calls(calls.data(), calls.size());
    QVERIFY(calls.contains("setDownloadTask\t6"));
    // Clears without asking, unlike onEmptyall, and removes the records as well as the rows;
    // otherwise the next slot's page would load them again and not start at 0.
    page.deleteAllItem();
    QCOMPARE(page.getDownloadCnt(), 0);
    QCOMPARE(page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
             QString("downloading_guide_page"));
    QVERIFY(!page.findChild<QPushButton*>("downloading_startallBtn")->isEnabled());
    QVERIFY(DownloaderDatabase::Instance()->librarysAllDownloadingLibrarys().isEmpty());
}

void TestDownloaderLists::rowsFollowTheManager() {
    // The page must exist before the inserts: rows are added here by the manager's signal and not
    // by loading.
    DownloadingWd page;
    QCOMPARE(page.getDownloadCnt(), 0);
    QSignalSpy enable(&page, &DownloadingWd::sig_enable_delete_all);
    // The returned pointer is the item the later signals carry, so the test changes it directly
    // and then announces the change.
    LibraryItemPtr hd = m_manage->insertLibrary(unfinished("hd", 720));
    LibraryItemPtr fullHd = m_manage->insertLibrary(unfinished("fullhd", 1080));
    QCOMPARE(page.getDownloadCnt(), 2);
    QCOMPARE(enable.count(), 2);
    emit m_manage->sInsertLibraryItem(hd);  // a second insert adds nothing
    QCOMPARE(page.getDownloadCnt(), 2);
    DownloadingListItemWidget* hdRow = page.rowAt(0);
    DownloadingListItemWidget* fullHdRow = page.rowAt(1);
    // The page is never shown, so isVisible() would be false throughout; isVisibleTo() tells
    // whether the badge would show together with its row.
    QLabel* hdBadge = hdRow->findChild<QLabel*>("downloadingQuality");
    QVERIFY(hdBadge->isVisibleTo(hdRow));
    QCOMPARE(hdBadge->text(), QString("720P"));
    // Insert and update differ for the badge: a new row shows 720P, but an update hides it at 720
    // and keeps it at 1080.
    emit m_manage->sUpdateLibraryItem(hd);
    QVERIFY(!hdBadge->isVisibleTo(hdRow));  // updates show it above 720 only
    emit m_manage->sUpdateLibraryItem(fullHd);
    QVERIFY(fullHdRow->findChild<QLabel*>("downloadingQuality")->isVisibleTo(fullHdRow));

    // Changing the item does not touch the row; the text follows only with the update signal.
    // State and code are both set first so that a single update shows the full message.
    fullHd->setProgressState(TavloDownloader::Failed);
    fullHd->setHttpCode(403);
    emit m_manage->sUpdateLibraryItem(fullHd);
    QCOMPARE(labelText(fullHdRow, "downloadingStatus"),
             QString("Error Code(403): HTTP ACCESS FORBIDDEN <u>Report</u> >"));
    QCOMPARE(fullHdRow->state(), TavloDownloader::Failed);
    fullHd->setProgressState(TavloDownloader::Paused);
    emit m_manage->sUpdateLibraryItem(fullHd);
    // The item still carries code 403, yet the text goes by the state, so nothing of the error may
    // remain once it is paused.
    QCOMPARE(labelText(fullHdRow, "downloadingStatus"), QString("Paused"));
    page.deleteAllItem();
}

void TestDownloaderLists::removalRenumbersAndEmptiesTheFolder() {
    DownloadingWd page;
    QList<LibraryItemPtr> items;
    for (const char* t : {"one", "two", "three"})
        items << m_manage->insertLibrary(unfinished(t));
    QSignalSpy enable(&page, &DownloadingWd::sig_enable_delete_all);
    // Read before the removal, as the row is gone afterwards and the database check still needs
    // the id.
    const int second = page.rowAt(1)->fileId();
    page.onRemoveDowloadingItem(second);
    QCOMPARE(page.getDownloadCnt(), 2);
    // Numbers follow the position in the list: with "two" gone, "three" moves from 03 to 02.
    QCOMPARE(labelText(page.rowAt(1), "lab_order"), QString("02"));
    QCOMPARE(labelText(page.rowAt(1), "downloadingTitle"), QString("three"));
    // The signal carries whether rows are left: true here with two rows, false further down when
    // the last one goes.
    QCOMPARE(enable.last().first().toBool(), true);
    QVERIFY(DownloaderDatabase::Instance()->libraryGetByFileId(second).isNull());

    // A file in the downloading folder keeps the folder; an empty one goes.
    const QString folder = DownloaderStoragePath::defaultDownloadingPath();
    // This file belongs to no row. Removing the last download may delete the folder only when it
    // is empty, so a foreign file must keep both itself and the folder.
    QFile keep(folder + "other-download.part");
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    page.onRemoveDowloadingItem(page.rowAt(0)->fileId());
    // Row 0 again, because the remaining row has moved up.
    page.onRemoveDowloadingItem(page.rowAt(0)->fileId());
    QCOMPARE(enable.last().first().toBool(), false);
    QCOMPARE(page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
             QString("downloading_guide_page"));
    QVERIFY(QFile::exists(keep.fileName()));
    QFile::remove(keep.fileName());
    // The folder goes as part of a removal, so one more row is needed to trigger it now that the
    // foreign file is gone.
    LibraryItemPtr last = m_manage->insertLibrary(unfinished("last"));
    page.onRemoveDowloadingItem(last->fileId);
    QVERIFY(!QDir(folder).exists());
    // An id without a row must be ignored, here on a list that is already empty.
    page.onRemoveDowloadingItem(424242);  // no such row: nothing
}

void TestDownloaderLists::finishedDownloadLeavesTheList() {
    DownloadingWd page;
    LibraryItemPtr a = m_manage->insertLibrary(unfinished("fa"));
    LibraryItemPtr b = m_manage->insertLibrary(unfinished("fb"));
    QSignalSpy finished(&page, &DownloadingWd::sig_downlad_finish);
    // Stands for a completed transfer: the state is set on the item and the manager's signal is
    // sent by hand, with no engine involved.
    a->download_state = 1;
    emit m_manage->sArchivesLibraryItem(a);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(page.getDownloadCnt(), 1);
    // The second row becomes the first and must be renumbered, just as after a removal.
    QCOMPARE(labelText(page.rowAt(0), "lab_order"), QString("01"));
    QCOMPARE(page.rowAt(0)->fileId(), b->fileId);
    page.deleteAllItem();
}

void TestDownloaderLists::startAllPauseAllAndClear() {
    DownloadingWd page;
    // With no rows this has to return quietly.
    page.onPauseAll();  // empty: nothing
    LibraryItemPtr idle = m_manage->insertLibrary(unfinished("idle"));
    LibraryItemPtr running = m_manage->insertLibrary(unfinished("running"));
    // The two rows get different states through the manager's signal, so that onStartall has one
    // to start and one to skip.
    idle->setProgressState(TavloDownloader::Paused);
    emit m_manage->sUpdateLibraryItem(idle);
    running->setProgressState(TavloDownloader::Downloading);
    emit m_manage->sUpdateLibraryItem(running);
    // Cleared after the inserts, so the log holds only what onStartall causes.
    mmu_test_clear_calls();
    page.onStartall();
    QByteArray calls(mmu_test_calls(nullptr, 0) + 1, '\0');
    mmu_test_calls(calls.data(), calls.size());
    // The paused one starts (its parse), the running one is left alone.
    QVERIFY(calls.contains("parseUrl\t2\thttps://site.example/idle"));
    QVERIFY(!calls.contains("https://site.example/running"));
    page.onPauseAll();
    // Pause covers both rows, the one just started as well as the one that was already running.
    QCOMPARE(idle->getProgressState(), TavloDownloader::Paused);
    QCOMPARE(running->getProgressState(), TavloDownloader::Paused);
    page.deleteAllItem();
    QCOMPARE(page.getDownloadCnt(), 0);
}

namespace {
// Takes the place of the browser and the file manager. QDesktopServices calls the handler by slot
// name with a QUrl, so open has to stay a slot with that one argument, and the class needs
// Q_OBJECT.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A finished item with a real file in the storage folder.
LibraryItemPtr finishedItem(const QString& name, int filetype) {
    // Music and video go to separate folders below the storage path, which has to end with a
    // slash. The title "song" as music becomes download/audio/song.mp3.
    const QString folder = DownloaderStoragePath::storagePath() + (filetype == LibraryItem::Music ? "download/audio/" : "download/video/");
    QDir().mkpath(folder);
    LibraryItem item;
    item.title = name;
    item.filetype = filetype;
    item.format = filetype == LibraryItem::Music ? "mp3" : "mp4";
    item.download_state = 1;
    item.quality = 1080;
    item.source_url = "https://site.example/" + name;
    item.downloaded_path = folder + name + "." + item.format;
    QFile f(item.downloaded_path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    f.close();
    // The update finds its record by fileId, so the id from the insert must be in the item first.
    // The flags name the fields to write: path and state.
    item.fileId = DownloaderDatabase::Instance()->libraryInsert(item);
    DownloaderDatabase::Instance()->libraryUpdate(item, LibraryItem::DownloadedPath | LibraryItem::DownloadState);
    // Read back, so the caller gets what the database holds and not the local copy.
    return DownloaderDatabase::Instance()->libraryGetByFileId(item.fileId);
}

// Queues the answer to the next delete question and must be called before the removal that opens
// it. It tries again every 50 ms until a modal widget is up, so an answer without a question would
// wait for a later box.
void answerDeleteBox(bool alsoFile) {
    QTimer::singleShot(50, [alsoFile] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return answerDeleteBox(alsoFile);
        // Set in both cases, so the result doesn't depend on how the check box starts out.
        box->findChild<QCheckBox*>("checkBox_alsoDeleteFile")->setChecked(alsoFile);
        box->findChild<QPushButton*>("btnDelete")->click();
    });
}
}  // namespace

void TestDownloaderLists::finishedRowFillers() {
    DownloadedListItemWidget row(5, nullptr);
    row.resize(936, 115);
    // Padded to two digits: 7 reads "07", while 10 stays as it is.
    row.setIndex(7);
    QCOMPARE(row.findChild<QLabel*>("lab_order")->text(), QString("07"));
    row.setIndex(10);
    QCOMPARE(row.findChild<QLabel*>("lab_order")->text(), QString("10"));
    QLabel* duration = row.findChild<QLabel*>("lblDuration");
    // Shown before the duration checks, because a label in a hidden row is never visible and the
    // check for "1:05" would fail.
    row.show();
    // "0:00" is treated like an empty duration: no label instead of a meaningless zero.
    row.setDuration("0:00");
    QVERIFY(!duration->isVisible());
    row.setDuration("");
    QVERIFY(!duration->isVisible());
    row.setDuration("1:05");
    QVERIFY(duration->isVisible());
    // The name loses its folder and only the last suffix, so ".part" stays. The angle brackets
    // test the tooltip: it can be read as rich text, so they must arrive escaped.
    row.setFileName("/store/download/video/x<b>abc<b>x.part.mp4");
    QCOMPARE(row.fileName(), QString("x<b>abc<b>x.part"));
    QVERIFY(row.findChild<QLabel*>("lblFileName")->toolTip().contains("&lt;b&gt;"));
    row.setFormat("mkv");
    QCOMPARE(row.findChild<QLabel*>("lblFormat")->text(), QString("MKV"));
    // Play is still reported for a deleted item, but it must not give the title its normal colour
    // back.
    row.setIsDeleted(true);
    QSignalSpy play(&row, &DownloadedListItemWidget::sPlayItem);
    row.onPlay();
    QCOMPARE(play.count(), 1);
    QVERIFY(row.findChild<QLabel*>("lblFileName")->styleSheet().contains("#9C9C9C"));  // stays grey
    DownloadedMenu menu;
    QSignalSpy del(&menu, &DownloadedMenu::sDelete);
    menu.show();
    // One click both reports the deletion and closes the menu.
    menu.findChild<QPushButton*>("downloadedMenuDeleteBtn")->click();
    QCOMPARE(del.count(), 1);
    QVERIFY(!menu.isVisible());
}

void TestDownloaderLists::finishedRowPreviewCrop() {
    const QString address = "http://127.0.0.1:9/preview.jpg?w=1280";
    const QString cache = DownloaderStoragePath::urlSnapshotPath("http://127.0.0.1:9/preview.jpg");
    QImage tall(1280, 1024, QImage::Format_RGB32);
    tall.fill(Qt::green);
    // The format is named because QImage would otherwise derive it from the file's suffix, and the
    // content here is PNG.
    QVERIFY(tall.save(cache, "PNG"));
    mmu_test_clear_calls();
    DownloadedListItemWidget row(6, nullptr);
    row.setSnapshot(address);
    // The cached file itself is rewritten: of 1024 rows 722 remain, so 302 are cut away. The
    // picture of 720 rows below is under that height and stays unchanged.
    QCOMPARE(QImage(cache).size(), QSize(1280, 722));
    // An empty log shows that the picture came from the cache and no download was asked for.
    QCOMPARE(mmu_test_calls(nullptr, 0), 0);
    const QString cache2 = DownloaderStoragePath::urlSnapshotPath("http://127.0.0.1:9/preview720.jpg");
    QImage wide(1280, 720, QImage::Format_RGB32);
    wide.fill(Qt::green);
    QVERIFY(wide.save(cache2, "PNG"));
    DownloadedListItemWidget row2(7, nullptr);
    row2.setSnapshot("http://127.0.0.1:9/preview720.jpg");
    QCOMPARE(QImage(cache2).size(), QSize(1280, 720));
    // Not cached: downloaded with the whole address, once while pending.
    DownloadedListItemWidget row3(8, nullptr);
    // The query matters for the download although the cache ignores it, so the log must show the
    // full address. The second call falls into the time the first is pending and must not start
    // another.
    row3.setSnapshot("http://127.0.0.1:9/fresh.jpg?sig=1");
    row3.setSnapshot("http://127.0.0.1:9/fresh.jpg?sig=1");
    QByteArray calls(mmu_test_calls(nullptr, 0) + 1, '\0');
    mmu_test_calls(calls.data(), calls.size());
    QCOMPARE(calls.count("downloadFile\thttp://127.0.0.1:9/fresh.jpg?sig=1"), 1);
}

void TestDownloaderLists::finishedListTabsSearchAndToast() {
    // Created before the page, which loads the finished records when it is built. Two videos and
    // the record from initTestCase make three; the song goes to the audio list.
    finishedItem("first", LibraryItem::Video);
    finishedItem("xabcx", LibraryItem::Video);
    finishedItem("song", LibraryItem::Music);
    DownloadedWd page;
    QListWidget* videos = page.list(DownloadedWd::video);
    // With the finished row of the earlier run (its file is gone).
    QCOMPARE(videos->count(), 3);
    QCOMPARE(page.list(DownloadedWd::audio)->count(), 1);
    QCOMPARE(page.findChild<QLabel*>("lab_audio_cnt")->text(), QString("Audio (1)"));  // at once, not after a second
    // Counts the rows of the chosen tab only: 3 for video here, 1 after the switch to audio.
    QCOMPARE(page.getDownloadCnt(), 3);
    auto rowAt = [&](int i) { return qobject_cast<DownloadedListItemWidget*>(videos->itemWidget(videos->item(i))); };
    QCOMPARE(rowAt(0)->fileName(), QString("xabcx"));  // newest on top
    QCOMPARE(rowAt(0)->findChild<QLabel*>("lab_order")->text(), QString("01"));
    QLineEdit* search = page.findChild<QLineEdit*>("lineEdit");
    // The search ignores case and matches inside the name, so "ABC" finds "xabcx". Rows that don't
    // match are hidden and not removed, which is why the indexes still hold.
    search->setText("ABC");
    QVERIFY(!videos->item(0)->isHidden());
    QVERIFY(videos->item(1)->isHidden() && videos->item(2)->isHidden());
    QCOMPARE(page.findChild<QLabel*>("lab_video_cnt")->text(), QString("Video (1)"));
    search->setText("nothing");
    QCOMPARE(page.findChild<QStackedWidget*>("stacked_wgt")->currentWidget()->objectName(), QString("search_guid_page"));
    QCOMPARE(page.findChild<QLabel*>("lab_video_cnt")->text(), QString("Video (0)"));
    // What the no-match page reads: the term between quotes, a blank on each side.
    QTextDocument shown;
    // The label holds markup; passing it through a document gives the text as a user reads it, so
    // the check covers the blanks but not the tags.
    shown.setHtml(page.findChild<QLabel*>("lab_search_result")->text());
    QCOMPARE(shown.toPlainText(), QString("We couldn't find a match for \" nothing \""));
    // The search changes the count in the tab's label but not this one: all three rows are still
    // in the list.
    QCOMPARE(page.getDownloadCnt(), 3);
    page.findChild<QPushButton*>("btn_icon")->click();  // the clear state empties the field
    QVERIFY(search->text().isEmpty());
    QCOMPARE(page.findChild<QStackedWidget*>("stacked_wgt")->currentWidget()->objectName(), QString("video_page"));

    QSignalSpy enable(&page, &DownloadedWd::sEnableDeleteBtn);
    page.findChild<QPushButton*>("audio_btn")->click();
    // The switch reports anew whether the list now shown can be cleared; audio has one row, so
    // true.
    QCOMPARE(enable.last().first().toBool(), true);
    // The tab not chosen shows its count in dark grey, the chosen one in orange.
    QVERIFY(page.findChild<QLabel*>("lab_video_cnt")->styleSheet().startsWith("color: #5C5C5C;"));
    QVERIFY(page.findChild<QLabel*>("lab_audio_cnt")->styleSheet().startsWith("color: #FF7D38;"));
    QCOMPARE(page.getDownloadCnt(), 1);

    // A finished download lands on its tab with a toast; only one toast lives.
    LibraryItemPtr arrived = finishedItem("arrived", LibraryItem::Video);
    // The audio tab is open at this point, so the arrival of a video also has to switch the page
    // back to the video tab.
    emit m_manage->sArchivesLibraryItem(arrived);
    QCOMPARE(videos->count(), 4);
    QCOMPARE(page.findChild<QStackedWidget*>("seach_stack_wgt")->currentWidget()->objectName(), QString("video_tab"));
    // A QPointer becomes null when its object is deleted, so the test can watch the first toast go
    // without touching freed memory.
    QPointer<download_tip_widget> first = page.lastToast();
    QVERIFY(first && first->isVisible());
    emit m_manage->sArchivesLibraryItem(finishedItem("arrived2", LibraryItem::Video));
    // Retried, because the old toast may be deleted only once events are processed.
    QTRY_VERIFY(!first);
    QVERIFY(page.lastToast());
    delete page.lastToast();

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    // The id leads to the record's source address, which goes to the https handler; the next call
    // goes to the file handler, so both land in the same list in this order.
    page.onOpenLinkInBrowser(arrived->fileId);
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl("https://site.example/arrived")});
    page.onOpenFileLocation(arrived->fileId);  // show in folder: the file's folder
    QCOMPARE(catcher.opened.size(), 2);
    // The folder is opened, not the file. Both sides are cleaned so that a trailing slash makes no
    // difference.
    QCOMPARE(QDir::cleanPath(catcher.opened[1].toLocalFile()),
             QDir::cleanPath(QFileInfo(arrived->downloaded_path).absolutePath()));
    // The catcher is a local object, so the handlers have to be taken back before it goes out of
    // scope.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
}

void TestDownloaderLists::finishedDeleteAndClearAll() {
    // Loads the finished records left by the previous slot; two videos at least are needed, one
    // for each answer of the delete question.
    DownloadedWd page;
    QListWidget* videos = page.list(DownloadedWd::video);
    const int before = videos->count();
    QVERIFY(before >= 2);
    auto rowAt = [&](int i) { return qobject_cast<DownloadedListItemWidget*>(videos->itemWidget(videos->item(i))); };
    // Id and path are read before the removal, since row and record are gone after it.
    const int keepFileId = rowAt(0)->fileId();
    const QString keptFile = DownloaderDatabase::Instance()->libraryGetByFileId(keepFileId)->downloaded_path;
    answerDeleteBox(false);
    page.onOperateWdRemoveItem(keepFileId);
    QCOMPARE(videos->count(), before - 1);
    QVERIFY(QFile::exists(keptFile));  // the file was not asked for
    // The next video has moved up to row 0. It is deleted with the box checked, so this time the
    // file must go too.
    const int goneFileId = rowAt(0)->fileId();
    const QString goneFile = DownloaderDatabase::Instance()->libraryGetByFileId(goneFileId)->downloaded_path;
    answerDeleteBox(true);
    page.onOperateWdRemoveItem(goneFileId);
    QVERIFY(!QFile::exists(goneFile));

    QStringList files;
    // Collected before the clearing, while the records still hold the paths. The finished record
    // of initTestCase was stored without a downloaded_path, hence the check for an empty path
    // below.
    for (const LibraryItemPtr& item : DownloaderDatabase::Instance()->librarysAllDownloadedLibrarys())
        files << item->downloaded_path;
    // Works on both lists whichever tab is open, and asks no question, so no answer is queued.
    page.deleteAllItem();
    QCOMPARE(videos->count(), 0);
    QCOMPARE(page.list(DownloadedWd::audio)->count(), 0);
    QVERIFY(DownloaderDatabase::Instance()->librarysAllDownloadedLibrarys().isEmpty());
    for (const QString& f : files) {
        if (!f.isEmpty())
            QVERIFY2(!QFile::exists(f), qPrintable(f));  // clearing the list deletes the files too
    }
    QCOMPARE(page.findChild<QLabel*>("lab_video_cnt")->text(), QString("Video (0)"));
    QCOMPARE(page.findChild<QStackedWidget*>("stacked_wgt")->currentWidget()->objectName(), QString("empy_page"));
}

// The delete question as it is drawn: Delete is the default button and
// Cancel is not, both at least 120 x 40 and centred side by side; Cancel white
// with a thin border and grey text; the check box's text at 14 px.
void TestDownloaderLists::deleteQuestionForm() {
    StdDeleteFileQuestionDialog box(nullptr);
    box.show();
    // Positions and sizes are final only once the window has been laid out and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* cancel = box.findChild<QPushButton*>("btnCancel");
    auto* del = box.findChild<QPushButton*>("btnDelete");
    auto* check = box.findChild<QCheckBox*>("checkBox_alsoDeleteFile");
    QVERIFY(cancel && del && check);
    QVERIFY(del->isDefault());
    QVERIFY(!cancel->autoDefault() && !cancel->isDefault());
    QVERIFY(cancel->width() >= 120 && cancel->height() >= 40 && del->width() >= 120 && del->height() >= 40);
    QCOMPARE(del->x() - (cancel->x() + cancel->width()), 12);
    QWidget* bottom = box.findChild<QWidget*>("widget_bottom");
    // Compares the margin left of Cancel with the one right of Delete. One pixel is allowed for
    // rounding: two buttons of 120 with a gap of 12 take 252, so a width of 401 leaves 74 and 75.
    QVERIFY(qAbs(cancel->x() - (bottom->width() - (del->x() + del->width()))) <= 1);
    QVERIFY(!check->isChecked());
    QCOMPARE(check->font().pixelSize(), 14);
    QCOMPARE(check->text(), QString("Also delete the converted file"));
    // Cancel's face: white, with grey text.
    const QImage face = cancel->grab().toImage();
    // Taken near the top edge in the middle column: below the thin border and above the text, so
    // the pixel shows the plain face.
    QCOMPARE(QColor(face.pixel(face.width() / 2, 3)), QColor("#FFFFFF"));
    QCOMPARE(cancel->palette().color(QPalette::ButtonText), QColor("#9C9C9C"));
    // In an ordinary QDialog, Return presses the default button, which here is Delete; a stray key
    // must not delete anything.
    QTest::keyClick(&box, Qt::Key_Return);  // decides nothing
    QVERIFY(box.isVisible());
}

// For a person to look at (REKORA_SHOTS names a folder): the delete question
// and the no-match page on the real screen, in English and German.
void TestDownloaderLists::lookInEnglishAndGerman() {
    const QString shots = qEnvironmentVariable("REKORA_SHOTS");
    // The picture is taken from an X11 root window, so other platforms are skipped, as is a run
    // without a folder for the result.
    if (shots.isEmpty() || QGuiApplication::platformName() != "xcb")
        QSKIP("REKORA_SHOTS names a folder for screenshots (on a real display)");
    window_shaper::install();  // as the program does
    for (const QString& lang : {QString("English"), QString("German")}) {
        // Installed before the widgets are built so that they pick up the language, and declared
        // before them so that it outlives them in each round.
        QTranslator translator;
        QVERIFY(translator.load(":/ts/lang_" + lang + ".qm"));
        QCoreApplication::installTranslator(&translator);
        DownloadedWd page;
        page.resize(785, 450);
        page.show();
        page.findChild<QLineEdit*>("lineEdit")->setText("holiday");
        StdDeleteFileQuestionDialog box(nullptr);
        // The box's own text speaks of a converted file; the downloads page puts in its own
        // wording, translated in its own context.
        box.setDeleteFileCheckboxText(QCoreApplication::translate("DownloadedWd", "Also delete the downloaded file"));
        box.show();
        // The page is 785 wide, so an offset of 800 puts the box beside it and both are in the
        // picture.
        box.move(page.x() + 800, page.y());
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.activateWindow();
        // Gives both windows time to be painted: execute() below blocks, and no events are handled
        // while the picture is taken.
        QTest::qWait(400);
        QProcess::execute("import", {"-window", "root", shots + "/downloads_" + lang + ".png"});
        QCoreApplication::removeTranslator(&translator);
    }
}

// Clear All Tasks asks first: nothing is asked for an empty list, Cancel
// keeps every row, OK removes them all with their files.
void TestDownloaderLists::emptyAllAsksFirst() {
    DownloadingWd page;
    // Removes rows left from earlier slots without a question, so the next step really starts from
    // an empty list.
    page.deleteAllItem();
    bool asked = false;
    // Looks for a modal box at 300 ms. The wait of 400 ms below lets it fire before the flag is
    // read and while the local variable it refers to still exists.
    QTimer::singleShot(300, [&] { asked = QApplication::activeModalWidget() != nullptr; });
    page.onEmptyall();
    QTest::qWait(400);
    QVERIFY(!asked);
    QStringList files;
    for (const char* name : {"one", "two"}) {
        LibraryItem record = unfinished(name);
        // A real, empty file is created at each downloading path, so the effect of Cancel and OK
        // can be seen on disk as well as in the list.
        QFile f(record.downloading_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        files << record.downloading_path;
        m_manage->insertLibrary(record);
    }
    QCOMPARE(page.getDownloadCnt(), 2);
    // Queues an answer to the next box and also collects its text. It must be called before
    // onEmptyall, which waits for the box, and the string has to outlive the box.
    auto answer = [](const QString& button, QString* text) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, button, text] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            // deleteLater and not delete, because the timer's own signal is being handled here.
            poll->deleteLater();
            // The labels are read before the click, since the box may be gone after it. Their
            // texts are joined without separators, so the check looks for the question inside the
            // result.
            for (QLabel* l : box->findChildren<QLabel*>())
                *text += l->text();
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->text() == button && b->isVisible())
                    return b->click();
        });
        poll->start(50);
    };
    QString question;
    answer("Cancel", &question);
    page.onEmptyall();
    QVERIFY2(question.contains("Do you really want to delete the list?"), qPrintable(question));
    QCOMPARE(page.getDownloadCnt(), 2);
    for (const QString& f : files)
        QVERIFY(QFile::exists(f));
    // The helper appends, so the first question's text would otherwise stay in front of the
    // second.
    question.clear();
    answer("OK", &question);
    page.onEmptyall();
    QCOMPARE(page.getDownloadCnt(), 0);
    for (const QString& f : files)
        QVERIFY2(!QFile::exists(f), qPrintable(f));
}

REKORA_TEST_MAIN(TestDownloaderLists)
#include "test_downloader_lists.moc"
