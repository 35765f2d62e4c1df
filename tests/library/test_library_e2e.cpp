// End to end: rows seeded into record.db, the application core started as the
// program starts it, the library opened the way the main window opens it; it
// lists the rows newest first and plays one with frames on the screen.

#include <QListWidget>
#include <QScreen>
#include <QtTest>

#include "cjson.h"
#include "record_file_item.h"
#include "record_file_list.h"
#include "record_file_manage.h"
#include "record_gmain.h"
#include "record_main_frame.h"
#include "record_mdk_player.h"
#include "sqlite.h"
#include "testkit/clipmaker.h"
#include "testkit/desktop.h"
#include "testkit/sandbox.h"
#include "video_display.h"

class LibraryEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void lists_and_plays();
};

void LibraryEndToEnd::lists_and_plays() {
    const QString clips = testkit::sandboxHome() + "/clips";
    QDir().mkpath(clips);
    QStringList made;
    for (const char* name : {"first.mp4", "second.mp4", "third.mp4"}) {
        testkit::ClipSpec clip_spec;
        // Long enough to be still playing when a loaded machine first shows its frames.
        clip_spec.seconds = 20;
        clip_spec.width = 640;
        clip_spec.height = 360;
        QVERIFY(testkit::makeClip(clips + "/" + QString::fromLatin1(name), clip_spec));
        made << clips + "/" + QString::fromLatin1(name);
    }
    QDir().mkpath(record_gmain::app_data_path());
    sqlite::instance()->connect_db(record_gmain::app_data_path() + "/record.db");
    for (const QString& path : made)
        sqlite::instance()->insert_media(
            path, cjson::json_to_string(QJsonObject{{"type", 0}, {"size", "1 KB"}, {"duration", 20}}));

    // As main() starts the program.
    record_gmain* gm = record_gmain::instance();
    gm->change_wgt(home_frame);
    gm->change_language(English);
    // The user opens the library from the main window they see: hidden before
    // the window manager has mapped it, the window may be mapped all the same
    // (and, translucent without a compositor, shows black over the library).
    QVERIFY(QTest::qWaitForWindowExposed(gm->m_main_frame));
    gm->change_wgt(file_manage_refresh_frame);
    record_file_manage* library = gm->m_file_manage;
    QVERIFY(library);
    QVERIFY(QTest::qWaitForWindowExposed(library));

    auto* view = library->file_list()->findChild<QListWidget*>("all_list_wgt");
    QStringList shown;
    for (int i = 0; i < view->count(); ++i)
        shown << qobject_cast<record_file_item*>(view->itemWidget(view->item(i)))->record_path();
    QCOMPARE(shown, QStringList({made[2], made[1], made[0]}));
    QCOMPARE(library->player()->get_media(), made[2]);

    // Double-click the oldest: it plays, and its frames reach the screen.
    auto* oldest = qobject_cast<record_file_item*>(view->itemWidget(view->item(2)));
    QTest::mouseDClick(oldest, Qt::LeftButton, Qt::NoModifier, QPoint(150, 20));
    QTRY_COMPARE_WITH_TIMEOUT(library->player()->get_media(), made[0], 5000);
    video_display* display = library->player()->display();
    QTRY_VERIFY_WITH_TIMEOUT(testkit::lit_share(display) > 0.5, 10000);
    // The player's state follows the media's own events: the first frame may show before it.
    QTRY_VERIFY_WITH_TIMEOUT(!library->player()->engine()->is_pause(), 5000);

    library->close();
    QVERIFY(library->isHidden());
    gm->shutdown();
}

REKORA_TEST_MAIN(LibraryEndToEnd)
#include "test_library_e2e.moc"
