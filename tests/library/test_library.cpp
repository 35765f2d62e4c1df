// The library list and its entries over a real record.db: paging, counts,
// deletes, search, the missing-file question, open folder, names, durations,
// rename and its validator.

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "library_fixture.h"
#include "record_file_item.h"
#include "record_file_list.h"
#include "tile_cache.h"

namespace {

// Walks the rows top to bottom, so the result is in display order, and skips a row whose widget is
// not a record_file_item. By default rows hidden by a search are included, which tells what the
// list has loaded; visible_only leaves them out, which tells what the user sees.
QStringList shown_paths(record_file_list& list, bool visible_only = false) {
    auto* view = list.findChild<QListWidget*>("all_list_wgt");
    QStringList paths;
    for (int i = 0; i < view->count(); ++i) {
        if (visible_only && view->item(i)->isHidden())
            continue;
        if (auto* e = qobject_cast<record_file_item*>(view->itemWidget(view->item(i))))
            paths << e->record_path();
    }
    return paths;
}

// The row number counts hidden rows too. Tests use the result without a null check, so the row
// must exist, and they ask again after a delete because the rows below move up.
record_file_item* entry_at(record_file_list& list, int row) {
    auto* view = list.findChild<QListWidget*>("all_list_wgt");
    return qobject_cast<record_file_item*>(view->itemWidget(view->item(row)));
}

QString label(QWidget& w, const char* name) {
    return w.findChild<QLabel*>(name)->text();
}

// The order is all, video, music, picture, read as label text: {"20", "7", "9", "4"} means 7 + 9 +
// 4 rows.
QStringList counts(record_file_list& list) {
    return {label(list, "lab_all"), label(list, "lab_video"), label(list, "lab_music"), label(list, "lab_picture")};
}

void click(QWidget& w, const char* name) {
    w.findChild<QPushButton*>(name)->click();
}

}  // namespace

// Stands in for the desktop: QDesktopServices calls open by its name through the meta-object, so
// it must stay a slot with this name and a single QUrl parameter.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class LibraryTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test, so the tests share one open database and init
    // only empties it.
    void initTestCase() { libfix::open_db(); }
    // Qt Test runs this before each test function and again before each of its data rows, so no
    // test sees rows or files of the one before.
    void init() {
        libfix::clear_rows();
        QDir(libfix::folder()).removeRecursively();
    }

    void paging_loads_eight_at_a_time();
    void paging_of_a_full_page();
    void counts_after_a_delete();
    void delete_of_last_entry_clears_player();
    void delete_all_takes_one_kind_only();
    void delete_all_in_all_tab_clears_player();
    void search_ignores_case();
    void missing_file_question_data();
    void missing_file_question();
    void open_folder_uses_the_desktop();
    void snapshot_row_in_another_tab();
    void kinds_read_from_odd_rows();
    void next_page_after_a_snapshot_and_a_delete();
    void tiles_follow_a_changed_cover_data();
    void tiles_follow_a_changed_cover();
    void a_cover_saved_with_its_tile_is_not_decoded_again();

    void entry_name_and_time_data();
    void entry_name_and_time();
    void entry_long_name_is_elided();
    void rename_moves_file_and_row();
    void rename_clash_keeps_both();
    void rename_unchanged_or_empty();
    void rename_validator_data();
    void rename_validator();
    void entry_press_after_double_click_is_swallowed();
};

void LibraryTest::paging_loads_eight_at_a_time() {
    QStringList made;
    // 17 rows make two full pages and one row over: 8, 16, then 17. The zero-padded names v00 to
    // v16 are collected in insert order, while the list shows them newest first, hence the
    // reversed copy.
    for (int i = 0; i < 17; ++i)
        made << libfix::add_row(QString("v%1.mp4").arg(i, 2, 10, QChar('0')), 0);
    record_file_list list;
    list.resize(280, 591);
    QStringList newest_first = made;
    std::reverse(newest_first.begin(), newest_first.end());
    QCOMPARE(shown_paths(list), newest_first.mid(0, 8));
    list.load_next_page();
    QCOMPARE(shown_paths(list), newest_first.mid(0, 16));
    list.load_next_page();
    QCOMPARE(shown_paths(list), newest_first);
    // Nothing is left below the oldest row, so one more load must neither add nor repeat a row.
    list.load_next_page();
    QCOMPARE(shown_paths(list), newest_first);

    // The scroll bar reaching its end is what loads a page.
    init();
    // The call to init() is made by hand because Qt Test runs it only between tests; without it
    // the 17 rows above would still be in the database and mix with these.
    for (int i = 0; i < 17; ++i)
        libfix::add_row(QString("s%1.mp4").arg(i), 0);
    record_file_list scrolled;
    scrolled.resize(280, 591);
    scrolled.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scrolled));
    auto* bar = scrolled.findChild<QListWidget*>("all_list_wgt")->verticalScrollBar();
    // The maximum stays 0 until the shown window has laid out its rows. Setting the bar to 0 then
    // would change nothing, no signal would come and no page would load.
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    // One arrival at the end loads one page: 16 rows, not all 17.
    QCOMPARE(shown_paths(scrolled).size(), 16);
}

// Eight rows fill the first page exactly, so its length alone does not tell that nothing follows.
// The repeated loads must find an empty next page and leave the list as it is.
void LibraryTest::paging_of_a_full_page() {
    for (int i = 0; i < 8; ++i)
        libfix::add_row(QString("p%1.mp4").arg(i), 0);
    record_file_list list;
    QCOMPARE(shown_paths(list).size(), 8);
    list.load_next_page();
    list.load_next_page();
    list.load_next_page();
    QCOMPARE(shown_paths(list).size(), 8);
}

void LibraryTest::counts_after_a_delete() {
    // The three kinds get different numbers, 7, 9 and 4, so that a label showing the wrong kind
    // fails. The total of 20 is more than one page, so the labels cannot simply count loaded rows.
    for (int i = 0; i < 7; ++i)
        libfix::add_row(QString("v%1.mp4").arg(i), 0);
    for (int i = 0; i < 9; ++i)
        libfix::add_row(QString("a%1.mp3").arg(i), 1);
    for (int i = 0; i < 4; ++i)
        libfix::add_row(QString("p%1.png").arg(i), 2);
    record_file_list list;
    QCOMPARE(counts(list), QStringList({"20", "7", "9", "4"}));
    click(list, "btn_video");
    QCOMPARE(shown_paths(list).size(), 7);
    QSignalSpy deleted(&list, &record_file_list::sig_delete_media);
    QSignalSpy play(&list, &record_file_list::sig_play_media);
    // The newest video, v6.mp4, is on top. Once it is deleted, row 0 is v5.mp4, and that is the
    // entry checked and played below.
    const QString victim = shown_paths(list).first();
    list.on_del_item(victim, QPoint(), entry_at(list, 0));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toString(), victim);
    QVERIFY(!QFile::exists(victim));
    QVERIFY(!libfix::db_paths().contains(victim));
    QCOMPARE(label(list, "lab_all"), QString("19"));
    QCOMPARE(label(list, "lab_video"), QString("6"));
    QVERIFY(entry_at(list, 0)->is_checked());
    // The play request for the new top row may come some time after the delete, so it is waited
    // for. Its second argument, true, asks for a paused load.
    QTRY_COMPARE_WITH_TIMEOUT(play.count(), 1, 3000);
    QCOMPARE(play.at(0).at(0).toString(), entry_at(list, 0)->record_path());
    QCOMPARE(play.at(0).at(1).toBool(), true);
}

void LibraryTest::delete_of_last_entry_clears_player() {
    const QString only = libfix::add_row("only.mp4", 0);
    record_file_list list;
    QSignalSpy cleared(&list, &record_file_list::sig_clear_playlist);
    QSignalSpy play(&list, &record_file_list::sig_play_media);
    list.on_del_item(only, QPoint(), entry_at(list, 0));
    QCOMPARE(cleared.count(), 1);
    // Checking for a signal that must not come needs time to pass: a play request after a delete
    // can arrive late, and a check made at once would pass even if one was still on its way.
    QTest::qWait(1200);
    QCOMPARE(play.count(), 0);
    QCOMPARE(counts(list), QStringList({"0", "0", "0", "0"}));
}

void LibraryTest::delete_all_takes_one_kind_only() {
    QStringList pictures, others;
    // Eleven pictures are three more than a page holds, so the delete must also reach rows that
    // have no entry in the list.
    for (int i = 0; i < 11; ++i)
        pictures << libfix::add_row(QString("shot%1.png").arg(i), 2);
    others << libfix::add_row("keep.mp4", 0) << libfix::add_row("keep.mp3", 1);
    record_file_list list;
    click(list, "btn_picture");
    QCOMPARE(shown_paths(list).size(), 8);  // three pictures not loaded yet
    auto* edit = list.findChild<QLineEdit*>("lineEdit");
    // The loaded rows are shot10 down to shot3. Of these only shot10 has the text in its file
    // name, so the others are hidden when everything is deleted; shot1 itself is not loaded yet.
    edit->setText("shot1");
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(shown_paths(list, true).size() < 8);  // some rows hidden by the search
    QSignalSpy cleared(&list, &record_file_list::sig_clear_playlist);
    QSignalSpy deleted(&list, &record_file_list::sig_delete_media);
    // The answer is set up before the call because the question opens inside it and blocks until
    // it is answered.
    libfix::answer_next_modal("OK");
    list.on_delete_diff_all_media();
    // One signal comes for each loaded row, hidden ones included. The three pictures not loaded
    // send none, but their files and database rows must go as well, which the checks below cover.
    QCOMPARE(deleted.count(), 8);
    for (const QString& p : pictures)
        QVERIFY2(!QFile::exists(p), qPrintable(p));
    for (const QString& p : others)
        QVERIFY(QFile::exists(p));
    QCOMPARE(libfix::db_paths().size(), 2);
    QCOMPARE(counts(list), QStringList({"2", "1", "1", "0"}));
    // The player is cleared when the whole library goes, not when one kind does: a video and a
    // sound are still there.
    QCOMPARE(cleared.count(), 0);

    // Cancel leaves everything.
    click(list, "btn_all");
    libfix::answer_next_modal("Cancel");
    list.on_delete_diff_all_media();
    for (const QString& p : others)
        QVERIFY(QFile::exists(p));
}

// A new list starts in the tab of all kinds, so a single OK takes both the video and the picture.
// The second call at the end has no answer waiting, so a question opened there would block the
// test.
void LibraryTest::delete_all_in_all_tab_clears_player() {
    libfix::add_row("x.mp4", 0);
    libfix::add_row("y.png", 2);
    record_file_list list;
    QSignalSpy cleared(&list, &record_file_list::sig_clear_playlist);
    libfix::answer_next_modal("OK");
    list.on_delete_diff_all_media();
    QCOMPARE(cleared.count(), 1);
    QVERIFY(libfix::db_paths().isEmpty());
    QVERIFY(shown_paths(list).isEmpty());
    // An empty tab asks nothing.
    list.on_delete_diff_all_media();
}

void LibraryTest::search_ignores_case() {
    libfix::add_row("a.MP4", 0);
    libfix::add_row("b.mp4", 0);
    libfix::add_row("c.wav", 1);
    record_file_list list;
    auto* edit = list.findChild<QLineEdit*>("lineEdit");
    edit->setText("mp4");
    click(list, "btn_seach");
    QCOMPARE(shown_paths(list, true).size(), 2);
    // While a search is active the labels count its matches. The cleared search below brings back
    // the full counts of 3, 2, 1 and 0.
    QCOMPARE(label(list, "lab_all"), QString("2"));
    // A folder name matches every loaded file in it.
    edit->setText("LIBRARY");
    // The search looks at the whole path, so c.wav matches here too. The button, the keypad's
    // Enter and Return each start a search, and the test uses all three.
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(shown_paths(list, true).size(), 3);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(shown_paths(list, true).size(), 3);
    QCOMPARE(counts(list), QStringList({"3", "2", "1", "0"}));
    // A tab switch clears the search.
    edit->setText("zzz");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(shown_paths(list, true).size(), 0);
    // The search for zzz has just hidden every row, so seeing c.wav in the music tab shows that
    // the old text is no longer applied, not merely gone from the field.
    click(list, "btn_music");
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(shown_paths(list, true).size(), 1);
}

void LibraryTest::missing_file_question_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("removed");
    QTest::newRow("OK removes") << "OK" << true;
    QTest::newRow("Cancel keeps") << "Cancel" << false;
}

void LibraryTest::missing_file_question() {
    QFETCH(QString, answer);
    QFETCH(bool, removed);
    libfix::add_row("here.mp4", 0);
    // The last argument, false, adds the row without a file on disk. Being added second, it is the
    // newest and so the top row, which the double-click below hits.
    const QString gone = libfix::add_row("gone.mp4", 0, false);
    record_file_list list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(shown_paths(list).first(), gone);
    // Every request caught here must have true, a paused load, as its second argument; false would
    // start playing the missing file. The loop at the end also accepts no request at all.
    QSignalSpy play(&list, &record_file_list::sig_play_media);
    libfix::answer_next_modal(answer);
    QTest::mouseDClick(entry_at(list, 0), Qt::LeftButton, Qt::NoModifier, QPoint(150, 20));
    QCOMPARE(libfix::db_paths().contains(gone), !removed);
    QCOMPARE(shown_paths(list).contains(gone), !removed);
    // Two rows were added, both videos, so forgetting one brings both labels from 2 down to 1, and
    // Cancel leaves them at 2.
    QCOMPARE(label(list, "lab_all"), removed ? QString("1") : QString("2"));
    QCOMPARE(label(list, "lab_video"), removed ? QString("1") : QString("2"));
    if (!removed)
        QVERIFY(entry_at(list, 0)->is_checked());
    // Only the press's own click asked to play; the double-click did not.
    for (const auto& args : play)
        QCOMPARE(args.at(1).toBool(), true);
}

void LibraryTest::open_folder_uses_the_desktop() {
    const QString here = libfix::add_row("open me.mp4", 0);
    const QString gone = libfix::add_row("gone.mp4", 0, false);
    UrlCatcher catcher;
    // From here on every file URL goes to the catcher and no file manager opens. The catcher lives
    // on this function's stack, so the handler is taken back at the end, before the catcher is
    // destroyed.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    record_file_list list;
    list.on_open_folder(here, QPoint());
    QCOMPARE(catcher.urls.size(), 1);
    // The folder is opened, not the file in it.
    QCOMPARE(catcher.urls.first(), QUrl::fromLocalFile(libfix::folder()));
    // A missing file asks first; OK forgets it.
    libfix::answer_next_modal("OK");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The point lies on the top row, which belongs to gone.mp4, the row added last.
    const QPoint on_row = entry_at(list, 0)->mapToGlobal(QPoint(10, 10));
    list.on_open_folder(gone, on_row);
    // Still the one URL from before: a missing file opens no folder, even after OK.
    QCOMPARE(catcher.urls.size(), 1);
    QVERIFY(!libfix::db_paths().contains(gone));
    QCOMPARE(label(list, "lab_all"), QString("1"));
    QDesktopServices::unsetUrlHandler("file");
}

void LibraryTest::snapshot_row_in_another_tab() {
    libfix::add_row("v.mp4", 0);
    record_file_list list;
    click(list, "btn_video");
    const QString shot = libfix::folder() + "/snap.png";
    QImage(32, 32, QImage::Format_RGB32).save(shot);
    // The new picture does not belong in the video tab, so no row appears there, yet the picture
    // and total labels go up at once. Its row turns up on top when the tab of all kinds is opened.
    list.on_add_picture(shot);
    QCOMPARE(shown_paths(list).size(), 1);
    QCOMPARE(label(list, "lab_picture"), QString("1"));
    QCOMPARE(label(list, "lab_all"), QString("2"));
    click(list, "btn_all");
    QCOMPARE(shown_paths(list).first(), shot);
}

// Counts and tabs come from the database: a row's kind there must be the one
// the list reads from its JSON (no numeric "type": a video).
void LibraryTest::kinds_read_from_odd_rows() {
    // A number equal to 1 or 2 decides the kind, so 2.0 is a picture, while 2.5 and the text "1"
    // fall back to video. The same goes for a missing type, cut-off JSON, an array and empty text.
    const char* rows[][2] = {
        {"int-audio.mp3", R"({"type":1,"size":"1 KB"})"},     {"real-picture.png", R"({"type":2.0})"},
        {"text-type.mp3", R"({"type":"1"})"},                 {"half-type.png", R"({"type":2.5})"},
        {"no-type.mp4", R"({"size":"1 KB"})"},                {"broken.mp4", R"({"type":1,)"},
        {"array.mp4", R"([{"type":1}])"},                     {"other-kind.mp4", R"({"type":7})"},
        {"empty.mp4", ""},
    };
    for (const auto& r : rows) {
        QFile f(libfix::folder() + "/" + r[0]);
        QVERIFY(f.open(QIODevice::WriteOnly));
        sqlite::instance()->insert_media(f.fileName(), QString::fromUtf8(r[1]));
    }
    record_file_list list;
    // 6 + 1 + 1 is one short of 9: the row with type 7 belongs to none of the three kinds and
    // shows up only among all rows.
    QCOMPARE(counts(list), QStringList({"9", "6", "1", "1"}));
    auto names = [&list]() {
        QStringList n;
        for (const QString& p : shown_paths(list))
            n << QFileInfo(p).fileName();
        return n;
    };
    click(list, "btn_video");
    QCOMPARE(names(), QStringList({"empty.mp4", "array.mp4", "broken.mp4", "no-type.mp4", "half-type.png",
                                   "text-type.mp3"}));
    click(list, "btn_music");
    QCOMPARE(names(), QStringList{"int-audio.mp3"});
    click(list, "btn_picture");
    QCOMPARE(names(), QStringList{"real-picture.png"});
    click(list, "btn_all");
    // All nine rows take two pages, 8 and then 1, and the row of type 7 is among them.
    QCOMPARE(shown_paths(list).size(), 8);
    list.load_next_page();
    QCOMPARE(shown_paths(list).size(), 9);
}

// A page goes on below the oldest row shown: a snapshot put on top and a row
// deleted meanwhile neither repeat a row nor hide one.
void LibraryTest::next_page_after_a_snapshot_and_a_delete() {
    QStringList made;
    for (int i = 0; i < 10; ++i) {
        made << libfix::folder() + QString("/p%1.png").arg(i, 2, 10, QChar('0'));
        QImage(16, 16, QImage::Format_RGB32).save(made.last());
        sqlite::instance()->insert_media(made.last(), libfix::extend_text(2));
    }
    record_file_list list;
    click(list, "btn_picture");
    QCOMPARE(shown_paths(list).size(), 8);
    const QString shot = libfix::folder() + "/snap.png";
    QImage(16, 16, QImage::Format_RGB32).save(shot);
    list.on_add_picture(shot);
    // p05 is looked up by path because the snapshot has moved every row down by one. The list then
    // holds the snapshot and p09 to p02 without p05.
    list.on_del_item(made.at(5), QPoint(), entry_at(list, shown_paths(list).indexOf(made.at(5))));
    // The oldest row shown is p02, so this page must bring p01 and p00, which makes ten rows with
    // the snapshot.
    list.load_next_page();
    QStringList expected{shot};
    for (int i = 9; i >= 0; --i)
        if (i != 5)
            expected << made.at(i);
    QCOMPARE(shown_paths(list), expected);
    list.load_next_page();
    QCOMPARE(shown_paths(list), expected);
}

// Tiles are kept small between openings; a cover that changes shows its new
// picture at the next opening, not the kept one: a cover of another size, and
// one of the same size in bytes (stored PNGs of the same dimensions) that only
// its time tells apart.
void LibraryTest::tiles_follow_a_changed_cover_data() {
    QTest::addColumn<QSize>("after");
    QTest::addColumn<bool>("same_bytes");
    QTest::newRow("another size in bytes") << QSize(640, 360) << false;
    QTest::newRow("the same size, a newer time") << QSize(320, 180) << true;
}

void LibraryTest::tiles_follow_a_changed_cover() {
    QFETCH(QSize, after);
    QFETCH(bool, same_bytes);
    const QString cover = libfix::folder() + "/cover.png";
    // Quality 100 stores the pixels uncompressed: the size follows from the dimensions alone.
    const int quality = same_bytes ? 100 : -1;
    QImage red(320, 180, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(cover, "png", quality));
    const qint64 red_bytes = QFileInfo(cover).size();
    QFile video(libfix::folder() + "/v.mp4");
    QVERIFY(video.open(QIODevice::WriteOnly));
    video.close();
    sqlite::instance()->insert_media(video.fileName(), libfix::extend_text(0, 3, cover));
    // Each call builds a new list, which counts as one opening, and reads the middle pixel of the
    // first entry's cover. Without a picture it returns an invalid colour, which equals neither
    // red nor green.
    auto tile_colour = []() {
        record_file_list list;
        const QPixmap shown = entry_at(list, 0)->findChild<QLabel*>("lab_bg")->pixmap(Qt::ReturnByValue);
        const QImage image = shown.toImage();
        return image.isNull() ? QColor() : QColor(image.pixel(image.width() / 2, image.height() / 2));
    };
    QCOMPARE(tile_colour(), QColor(Qt::red));
    QCOMPARE(tile_colour(), QColor(Qt::red));  // from the kept tile
    QImage green(after, QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(cover, "png", quality));
    // Checks the data row's own premise: the two covers must really agree or differ in bytes, or
    // the case would test something else than its name says.
    QCOMPARE(QFileInfo(cover).size() == red_bytes, same_bytes);
    QFile touched(cover);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    // Two saves in quick succession can get the same or nearly the same time. Moving it five
    // seconds ahead makes the difference certain, which the case with equal sizes depends on.
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    touched.close();
    QCOMPARE(tile_colour(), QColor(Qt::green));
}

// The tile kept when a cover is saved is the one the list would make from the
// file, and the list shows it without reading the full frame.
void LibraryTest::a_cover_saved_with_its_tile_is_not_decoded_again() {
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The left half is yellow and the right half blue, so a shifted or mirrored tile would not
    // match. The temporary painter ends with this statement, before the picture is saved.
    QPainter(&picture).fillRect(0, 0, 960, 1080, Qt::yellow);
    const QString cover = libfix::folder() + "/kept.png";
    const QString twin = libfix::folder() + "/twin.png";
    QVERIFY(picture.save(cover) && picture.save(twin));
    // Only cover gets a kept tile. Its twin has the same content and none, so make_tile has to
    // build that one from the file, and the two ways can be compared.
    record_file_item::keep_tile_of(cover, picture);

    // keep_tile_of is given no size, so an entry's tile size has to equal these constants;
    // otherwise the lookup below would ask for a tile of another size.
    const QSize tile = record_file_item().tile_size();
    QCOMPARE(tile, QSize(record_file_item::list_tile_width, record_file_item::list_tile_height));
    const QImage kept = tile_cache::load(cover, tile);
    QVERIFY(!kept.isNull());
    const QImage made = record_file_item::make_tile(twin, tile);
    QCOMPARE(made.size(), kept.size());
    // Holds the largest difference in any colour channel of any pixel. Up to 8 of 255 passes as
    // scaling and rounding, while yellow in place of blue would differ by 255.
    int worst = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb a = kept.pixel(x, y), b = made.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    QVERIFY2(worst <= 8, qPrintable(QString("tiles differ by %1").arg(worst)));

    // The list reads the kept tile: a cover it could not decode still shows.
    QFile broken(cover);
    // Size and time are read before the file is overwritten, because both must be the same
    // afterwards for the kept tile to count as current. The flush comes before the time is set,
    // since a later write would change it again.
    const QDateTime saved = QFileInfo(cover).lastModified();
    const qint64 size = QFileInfo(cover).size();
    QVERIFY(broken.open(QIODevice::ReadWrite));
    QVERIFY(broken.write(QByteArray(int(size), 'x')) == size);
    QVERIFY(broken.flush());
    QVERIFY(broken.setFileTime(saved, QFileDevice::FileModificationTime));
    broken.close();
    // The cover can no longer be decoded, so the equal tile on the next line can only be the kept
    // one.
    QVERIFY(QImage(cover).isNull());
    QCOMPARE(record_file_item::make_tile(cover, tile), kept);
}

void LibraryTest::entry_name_and_time_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("shown_name");
    QTest::addColumn<QString>("shown_time");
    QTest::addColumn<bool>("size_shown");
    // The name is the part before the first dot plus the last suffix, so rec.final.mp4 becomes
    // rec.mp4, and a name without a dot keeps a bare one at its end. The time is 3725 = 1 × 3600 +
    // 2 × 60 + 5, shown as 01:02:05.
    QTest::newRow("first dot ends the name") << "rec.final.mp4" << 0 << 3725 << "rec.mp4" << "01:02:05" << true;
    QTest::newRow("hours unbounded") << "long.mp4" << 0 << 360000 << "long.mp4" << "100:00:00" << true;
    QTest::newRow("no dot") << "noext" << 0 << 0 << "noext." << "00:00:00" << true;
    QTest::newRow("sound") << "tone.mp3" << 1 << 59 << "tone.mp3" << "00:00:59" << true;
    // A picture has no length, so its size takes the place of the time and the separate size label
    // is hidden.
    QTest::newRow("picture shows its size") << "shot.png" << 2 << 0 << "shot.png" << "1.0 KB" << false;
}

void LibraryTest::entry_name_and_time() {
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, duration);
    QFETCH(QString, shown_name);
    QFETCH(QString, shown_time);
    QFETCH(bool, size_shown);
    record_file_item item;
    item.set_param_info(QJsonObject{{"record_path", libfix::folder() + "/" + name},
                                    {"extend", libfix::extend_text(type, duration)}},
                        false);
    // isVisible() is false for a child of a window not yet shown, so the size label can be checked
    // only after this.
    item.show();
    QCOMPARE(label(item, "lab_name"), shown_name);
    QCOMPARE(label(item, "lab_time"), shown_time);
    QCOMPARE(item.findChild<QLabel*>("lab_size")->isVisible(), size_shown);
    QCOMPARE(item.get_media_type(), type);
    QCOMPARE(item.size(), QSize(254, 65));
}

void LibraryTest::entry_long_name_is_elided() {
    record_file_item item;
    item.set_param_info(QJsonObject{{"record_path", "/x/" + QString(60, 'w') + ".mp4"}, {"extend", "{}"}}, false);
    const QString shown = label(item, "lab_name");
    // The cut falls in the name before the suffix, so the kind of file stays readable.
    QVERIFY(shown.endsWith(QString(QChar(0x2026)) + ".mp4"));
    QCOMPARE(label(item, "lab_time"), QString("00:00:00"));
}

void LibraryTest::rename_moves_file_and_row() {
    const QString path = libfix::add_row("rec.final.mp4", 0);
    record_file_item item;
    item.set_param_info(QJsonObject{{"record_path", path}, {"extend", libfix::extend_text(0)}}, false);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QSignalSpy done(&item, &record_file_item::sig_raname);
    item.set_rename_edit_visible(true);
    auto* edit = item.findChild<QLineEdit*>("edit_name");
    // The field offers the name only up to its first dot. The new name gets the old suffix back,
    // so take2 becomes take2.mp4 and "final" is dropped.
    QCOMPARE(edit->text(), QString("rec"));
    edit->setText("take2");
    QTest::keyClick(edit, Qt::Key_Return);
    const QString renamed = libfix::folder() + "/take2.mp4";
    QCOMPARE(done.count(), 1);
    QVERIFY(QFile::exists(renamed));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(item.record_path(), renamed);
    // A single path is left: the row was changed in place, not added beside the old one.
    QCOMPARE(libfix::db_paths(), QStringList{renamed});
    QCOMPARE(label(item, "lab_name"), QString("take2.mp4"));
    QVERIFY(edit->isHidden());
}

void LibraryTest::rename_clash_keeps_both() {
    const QString mine = libfix::add_row("mine.mp4", 0);
    const QString other = libfix::add_row("other.mp4", 0);
    record_file_item item;
    item.set_param_info(QJsonObject{{"record_path", mine}, {"extend", libfix::extend_text(0)}}, false);
    QSignalSpy done(&item, &record_file_item::sig_raname);
    item.set_rename_edit_visible(true);
    auto* edit = item.findChild<QLineEdit*>("edit_name");
    edit->setText("other");
    QTest::keyClick(edit, Qt::Key_Return);
    // The signal comes although nothing was renamed, so it tells that the edit was committed, not
    // that the file has a new name.
    QCOMPARE(done.count(), 1);
    QVERIFY(QFile::exists(mine));
    QVERIFY(QFile::exists(other));
    QCOMPARE(item.record_path(), mine);
    QCOMPARE(libfix::db_paths().size(), 2);
}

void LibraryTest::rename_unchanged_or_empty() {
    const QString path = libfix::add_row("rec.final.mp4", 0);
    record_file_item item;
    item.set_param_info(QJsonObject{{"record_path", path}, {"extend", libfix::extend_text(0)}}, false);
    QSignalSpy done(&item, &record_file_item::sig_raname);
    auto* edit = item.findChild<QLineEdit*>("edit_name");
    // Committed as it came: the name stays rec.final.mp4, not rec.mp4.
    item.set_rename_edit_visible(true);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(done.count(), 1);
    QVERIFY(QFile::exists(path));
    QCOMPARE(item.record_path(), path);
    // Empty: hidden, nothing renamed, no signal.
    item.set_rename_edit_visible(true);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    // The count is still the 1 from the first commit, so the empty one sent nothing.
    QCOMPARE(done.count(), 1);
    QVERIFY(edit->isHidden());
    QVERIFY(QFile::exists(path));
}

void LibraryTest::rename_validator_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("word characters") << "take_2" << true;
    QTest::newRow("ideographs") << QString::fromUtf8("录像") << true;
    QTest::newRow("accented letters") << QString::fromUtf8("Übung") << true;
    QTest::newRow("space") << "a b" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("dot") << "a.b" << false;
    QTest::newRow("quote") << "it's" << false;
}

void LibraryTest::rename_validator() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    record_file_item item;
    auto* edit = item.findChild<QLineEdit*>("edit_name");
    QCOMPARE(edit->maxLength(), 20);
    int pos = 0;
    QString probe = text;
    // validate() takes the text and position by reference and may change them, hence the copy in
    // probe. Only Acceptable counts as accepted; an Intermediate result is taken as refused.
    QCOMPARE(edit->validator()->validate(probe, pos) == QValidator::Acceptable, accepted);
}

void LibraryTest::entry_press_after_double_click_is_swallowed() {
    record_file_item item;
    item.set_param_info(QJsonObject{{"record_path", "/x/a.mp4"}, {"extend", "{}"}}, false);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QSignalSpy clicked(&item, &record_file_item::sigclicked);
    QSignalSpy menu(&item, &record_file_item::sig_popup_menu);
    QSignalSpy dclicked(&item, &record_file_item::dclicked);
    // The double-click's own press (Qt hands it on as a press) is swallowed.
    QTest::mouseDClick(&item, Qt::RightButton, Qt::NoModifier, QPoint(150, 20));
    QCOMPARE(dclicked.count(), 1);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(menu.count(), 0);
    // The next press acts again: selected first, then the menu.
    QTest::mousePress(&item, Qt::RightButton, Qt::NoModifier, QPoint(150, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(menu.count(), 1);
}

// The macro supplies main(). The .moc include after it brings in the generated meta-object code
// that the Q_OBJECT classes in this source need; without it the program does not link.
REKORA_TEST_MAIN(LibraryTest)
#include "test_library.moc"
