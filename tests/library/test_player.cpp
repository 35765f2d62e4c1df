// The library window and its player through the real application core and
// libvlc, on clips, sounds and pictures the test makes.

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "capture_screen.h"
#include "cfile.h"
#include "custom_slider.h"
#include "hotkey_mng.h"
#include "library_fixture.h"
#include "play_volume.h"
#include "record_config.h"
#include "record_file_item.h"
#include "record_file_list.h"
#include "record_file_manage.h"
#include "record_gmain.h"
#include "record_main_frame.h"
#include "record_mdk_player.h"
#include "testkit/clipmaker.h"
#include "video_display.h"
#include "vlc_player.h"

namespace {

template <class T = QWidget>
T* child(QWidget* w, const char* name) {
    return w->findChild<T*>(name);
}

QString progress(record_mdk_player* p) {
    return child<QLabel>(p, "lab_progress")->text();
}

QStringList enabled_controls(record_mdk_player* p) {
    QStringList on;
    for (const char* name : {"slider", "btn_play", "btn_volume", "btn_capture", "btn_speed", "btn_full"})
        if (child(p, name)->isEnabled())
            on << name;
    return on;
}

QString make_clip(const QString& name, double seconds, bool video, bool audio, int w = 320, int h = 240) {
    const QString path = libfix::folder() + "/" + name;
    if (QFile::exists(path))
        return path;
    testkit::ClipSpec clip_spec;
    clip_spec.seconds = seconds;
    clip_spec.video = video;
    clip_spec.audio = audio;
    clip_spec.width = w;
    clip_spec.height = h;
    clip_spec.fps = 10;
    return testkit::makeClip(path, clip_spec) ? path : QString();
}

// Moves the file's modification time seconds ahead of now.
bool touch(const QString& path, int seconds) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime);
}

}  // namespace

class PlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void empty_library_loads_nothing();
    void newest_entry_loads_paused();
    void playing_another_while_the_first_pauses_keeps_playing();
    void a_late_frame_of_the_media_before_leaves_the_pause_to_the_next();
    void paused_load_shows_length_and_half();
    void end_of_clip_returns_to_start_paused();
    void speed_menu_data();
    void speed_menu();
    void mute_restores_level();
    void picture_enables_full_screen_only();
    void picture_converted_beside_source_data();
    void picture_converted_beside_source();
    void an_edited_conversion_is_the_users_data();
    void an_edited_conversion_is_the_users();
    void picture_in_read_only_folder_goes_to_cache();
    void unplayable_file_shows_error();
    void snapshot_adds_picture_row();
    void full_screen_round_trip();
    void back_and_editor_round_trip();
    void show_window_brings_the_trim_editor_back();
    void hotkeys_reach_only_screenshot();
    void look_in_english_and_german();

private:
    record_file_manage* open_library();
    record_gmain* gm = nullptr;
};

void PlayerTest::initTestCase() {
    gm = record_gmain::instance();
    // Start-up's part after the main window's first picture, which starts the player library.
    gm->start_after_first_picture(nullptr);
    QVERIFY(vlc_player::instance());
}

void PlayerTest::cleanupTestCase() {
    gm->shutdown();
}

void PlayerTest::init() {
    libfix::clear_rows();
}

void PlayerTest::cleanup() {
    if (gm->m_file_manage) {
        gm->m_file_manage->stop_play();
        gm->m_file_manage->hide();
    }
}

record_file_manage* PlayerTest::open_library() {
    gm->change_wgt(file_manage_refresh_frame);
    record_file_manage* w = gm->m_file_manage;
    if (w)
        (void)QTest::qWaitForWindowExposed(w);
    return w;
}

void PlayerTest::empty_library_loads_nothing() {
    record_file_manage* w = open_library();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->size(), QSize(1212, 700));
    QVERIFY(w->player()->get_media().isEmpty());
}

void PlayerTest::newest_entry_loads_paused() {
    const QString older = make_clip("older.mp4", 3, true, true);
    const QString newer = make_clip("newer.mp4", 3, true, true);
    sqlite::instance()->insert_media(older, libfix::extend_text(0, 3));
    sqlite::instance()->insert_media(newer, libfix::extend_text(0, 3));
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    QCOMPARE(p->get_media(), newer);
    QTRY_VERIFY_WITH_TIMEOUT(p->engine()->is_pause(), 10000);
    QVERIFY(p->display()->isVisible());
    QCOMPARE(progress(p), QString("00:00:00/00:00:03"));
    // A paused request for the loaded file does not reload it; a play request does.
    QSignalSpy spy(p->engine(), &QObject::objectNameChanged);
    emit w->file_list()->sig_play_media(newer, true);
    QVERIFY(p->engine()->is_pause());
    emit w->file_list()->sig_play_media(newer, false);
    QTRY_VERIFY_WITH_TIMEOUT(!p->engine()->is_pause(), 10000);
    // A missing file leaves the player alone.
    emit w->file_list()->sig_play_media(libfix::folder() + "/nope.mp4", false);
    QCOMPARE(p->get_media(), newer);
    // An exported row goes on top of the list.
    w->insert_media_item(QJsonObject{{"record_path", older}, {"extend", libfix::extend_text(0, 3)}}, true);
    auto* view = child<QListWidget>(w->file_list(), "all_list_wgt");
    QCOMPARE(qobject_cast<record_file_item*>(view->itemWidget(view->item(0)))->record_path(), older);
    QCOMPARE(view->count(), 3);
}

// The library loads its newest entry paused on its first frame; a media the
// user starts before that pause has come through keeps playing.
void PlayerTest::playing_another_while_the_first_pauses_keeps_playing() {
    const QString loaded = make_clip("loaded.mp4", 20, true, false);
    const QString chosen = make_clip("chosen.mp4", 20, true, false);
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    p->play(loaded, true, true);
    // The first frame comes on the player's thread and asks for the pause
    // meanwhile; the user's choice comes before that request is handled.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    p->play(chosen, false, true);
    // Playing by the time the program gets to that request.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    QTest::qWait(1000);
    QVERIFY(!p->engine()->is_pause());
    QCOMPARE(p->get_media(), chosen);
}

// A frame of the media before still being delivered when the next media is
// loaded paused (the user picks another entry while one plays) must not take
// that media's first-frame pause: the next media pauses on its own first
// frame. The test stands in for libvlc's picture thread with the player's own
// frame callbacks, holding the frame until the load is under way.
void PlayerTest::a_late_frame_of_the_media_before_leaves_the_pause_to_the_next() {
    auto solid_clip = [](const QString& name, const QString& colour, QSize size) {
        const QString path = libfix::folder() + "/" + name;
        testkit::ClipSpec clip_spec;
        clip_spec.seconds = 20;
        clip_spec.audio = false;
        clip_spec.width = size.width();
        clip_spec.height = size.height();
        clip_spec.fps = 10;
        clip_spec.color = colour;
        return QFile::exists(path) || testkit::makeClip(path, clip_spec) ? path : QString();
    };
    const QString playing = solid_clip("playing-red.mp4", "red", QSize(320, 240));
    const QString next = solid_clip("next-blue.mp4", "blue", QSize(160, 120));
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    p->play(playing, false, true);
    vlc_player* engine = p->engine();
    QTRY_VERIFY_WITH_TIMEOUT(engine->frame_size() == QSize(320, 240), 10000);

    const long main_thread = syscall(SYS_gettid);
    std::atomic<bool> loading{false}, delivered{false};
    // The main thread is asleep in the load: the media before is stopping.
    auto main_asleep = [main_thread] {
        QFile stat(QString("/proc/self/task/%1/stat").arg(main_thread));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        return text.mid(text.lastIndexOf(')') + 2, 1) == "S";
    };
    std::thread picture_thread([&] {
        void* planes[1] = {nullptr};
        vlc_player::lock(engine, planes);  // libvlc's own picture thread waits here meanwhile
        while (!loading)
            std::this_thread::yield();
        for (int i = 0; i < 2000 && !main_asleep(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        vlc_player::unlock(engine, nullptr, planes);  // a frame of the playing media, late
        delivered = true;
    });
    loading = true;
    p->play(next, true, true);
    picture_thread.join();
    QVERIFY(delivered);
    QTRY_VERIFY_WITH_TIMEOUT(engine->is_pause(), 10000);
    QCOMPARE(engine->frame_size(), QSize(160, 120));
    QCOMPARE(p->get_media(), next);
    // Paused on a picture of its own: the next media's first frame.
    QSignalSpy shot(engine, &vlc_player::sig_snapshot);
    engine->snapshotv2();
    QCOMPARE(shot.count(), 1);
    const QImage picture = shot.first().first().value<QImage>();
    QVERIFY(!picture.isNull());
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    QVERIFY2(middle.blue() > 150 && middle.red() < 80,
             qPrintable(QString("paused on %1, not the next media's blue").arg(middle.name())));
}

void PlayerTest::paused_load_shows_length_and_half() {
    const QString path = make_clip("long.mp4", 125, true, false, 160, 120);
    QVERIFY(!path.isEmpty());
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    p->play(path, true, true);
    QCOMPARE(progress(p), QString("00:00:00/00:02:05"));
    QTRY_VERIFY_WITH_TIMEOUT(p->engine()->is_pause(), 10000);
    auto* slider = child<custom_slider>(p, "slider");
    slider->setValue(slider->maximum() / 2);
    QCOMPARE(progress(p), QString("00:01:02/00:02:05"));
}

void PlayerTest::end_of_clip_returns_to_start_paused() {
    const QString path = make_clip("short.mp4", 1.5, true, true);
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    p->play(path, false, true);
    auto* slider = child<custom_slider>(p, "slider");
    QTRY_VERIFY_WITH_TIMEOUT(slider->value() > 0, 10000);
    // After the end the file is loaded again, paused on its first picture.
    QTRY_VERIFY_WITH_TIMEOUT(slider->value() == 0 && p->engine()->is_pause(), 15000);
    QCOMPARE(child<QPushButton>(p, "btn_play")->styleSheet().contains("icon_player_play_n"), true);
    QCOMPARE(p->get_media(), path);
}

void PlayerTest::speed_menu_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.0x") << 0 << "2.0x";
    QTest::newRow("1.5x") << 1 << "1.5x";
    QTest::newRow("1.25x") << 2 << "1.25x";
    QTest::newRow("1.0x") << 3 << "1.0x";
}

void PlayerTest::speed_menu() {
    QFETCH(int, row);
    QFETCH(QString, text);
    const QString path = make_clip("speed.mp4", 4, true, false);
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    p->play(path, false, true);
    QTimer::singleShot(300, [row]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QList<QLabel*> labels = menu->findChildren<QLabel*>();
        if (row < labels.size())
            QTest::mouseClick(labels.at(row), Qt::LeftButton);
    });
    child<QPushButton>(p, "btn_speed")->click();
    auto* button = child<QPushButton>(p, "btn_speed");
    QCOMPARE(button->text(), text);
    // The speed carries over to the next file.
    p->play(path, false, true);
    QTRY_COMPARE_WITH_TIMEOUT(button->text(), text, 1000);
}

void PlayerTest::mute_restores_level() {
    const QString path = make_clip("mute.mp4", 4, true, true);
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    p->play(path, false, true);
    auto* popup = p->findChild<play_volume*>();
    auto* volume = child<QPushButton>(p, "btn_volume");
    popup->set_value(80);
    QVERIFY(volume->styleSheet().contains("icon_player_val_n"));
    volume->click();
    QCOMPARE(popup->value(), 0);
    QVERIFY(volume->styleSheet().contains("icon_close_val_n"));
    volume->click();
    QCOMPARE(popup->value(), 80);
    QVERIFY(volume->styleSheet().contains("icon_player_val_n"));
    popup->set_value(0);
    QVERIFY(volume->styleSheet().contains("icon_close_val_n"));
}

void PlayerTest::picture_enables_full_screen_only() {
    const QString path = libfix::folder() + "/still.png";
    QVERIFY(testkit::makePicture(path, 320, 200));
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    p->play(path, true, true);
    QCOMPARE(enabled_controls(p), QStringList{"btn_full"});
    QCOMPARE(progress(p), QString("00:00:00/00:00:00"));
}

// TIFF and BMP play as a PNG beside them (photo.tiff as photo.png, a.b.bmp as
// a.png); a PNG of that name that is the user's own is never written over,
// another name is taken; a second play reuses the conversion, and once the
// source has changed its conversion is made again under the same name.
void PlayerTest::picture_converted_beside_source_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("own");  // a picture of the user's already there
    QTest::addColumn<QString>("plays");
    QTest::newRow("tiff") << "photo.tiff" << "" << "photo.png";
    QTest::newRow("name up to its first dot") << "a.b.bmp" << "" << "a.png";
    QTest::newRow("upper-case suffix") << "SCAN.TIFF" << "" << "SCAN.png";
    QTest::newRow("the user's own a.png") << "own.b.bmp" << "own.png" << "own_1.png";
    QTest::newRow("and own_1.png too") << "twice.tiff" << "twice.png,twice_1.png" << "twice_2.png";
}

void PlayerTest::picture_converted_beside_source() {
    QFETCH(QString, source);
    QFETCH(QString, own);
    QFETCH(QString, plays);
    const QString dir = libfix::folder() + "/conv_" + QString(QTest::currentDataTag()).replace(' ', '_');
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    QVERIFY(testkit::makePicture(dir + "/" + source, 64, 48, "red"));
    QMap<QString, QByteArray> owned;
    for (const QString& name : own.split(',', Qt::SkipEmptyParts)) {
        QVERIFY(testkit::makePicture(dir + "/" + name, 32, 32, "green"));
        QFile f(dir + "/" + name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        owned[name] = f.readAll();
    }
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    p->play(dir + "/" + source, true, true);
    QCOMPARE(p->get_media(), dir + "/" + plays);
    QCOMPARE(QImage(p->get_media()).size(), QSize(64, 48));
    QCOMPARE(enabled_controls(p), QStringList{"btn_full"});
    p->play(dir + "/" + source, true, true);
    QCOMPARE(p->get_media(), dir + "/" + plays);
    // The source changes: the same name, the new picture.
    QVERIFY(testkit::makePicture(dir + "/" + source, 80, 60, "yellow"));
    QVERIFY(touch(dir + "/" + source, 10));
    p->play(dir + "/" + source, true, true);
    QCOMPARE(p->get_media(), dir + "/" + plays);
    const QImage remade(p->get_media());
    QCOMPARE(remade.size(), QSize(80, 60));
    const QColor middle = remade.pixelColor(40, 30);
    QVERIFY2(middle.red() > 200 && middle.green() > 200 && middle.blue() < 60, qPrintable(middle.name()));
    for (auto it = owned.cbegin(); it != owned.cend(); ++it) {
        QFile f(dir + "/" + it.key());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), it.value());
    }
    QStringList expected = QStringList{source, plays} + owned.keys();
    expected.sort();
    QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name), expected);
}

// A PNG under a conversion's name that names the source in its text but is
// not the conversion as it was written is the user's: a conversion they
// edited (an editor keeps the text), or one without the digest of its
// pixels. Once the source changes, it stays as it is and another name is taken.
void PlayerTest::an_edited_conversion_is_the_users_data() {
    QTest::addColumn<bool>("keep_digest");
    QTest::newRow("edited, its text kept") << true;
    QTest::newRow("no digest of its pixels") << false;
}

void PlayerTest::an_edited_conversion_is_the_users() {
    QFETCH(bool, keep_digest);
    const QString dir = libfix::folder() + "/edited_" + QString(QTest::currentDataTag()).replace(' ', '_');
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString source = dir + "/scan.bmp";
    QVERIFY(testkit::makePicture(source, 64, 48, "red"));
    record_mdk_player* p = open_library()->player();
    p->play(source, true, true);
    QCOMPARE(p->get_media(), dir + "/scan.png");
    // The user's edit of it, with every text chunk but the digest as it was.
    QImage edited(dir + "/scan.png");
    QVERIFY(!edited.text("Rekora-Source").isEmpty());
    QVERIFY(!edited.text("Rekora-Pixels").isEmpty());
    QImage user(edited.size(), QImage::Format_RGB32);
    user.fill(Qt::green);
    for (const QString& key : edited.textKeys())
        if (keep_digest || key != "Rekora-Pixels")
            user.setText(key, edited.text(key));
    QVERIFY(user.save(dir + "/scan.png"));
    QFile mine(dir + "/scan.png");
    QVERIFY(mine.open(QIODevice::ReadOnly));
    const QByteArray bytes = mine.readAll();
    mine.close();

    QVERIFY(testkit::makePicture(source, 80, 60, "yellow"));
    QVERIFY(touch(source, 10));
    p->play(source, true, true);
    QCOMPARE(p->get_media(), dir + "/scan_1.png");
    QCOMPARE(QImage(p->get_media()).size(), QSize(80, 60));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), bytes);
    // The new conversion is ours: the next change of the source lands in it again.
    QVERIFY(testkit::makePicture(source, 32, 16, "blue"));
    QVERIFY(touch(source, 20));
    p->play(source, true, true);
    QCOMPARE(p->get_media(), dir + "/scan_1.png");
    QCOMPARE(QImage(p->get_media()).size(), QSize(32, 16));
    QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name), (QStringList{"scan.bmp", "scan.png", "scan_1.png"}));
}

// A picture in a folder that cannot be written (a read-only mount, in a mount
// namespace of a child's own) converts into the cache; deleting its entry
// removes that PNG, and whatever the cache holds is gone once the program ends.
void PlayerTest::picture_in_read_only_folder_goes_to_cache() {
    if (QProcess::execute("unshare", {"-m", "true"}) != 0)
        QSKIP("no mount namespace for a read-only folder here");
    const QString dir = libfix::folder() + "/read_only";
    QDir().mkpath(dir);
    const QString shell = QString("mount -t tmpfs -o size=4m tmpfs '%1' && cp '%2' '%1/scan.tiff' && "
                                  "mount -o remount,ro '%1' && exec '%3' --read-only-child '%1/scan.tiff'")
                              .arg(dir, libfix::folder() + "/ro_source.tiff", QCoreApplication::applicationFilePath());
    QVERIFY(testkit::makePicture(libfix::folder() + "/ro_source.tiff", 40, 30, "red"));
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("unshare", {"-m", "sh", "-c", shell});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitCode() == 0, qPrintable(output));
    const QString cache = QRegularExpression("CACHE (\\S+)").match(output).captured(1);
    QVERIFY2(cache.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/player/"),
             qPrintable(output));
    QVERIFY2(output.contains("PLAYS " + cache), qPrintable(output));
    QVERIFY2(output.contains("SIZE 40x30"), qPrintable(output));
    QVERIFY2(output.contains("AFTER DELETE 0"), qPrintable(output));
    QVERIFY2(output.contains("SECOND 1"), qPrintable(output));
    // The second conversion was left for the end of the program to remove.
    QVERIFY(!QFile::exists(cache));
    QVERIFY(QDir(QFileInfo(cache).path()).entryList(QDir::Files).isEmpty());
    QVERIFY(!QFile::exists(dir + "/scan.png"));
}

void PlayerTest::unplayable_file_shows_error() {
    const QString path = libfix::folder() + "/broken.mp4";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, 'z'));
    f.close();
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    p->play(path, false, true);
    QLabel* error = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((error = [&]() -> QLabel* {
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == "This file cannot be played.")
                return l;
        return nullptr;
    }()), 10000);
    QVERIFY(!child(p, "btn_play")->isEnabled());
}

void PlayerTest::snapshot_adds_picture_row() {
    const QString path = make_clip("shot.mp4", 4, true, false, 640, 360);
    record_config::instance()->screenshot_format = "JPG";
    sqlite::instance()->insert_media(path, libfix::extend_text(0, 4));
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    QTRY_VERIFY_WITH_TIMEOUT(p->engine()->frame_size() == QSize(640, 360), 10000);
    QSignalSpy added(p, &record_mdk_player::sig_add_picture);
    auto* capture = child<QPushButton>(p, "btn_capture");
    // Three clicks in one second give one picture.
    QTest::qWait(1000 - QTime::currentTime().msec() % 1000 + 50);
    capture->click();
    capture->click();
    capture->click();
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 5000);
    const QString shot = added.at(0).at(0).toString();
    QVERIFY(shot.startsWith(record_config::instance()->record_path + "/picture/"));
    QVERIFY(shot.endsWith(".jpg"));
    QCOMPARE(QImage(shot).size(), QSize(640, 360));
    QTRY_VERIFY(libfix::db_paths().contains(shot));
    QCOMPARE(child<QLabel>(w->file_list(), "lab_picture")->text(), QString("1"));

    // Without a frame no file is written and no row is added.
    p->stop();
    QTest::qWait(1100);
    capture->click();
    QTest::qWait(800);
    QCOMPARE(added.count(), 1);
    record_config::instance()->screenshot_format = "PNG";
}

void PlayerTest::full_screen_round_trip() {
    const QString path = make_clip("full.mp3", 3, false, true);
    record_file_manage* w = open_library();
    record_mdk_player* p = w->player();
    p->play(path, true, true);
    auto* bar = child(p, "ctr_bar");
    child<QPushButton>(p, "btn_full")->click();
    QVERIFY(p->is_full_screen());
    QVERIFY(p->display()->isWindow());
    QCOMPARE(bar->parentWidget(), p->display());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(bar->y(), screen.height());
    // A mouse move asks for the bar: it slides to H - 112.
    p->full_screen_animation(true);
    QTRY_COMPARE_WITH_TIMEOUT(bar->y(), screen.height() - 112, 2000);
    p->full_screen_animation(false);
    QTRY_VERIFY_WITH_TIMEOUT(bar->isHidden(), 2000);
    // Escape leaves, play or pause untouched.
    const bool paused = p->engine()->is_pause();
    QTest::keyClick(p->display(), Qt::Key_Escape);
    QVERIFY(!p->is_full_screen());
    QVERIFY(!p->display()->isWindow());
    QCOMPARE(bar->parentWidget(), p);
    QVERIFY(bar->isVisible());
    QCOMPARE(p->findChild<play_volume*>()->pos(), QPoint(770, 525));
    QCOMPARE(p->display()->geometry(), QRect(0, 0, 930, 522));
    QCOMPARE(p->engine()->is_pause(), paused);
}

void PlayerTest::back_and_editor_round_trip() {
    const QString path = make_clip("edit.mp4", 2, true, false);
    sqlite::instance()->insert_media(path, libfix::extend_text(0, 2));
    gm->change_wgt(home_frame);
    record_file_manage* w = open_library();
    // Back: 200 ms later the player stops and the page before shows again.
    auto* back = child(w, "wgt_back");
    QTest::mousePress(back, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(w->isHidden(), 2000);
    QVERIFY(w->player()->get_media().isEmpty());
    QVERIFY(gm->m_main_frame && gm->m_main_frame->isVisible());

    w = open_library();
    w->on_crop(QString());
    QVERIFY(w->isVisible());
    QVERIFY(!w->editor());
    w->on_crop(path);
    QVERIFY(w->isHidden());
    QPointer<record_crop> first = w->editor();
    QVERIFY(first && first->isVisible());
    emit first->sig_close();
    QVERIFY(w->isVisible());
    QVERIFY(first->isHidden());
    w->on_crop(path);
    QVERIFY(w->editor() != first);
    QTRY_VERIFY(!first);
    w->editor()->findChild<QPushButton*>("btn_close")->click();
    QVERIFY(w->isVisible());
    QVERIFY(w->editor()->isHidden());
}

// The trim editor, opened straight (its entrances in the list stay hidden),
// minimised and then hidden by the user: the tray's Show Window brings it
// back, normal and active, and nothing else; once it is closed, Show Window
// brings the library itself.
void PlayerTest::show_window_brings_the_trim_editor_back() {
    const QString path = make_clip("trim.mp4", 2, true, false);
    sqlite::instance()->insert_media(path, libfix::extend_text(0, 2));
    record_file_manage* w = open_library();
    QVERIFY(!gm->m_crop_is_open);
    w->on_crop(path);
    QPointer<record_crop> editor = w->editor();
    QVERIFY(editor);
    QVERIFY(gm->m_crop_is_open);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    gm->set_tray_icon();
    QAction* show_window = gm->m_tray_icon->contextMenu()->actions().first();
    for (const bool minimised : {true, false}) {
        if (minimised)
            editor->showMinimized();
        else
            editor->hide();
        QTRY_VERIFY(minimised ? bool(editor->windowState() & Qt::WindowMinimized) : editor->isHidden());
        show_window->trigger();
        QVERIFY(editor->isVisible());
        QTRY_VERIFY(QTest::qWaitForWindowActive(editor));
        QVERIFY(!(editor->windowState() & Qt::WindowMinimized));
        QVERIFY(w->isHidden());
        QVERIFY(!gm->m_main_frame->isVisible());
    }
    emit editor->sig_close();
    QVERIFY(!gm->m_crop_is_open);
    QVERIFY(w->isVisible());
    w->hide();
    show_window->trigger();
    QVERIFY(editor->isHidden());
    QVERIFY(w->isHidden());
    QVERIFY(gm->m_main_frame->isVisible());
}

// The library acts on the screenshot hotkey alone: the others leave it as it
// is, the screenshot one hides it behind the overlay and brings it back when
// the overlay is left without a picture.
void PlayerTest::hotkeys_reach_only_screenshot() {
    record_config::instance()->screenshot_is_hide = true;
    record_file_manage* w = open_library();
    QVERIFY(w->hotkeys_enabled());
    for (const char* e : {"hotkey_start_or_stop_record", "hotkey_pause_record", "hotkey_webcam", "hotkey_spotlight",
                          "hotkey_drawing"})
        emit hotkey_mng::instance()->sig_global_key_event(e);
    QVERIFY(w->isVisible());
    QVERIFY(!gm->m_capture_screen);
    emit hotkey_mng::instance()->sig_global_key_event("hotkey_screenshot");
    QPointer<capture_screen> overlay = gm->m_capture_screen;
    QVERIFY(overlay);
    QVERIFY(w->isHidden());
    emit overlay->sig_capture_finish(QPixmap(), false);
    QVERIFY(!gm->m_capture_screen);
    QVERIFY(w->isVisible());
}

void PlayerTest::look_in_english_and_german() {
    const QString shots = qEnvironmentVariable("REKORA_SHOTS");
    if (shots.isEmpty())
        QSKIP("REKORA_SHOTS names a folder for screenshots");
    QStringList made;
    made << make_clip("Meeting notes.mp3", 3, false, true);
    QVERIFY(testkit::makePicture(libfix::folder() + "/Whiteboard.png", 640, 400, "orange"));
    made << libfix::folder() + "/Whiteboard.png";
    made << make_clip("Demo recording.mp4", 8, true, true, 1280, 720);
    for (const QString& m : made) {
        const int type = cfile::get_media_type(m);
        QString cover;
        if (type == 0) {
            cover = libfix::folder() + "/cover.png";
            cfile::get_background_cover(m, cover);
        }
        sqlite::instance()->insert_media(m, libfix::extend_text(type, type == 2 ? 0 : 8, cover));
    }
    for (language lang : {English, German}) {
        gm->change_language(lang);
        record_file_manage* w = open_library();
        QTRY_VERIFY_WITH_TIMEOUT(w->player()->engine()->frame_size().width() > 0, 10000);
        QTest::qWait(500);
        w->grab().save(shots + QString("/library_%1.png").arg(int(lang)));
    }
    gm->change_language(English);
}

// The child of picture_in_read_only_folder_goes_to_cache, inside its own
// read-only mount: a player plays the picture, its entry is deleted, it is
// played again, and the program ends.
static int read_only_child(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[2]);
    int code = 0;
    {
        record_mdk_player player;
        player.play(source, true, false);
        const QString first = player.get_media();
        std::printf("CACHE %s\nPLAYS %s\nSIZE %dx%d\n", qPrintable(first), qPrintable(first),
                    QImage(first).width(), QImage(first).height());
        player.on_delete_media(source);
        std::printf("AFTER DELETE %d\n", QFile::exists(first) ? 1 : 0);
        player.play(source, true, false);
        std::printf("SECOND %d\n", QFile::exists(player.get_media()) ? 1 : 0);
        if (player.get_media() != first)
            code = 3;
    }
    std::fflush(stdout);
    return code;
}

int main(int argc, char* argv[]) {
    if (argc > 2 && std::strcmp(argv[1], "--read-only-child") == 0)
        return read_only_child(argc, argv);  // the parent's sandbox comes with its environment
    testkit::enterSandbox("PlayerTest");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    PlayerTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "test_player.moc"
