// The download page's tab header and its three-step guide, driven as a user
// would: clicks, the red dot, the close animation and Escape.

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "download_guid.h"
#include "download_tab_widget.h"
#include "testkit/sandbox.h"

class TestDownloaderPage : public QObject {
    Q_OBJECT
private slots:
    void tabsSwitchAndUnderline();
    void redPointOnRecorded();
    void guideFliesToTheHelpButton();
    void escapeClosesTheGuideTheSameWay();
    void clickDuringTheAnimationRestartsIt();
};

namespace {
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
    const char* buttons[] = {"btn_recording", "btn_recorded", "btn_record_pre", "btn_record_pre"};
    const int expected[] = {1, 2, 0, 0};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(tabs.findChild<QPushButton*>(buttons[i]), Qt::LeftButton);
        QCOMPARE(checked.last().first().toInt(), expected[i]);
        QCOMPARE(visibleLines(tabs).size(), 1);
        QVERIFY(tabs.findChild<QPushButton*>(buttons[i])->isChecked());
    }
    QCOMPARE(checked.count(), 4);  // the same tab again still reports
    tabs.check_tab(1);
    QCOMPARE(checked.last().first().toInt(), 1);
    QCOMPARE(visibleLines(tabs).first()->objectName(), QString("lab_recording"));
    QVERIFY(!tabs.findChild<QPushButton*>("btn_record_pre")->isChecked());
}

void TestDownloaderPage::redPointOnRecorded() {
    download_tab_widget tabs;
    tabs.resize(840, 36);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QLabel* dot = tabs.redPoint();
    QVERIFY(!dot->isVisible());
    tabs.show_red_point(true);
    QVERIFY(dot->isVisible());
    QWidget* third = tabs.findChild<QWidget*>("widget_3");
    QCOMPARE(dot->parentWidget(), third);
    QCOMPARE(dot->pos(), QPoint(third->width() - 15, 3));
    tabs.check_tab(2);  // from code: the dot stays
    QVERIFY(dot->isVisible());
    QTest::mouseClick(tabs.findChild<QPushButton*>("btn_recorded"), Qt::LeftButton);
    QVERIFY(!dot->isVisible());
}

void TestDownloaderPage::guideFliesToTheHelpButton() {
    download_guid guide;
    guide.resize(880, 502);
    guide.setHelpBtnRect(QRect(guide.mapToGlobal(QPoint(930, 50)), QSize(20, 20)));
    QCOMPARE(guide.helpPoint(), QPoint(930, 50));
    guide.show();
    QSignalSpy closed(&guide, &download_guid::sig_close);
    QTest::mouseClick(guide.closeButton(), Qt::LeftButton);
    QVERIFY(!guide.findChild<QWidget*>("widget")->isVisible());
    QVERIFY(guide.picture()->isVisible());
    QCOMPARE(guide.picture()->geometry(), QRect(0, 0, 880, 502));
    // Ticks by hand: the widths the animation runs through.
    guide.onTimeout();
    QCOMPARE(guide.picture()->geometry(), QRect(108, 28, 734, 517));
    QList<int> widths;
    while (closed.isEmpty() && widths.size() < 40) {
        guide.onTimeout();
        widths << guide.picture()->width();
    }
    QCOMPARE(widths, QList<int>({612, 510, 425, 355, 296, 247, 206, 172, 144, 120, 100, 84, 70, 59, 50, 42, 35,
                                 30, 25, 21, 21}));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(guide.picture()->y(), 55);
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
    QVERIFY(guide.picture()->width() < 400);
    guide.showCloseAnimation();  // a further click on the uncovered button
    QCOMPARE(guide.picture()->geometry(), QRect(0, 0, 880, 502));
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 3000);
}

REKORA_TEST_MAIN(TestDownloaderPage)
#include "test_downloader_page.moc"
