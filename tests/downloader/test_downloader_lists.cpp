// The list of active downloads kept in step with the library manager and the
// stand-in engine: loading earlier downloads, rows added, updated, numbered,
// removed, finished and cleared.

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include "downloaderdatabase.h"
#include "downloaderdatamanage.h"
#include "downloaderstoragepath.h"
#include "downloadinglistitemwidget.h"
#include "downloadingwd.h"
#include "marlomobileutil.h"
#include "mmu_engine.h"
#include "testkit/sandbox.h"

class TestDownloaderLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void earlierDownloadsOldestFirst();
    void rowsFollowTheManager();
    void removalRenumbersAndEmptiesTheFolder();
    void finishedDownloadLeavesTheList();
    void startAllPauseAllAndClear();

private:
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
    item.downloading_path = DownloaderStoragePath::defaultDownloadingPath() + title + ".mp4";
    return item;
}

void TestDownloaderLists::initTestCase() {
    DownloaderStoragePath::Instance();
    DownloaderStoragePath::setStoragePath(testkit::sandboxHome() + "/Records");
    new Marlomobileutil();
    // Unfinished downloads of an earlier run: C oldest, A newest.
    DownloaderDatabase* db = DownloaderDatabase::Instance();
    for (const char* t : {"C", "B", "A"})
        db->libraryInsert(unfinished(t));
    LibraryItem done = unfinished("finished");
    done.download_state = 1;
    db->libraryInsert(done);
    m_manage = DownloaderDataManage::instance();
    m_manage->stopCleanDeletedFilesTimer();
}

void TestDownloaderLists::earlierDownloadsOldestFirst() {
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
    page.deleteAllItem();
    QCOMPARE(page.getDownloadCnt(), 0);
    QCOMPARE(page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
             QString("downloading_guide_page"));
    QVERIFY(!page.findChild<QPushButton*>("downloading_startallBtn")->isEnabled());
    QVERIFY(DownloaderDatabase::Instance()->librarysAllDownloadingLibrarys().isEmpty());
}

void TestDownloaderLists::rowsFollowTheManager() {
    DownloadingWd page;
    QCOMPARE(page.getDownloadCnt(), 0);
    QSignalSpy enable(&page, &DownloadingWd::sig_enable_delete_all);
    LibraryItemPtr hd = m_manage->insertLibrary(unfinished("hd", 720));
    LibraryItemPtr fullHd = m_manage->insertLibrary(unfinished("fullhd", 1080));
    QCOMPARE(page.getDownloadCnt(), 2);
    QCOMPARE(enable.count(), 2);
    emit m_manage->sInsertLibraryItem(hd);  // a second insert adds nothing
    QCOMPARE(page.getDownloadCnt(), 2);
    DownloadingListItemWidget* hdRow = page.rowAt(0);
    DownloadingListItemWidget* fullHdRow = page.rowAt(1);
    QLabel* hdBadge = hdRow->findChild<QLabel*>("downloadingQuality");
    QVERIFY(hdBadge->isVisibleTo(hdRow));
    QCOMPARE(hdBadge->text(), QString("720P"));
    emit m_manage->sUpdateLibraryItem(hd);
    QVERIFY(!hdBadge->isVisibleTo(hdRow));  // updates show it above 720 only
    emit m_manage->sUpdateLibraryItem(fullHd);
    QVERIFY(fullHdRow->findChild<QLabel*>("downloadingQuality")->isVisibleTo(fullHdRow));

    fullHd->setProgressState(TavloDownloader::Failed);
    fullHd->setHttpCode(403);
    emit m_manage->sUpdateLibraryItem(fullHd);
    QCOMPARE(labelText(fullHdRow, "downloadingStatus"),
             QString("Error Code(403): HTTP ACCESS FORBIDDEN <u>Report</u> >"));
    QCOMPARE(fullHdRow->state(), TavloDownloader::Failed);
    fullHd->setProgressState(TavloDownloader::Paused);
    emit m_manage->sUpdateLibraryItem(fullHd);
    QCOMPARE(labelText(fullHdRow, "downloadingStatus"), QString("Paused"));
    page.deleteAllItem();
}

void TestDownloaderLists::removalRenumbersAndEmptiesTheFolder() {
    DownloadingWd page;
    QList<LibraryItemPtr> items;
    for (const char* t : {"one", "two", "three"})
        items << m_manage->insertLibrary(unfinished(t));
    QSignalSpy enable(&page, &DownloadingWd::sig_enable_delete_all);
    const int second = page.rowAt(1)->fileId();
    page.onRemoveDowloadingItem(second);
    QCOMPARE(page.getDownloadCnt(), 2);
    QCOMPARE(labelText(page.rowAt(1), "lab_order"), QString("02"));
    QCOMPARE(labelText(page.rowAt(1), "downloadingTitle"), QString("three"));
    QCOMPARE(enable.last().first().toBool(), true);
    QVERIFY(DownloaderDatabase::Instance()->libraryGetByFileId(second).isNull());

    // A file in the downloading folder keeps the folder; an empty one goes.
    const QString folder = DownloaderStoragePath::defaultDownloadingPath();
    QFile keep(folder + "other-download.part");
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    page.onRemoveDowloadingItem(page.rowAt(0)->fileId());
    page.onRemoveDowloadingItem(page.rowAt(0)->fileId());
    QCOMPARE(enable.last().first().toBool(), false);
    QCOMPARE(page.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
             QString("downloading_guide_page"));
    QVERIFY(QFile::exists(keep.fileName()));
    QFile::remove(keep.fileName());
    LibraryItemPtr last = m_manage->insertLibrary(unfinished("last"));
    page.onRemoveDowloadingItem(last->fileId);
    QVERIFY(!QDir(folder).exists());
    page.onRemoveDowloadingItem(424242);  // no such row: nothing
}

void TestDownloaderLists::finishedDownloadLeavesTheList() {
    DownloadingWd page;
    LibraryItemPtr a = m_manage->insertLibrary(unfinished("fa"));
    LibraryItemPtr b = m_manage->insertLibrary(unfinished("fb"));
    QSignalSpy finished(&page, &DownloadingWd::sig_downlad_finish);
    a->download_state = 1;
    emit m_manage->sArchivesLibraryItem(a);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(page.getDownloadCnt(), 1);
    QCOMPARE(labelText(page.rowAt(0), "lab_order"), QString("01"));
    QCOMPARE(page.rowAt(0)->fileId(), b->fileId);
    page.deleteAllItem();
}

void TestDownloaderLists::startAllPauseAllAndClear() {
    DownloadingWd page;
    page.onPauseAll();  // empty: nothing
    LibraryItemPtr idle = m_manage->insertLibrary(unfinished("idle"));
    LibraryItemPtr running = m_manage->insertLibrary(unfinished("running"));
    idle->setProgressState(TavloDownloader::Paused);
    emit m_manage->sUpdateLibraryItem(idle);
    running->setProgressState(TavloDownloader::Downloading);
    emit m_manage->sUpdateLibraryItem(running);
    mmu_test_clear_calls();
    page.onStartall();
    QByteArray calls(mmu_test_calls(nullptr, 0) + 1, '\0');
    mmu_test_calls(calls.data(), calls.size());
    // The paused one starts (its parse), the running one is left alone.
    QVERIFY(calls.contains("parseUrl\t2\thttps://site.example/idle"));
    QVERIFY(!calls.contains("https://site.example/running"));
    page.onPauseAll();
    QCOMPARE(idle->getProgressState(), TavloDownloader::Paused);
    QCOMPARE(running->getProgressState(), TavloDownloader::Paused);
    page.deleteAllItem();
    QCOMPARE(page.getDownloadCnt(), 0);
}

REKORA_TEST_MAIN(TestDownloaderLists)
#include "test_downloader_lists.moc"
