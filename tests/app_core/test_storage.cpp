// The settings store and the library database over a real SQLite file.

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSemaphore>
#include <QtTest>
#include <thread>

#include "cfile.h"
#include "cjson.h"
#include "record_config.h"
#include "sqlite.h"
#include "testkit/db_lock.h"
#include "testkit/sandbox.h"

namespace {

QString fresh_db(const QString& name) {
    const QString dir = testkit::sandboxHome() + "/db";
    QDir().mkpath(dir);
    const QString path = dir + "/" + name;
    QFile::remove(path);
    return path;
}

// Columns of a table as SQLite declares them: name, type, not-null, primary key.
QStringList columns(const QString& table) {
    QSqlQuery query(QSqlDatabase::database("record_database"));
    query.exec(QString("PRAGMA table_info(%1)").arg(table));
    QStringList out;
    while (query.next())
        out << QString("%1 %2 %3 %4")
                   .arg(query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                        query.value(5).toString());
    return out;
}

QJsonObject stored_settings() {
    return QJsonDocument::fromJson(sqlite::instance()->read_setting("admin").toUtf8()).object();
}

}  // namespace

class StorageTest : public QObject {
    Q_OBJECT
private slots:
    void database_schema();
    void record_row();
    void media_rows();
    void failed_insert_is_reported();
    void delete_table_names();

    void first_start_writes_reset_values();
    void document_round_trip();
    void missing_or_malformed_keys_data();
    void missing_or_malformed_keys();
    void unparsable_document_falls_back();
    void unreadable_row_is_kept_data();
    void unreadable_row_is_kept();
    void locked_database_changes_wait();
    void locked_at_exit_kept_for_next_start();
    void garbage_database_is_reported();
    void hotkey_fallbacks();
    void legacy_quality_data();
    void legacy_quality();
    void auto_stop_document();
    void reset_keeps_unsaved_fields();
};

void StorageTest::database_schema() {
    const QString path = fresh_db("schema.db");
    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(path));
    QVERIFY(QFile::exists(path));
    QCOMPARE(columns("RECORD"), QStringList({"USER_ID TEXT 1 1", "SETTING TEXT 0 0", "RESERVED TEXT 0 0",
                                             "TIMER_TASK TEXT 0 0", "VERSION TEXT 0 0", "EXTEND TEXT 0 0"}));
    QCOMPARE(columns("MEDIA"), QStringList({"ID INTEGER 0 1", "PATH TEXT 0 0", "EXTEND TEXT 0 0"}));
    QSqlQuery autoinc(QSqlDatabase::database("record_database"));
    QVERIFY(autoinc.exec("SELECT sql FROM sqlite_master WHERE name='MEDIA'") && autoinc.next());
    QVERIFY(autoinc.value(0).toString().contains("AUTOINCREMENT"));

    // Opening again keeps what is there.
    QVERIFY(db->insert_media("/keep.mp4", "{}"));
    QVERIFY(db->connect_db(path));
    QStringList paths, extends;
    db->output_media_table(paths, extends);
    QCOMPARE(paths, QStringList{"/keep.mp4"});
}

void StorageTest::record_row() {
    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(fresh_db("record.db")));
    QVERIFY(!db->is_exist_record("admin"));
    QCOMPARE(db->read_setting("admin"), QString());
    QCOMPARE(db->read_timer_task("admin"), QString());

    QVERIFY(db->insert_record("admin", "{\"a\": 1}", "", "", ""));
    QVERIFY(db->is_exist_record("admin"));
    QCOMPARE(db->read_setting("admin"), QString("{\"a\": 1}"));

    // Values are bound, so quotes in them are data, not statement text.
    const QString tricky = "x'); DROP TABLE MEDIA; --";
    QVERIFY(db->update_setting("admin", tricky));
    QVERIFY(db->update_timer_task("admin", "timer"));
    QVERIFY(db->update_version("admin", "1.2.3"));
    QCOMPARE(db->read_setting("admin"), tricky);
    QCOMPARE(db->read_timer_task("admin"), QString("timer"));
    QCOMPARE(db->read_version("admin"), QString("1.2.3"));
    QVERIFY(QSqlDatabase::database("record_database").tables().contains("MEDIA"));
    QVERIFY(!db->is_exist_record("' OR '1'='1"));
    // An update that matches no row still succeeds.
    QVERIFY(db->update_setting("nobody", "x"));
    QVERIFY(!db->is_exist_record("nobody"));
}

void StorageTest::media_rows() {
    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(fresh_db("media.db")));
    QVERIFY(db->insert_media("/r/A.mp4", "ea"));
    QVERIFY(db->insert_media("/r/B's file.mp3", "eb"));
    QVERIFY(db->insert_media("/r/C.png", "ec"));
    QVERIFY(db->insert_media("/r/C.png", "ec2"));

    QStringList paths = {"stale"}, extends = {"stale"};
    QVERIFY(db->output_media_table(paths, extends));
    QCOMPARE(paths, QStringList({"/r/C.png", "/r/C.png", "/r/B's file.mp3", "/r/A.mp4"}));
    QCOMPARE(extends, QStringList({"ec2", "ec", "eb", "ea"}));

    QVERIFY(db->update_media_path("/r/B's file.mp3", "/r/B2's.mp3"));
    QVERIFY(db->update_media_path("/r/none.mp4", "/r/other.mp4"));
    QVERIFY(db->update_media("/r/A.mp4", "ea2"));
    QVERIFY(db->remove_media_path("/r/C.png"));
    db->output_media_table(paths, extends);
    QCOMPARE(paths, QStringList({"/r/B2's.mp3", "/r/A.mp4"}));
    QCOMPARE(extends, QStringList({"eb", "ea2"}));
    // Paths are bound too: a quote in one is part of the name.
    QVERIFY(db->remove_media_path("/r/B2's.mp3"));
    db->output_media_table(paths, extends);
    QCOMPARE(paths, QStringList({"/r/A.mp4"}));
}

void StorageTest::failed_insert_is_reported() {
    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(fresh_db("fail.db")));
    QVERIFY(db->insert_record("admin", "s", "", "", ""));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Failed to insert data!"));
    QVERIFY(!db->insert_record("admin", "again", "", "", ""));
    QCOMPARE(db->read_setting("admin"), QString("s"));

    QVERIFY(db->delete_table("MEDIA"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Failed to insert data!"));
    QVERIFY(!db->insert_media("/x.mp4", "{}"));
}

void StorageTest::delete_table_names() {
    sqlite* db = sqlite::instance();
    const QString path = fresh_db("drop.db");
    QVERIFY(db->connect_db(path));
    QSqlQuery(QSqlDatabase::database("record_database")).exec("CREATE TABLE OTHER (X TEXT)");
    QVERIFY(!db->delete_table("OTHER"));
    QVERIFY(!db->delete_table("MEDIA; DROP TABLE RECORD"));
    QVERIFY(QSqlDatabase::database("record_database").tables().contains("OTHER"));
    QVERIFY(QSqlDatabase::database("record_database").tables().contains("RECORD"));
    QVERIFY(db->delete_table("media"));
    QVERIFY(!QSqlDatabase::database("record_database").tables().contains("MEDIA"));

    QVERIFY(db->delete_database(path));
    QVERIFY(!QFile::exists(path));
}

void StorageTest::first_start_writes_reset_values() {
    QVERIFY(sqlite::instance()->connect_db(fresh_db("first.db")));
    record_config* config = record_config::instance();
    config->read_db_settting();

    const QJsonObject doc = stored_settings();
    QCOMPARE(doc.value("video_format").toString(), QString("MP4"));
    QCOMPARE(doc.value("video_fps").toString(), QString("24fps"));
    QCOMPARE(doc.value("video_quality").toString(), QString("1080P"));
    QCOMPARE(doc.value("record_path").toString(),
             QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Rekora");
    QCOMPARE(doc.value("record_is_cutdown").toBool(), true);
    QCOMPARE(doc.value("language").toInt(-1), 0);
    const QJsonObject hotkeys = doc.value("hotkeys").toObject();
    QCOMPARE(hotkeys.value("hotkey_start_or_stop_record").toString(), QString("F7"));
    QCOMPARE(hotkeys.value("hotkey_pause").toString(), QString("F8"));
    QCOMPARE(hotkeys.value("hotkey_screenshot").toString(), QString("Ctrl + Q"));
    QCOMPARE(hotkeys.value("hotkey_webcam").toString(), QString("F3"));
    QCOMPARE(hotkeys.value("hotkey_draw").toString(), QString("F4"));
    QCOMPARE(hotkeys.value("hotkey_spotlight").toString(), QString("F9"));
    // Run-time and auto-stop fields stay out of the settings document.
    for (const char* key : {"is_new_user", "record_is_running", "record_by_task", "is_auto_stop", "record_duration",
                            "record_is_one_time"})
        QVERIFY2(!doc.contains(key), key);
    QCOMPARE(doc.size(), 33);

    const QJsonObject timer = cjson::string_to_json(sqlite::instance()->read_timer_task("admin"));
    QCOMPARE(timer, QJsonObject({{"is_auto_stop", false}, {"record_duration", 60}, {"record_is_one_time", true}}));
    QCOMPARE(config->record_duration, qint64(60));
}

void StorageTest::document_round_trip() {
    QVERIFY(sqlite::instance()->connect_db(fresh_db("roundtrip.db")));
    record_config* config = record_config::instance();
    config->set_default_config();
    config->record_path = "/media/disk/Recordings \"quoted\"";
    config->video_format = "MKV";
    config->hotkey_pause = "Ctrl+Shift+P";
    config->language = 5;
    config->mouse_area_size = 48;
    config->record_is_beep = true;
    config->write_db_setting();

    const QString stored = sqlite::instance()->read_setting("admin");
    // Indented, four blanks, sorted keys, nested hotkeys, closing line break.
    QVERIFY(stored.startsWith("{\n    \"audi_sample_rate\": \"48000\",\n    \"audio_bitrate\": \"128K\",\n"));
    QVERIFY(stored.contains("\n    \"hotkeys\": {\n        \"hotkey_draw\": \"F4\",\n"));
    QVERIFY(stored.contains("\n    \"language\": 5,\n"));
    QVERIFY(stored.contains("\n    \"record_path\": \"/media/disk/Recordings \\\"quoted\\\"\",\n"));
    QVERIFY(stored.endsWith("\"video_quality\": \"1080P\"\n}\n"));
    QCOMPARE(stored, cjson::json_to_string(config->setting_document()));

    config->record_path.clear();
    config->video_format = "AVI";
    config->hotkey_pause.clear();
    config->language = 0;
    config->mouse_area_size = 1;
    config->record_is_beep = false;
    config->read_db_settting();
    QCOMPARE(config->record_path, QString("/media/disk/Recordings \"quoted\""));
    QCOMPARE(config->video_format, QString("MKV"));
    QCOMPARE(config->hotkey_pause, QString("Ctrl+Shift+P"));
    QCOMPARE(config->language, 5);
    QCOMPARE(config->mouse_area_size, 48);
    QCOMPARE(config->record_is_beep, true);
    // The row is updated, not duplicated.
    QSqlQuery count(QSqlDatabase::database("record_database"));
    QVERIFY(count.exec("SELECT COUNT(*) FROM RECORD") && count.next());
    QCOMPARE(count.value(0).toInt(), 1);
}

void StorageTest::missing_or_malformed_keys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<QString>("expected");

    const QString def_path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Rekora";
    const QJsonValue absent(QJsonValue::Undefined);
    struct Row {
        const char* name;
        const char* key;
        QJsonValue stored;
        QString expected;
    };
    const Row rows[] = {
        {"record_is_cutdown absent", "record_is_cutdown", absent, "true"},
        {"record_is_cutdown text", "record_is_cutdown", "no", "true"},
        {"screenshot_is_hide absent", "screenshot_is_hide", absent, "false"},
        {"first_download_video absent", "first_download_video", absent, "true"},
        {"first_download_video false", "first_download_video", false, "false"},
        {"capture_tool_messagebox number", "capture_tool_messagebox", 0, "true"},
        {"record_cutdown_time absent", "record_cutdown_time", absent, "3"},
        {"record_cutdown_time text", "record_cutdown_time", "5", "3"},
        {"language text", "language", "5", "0"},
        {"language set", "language", 9, "9"},
        {"video_fps absent", "video_fps", absent, "24fps"},
        {"video_fps empty", "video_fps", "", "24fps"},
        {"video_fps number", "video_fps", 30, "24fps"},
        {"video_fps set", "video_fps", "60fps", "60fps"},
        {"record_path absent", "record_path", absent, def_path},
        {"record_path empty", "record_path", "", def_path},
        {"video_quality absent", "video_quality", absent, "1080P"},
        {"screenshot_format absent", "screenshot_format", absent, "PNG"},
        {"audio_format object", "audio_format", QJsonObject(), "MP3"},
        {"mouse_area_color absent", "mouse_area_color", absent, "#FBC02D"},
        {"mouse_area_color set", "mouse_area_color", "#123456", "#123456"},
        {"mouse_area_size text keeps", "mouse_area_size", "big", "36"},
        {"click_close_state text", "click_close_state", "2", "0"},
        {"mouse_is_show absent", "mouse_is_show", absent, "true"},
        {"mouse_is_show false", "mouse_is_show", false, "false"},
        {"language unknown", "language", 999, "0"},
        {"video_fps out of range", "video_fps", "100000fps", "24fps"},
        {"mouse_area_size negative", "mouse_area_size", -4, "36"},
        {"mouse_area_size too big", "mouse_area_size", 71, "36"},
        {"mouse_area_size largest", "mouse_area_size", 70, "70"},
        {"record_cutdown_time zero", "record_cutdown_time", 0, "3"},
        {"click_close_state unknown", "click_close_state", 7, "0"},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.key << row.stored << row.expected;
}

static QString field_text(const record_config* c, const QString& key) {
    const QJsonValue value = c->setting_document().value(key);
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    if (value.isDouble())
        return QString::number(value.toInt());
    return value.toString();
}

void StorageTest::missing_or_malformed_keys() {
    QFETCH(QString, key);
    QFETCH(QJsonValue, stored);
    QFETCH(QString, expected);

    record_config* config = record_config::instance();
    config->set_default_config();
    QJsonObject doc = config->setting_document();
    if (stored.isUndefined())
        doc.remove(key);
    else
        doc.insert(key, stored);
    config->mouse_area_size = 36;
    config->analysis_setting(cjson::json_to_string(doc));
    QCOMPARE(field_text(config, key), expected);
}

void StorageTest::unparsable_document_falls_back() {
    record_config* config = record_config::instance();
    for (const QString& text : {QString("not json"), QString("[1, 2]"), QString("{\"video_fps\": ")}) {
        config->video_fps = "30fps";
        config->record_path = "/somewhere";
        config->hotkey_start_or_stop_record.clear();
        config->mouse_is_show = false;
        QVERIFY(!config->analysis_setting(text));
        // The values of a fresh start, not the per-key fallbacks.
        QCOMPARE(config->video_fps, QString("24fps"));
        QCOMPARE(config->record_path, cfile::default_record_path());
        QCOMPARE(config->video_quality, QString("1080P"));
        QCOMPARE(config->record_is_cutdown, true);
        QCOMPARE(config->screenshot_is_hide, true);
        QCOMPARE(config->hotkey_screenshot, QString("Ctrl + Q"));
        QCOMPARE(config->hotkey_start_or_stop_record, QString("F7"));
        QCOMPARE(config->hotkey_pause, QString("F8"));
        QCOMPARE(config->mouse_is_show, true);
    }
}

void StorageTest::unreadable_row_is_kept_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("cut short") << QString("{\n    \"language\": 5,\n    \"video_fps\": ");
    QTest::newRow("not an object") << QString("[\"MKV\"]");
}

void StorageTest::unreadable_row_is_kept() {
    QFETCH(QString, stored);
    const QString path = fresh_db("unreadable.db");
    QVERIFY(sqlite::instance()->connect_db(path));
    QVERIFY(sqlite::instance()->insert_record("admin", stored, "", "{\"is_auto_stop\": tr", ""));
    for (const QString& old : QDir(QFileInfo(path).path()).entryList({"unreadable.db.unreadable-*"}))
        QFile::remove(QFileInfo(path).path() + "/" + old);

    record_config* config = record_config::instance();
    config->language = 3;
    config->read_db_settting();
    QCOMPARE(config->language, 0);
    QCOMPARE(config->hotkey_start_or_stop_record, QString("F7"));
    QCOMPARE(config->record_duration, qint64(60));
    // Neither row is written over, and both texts are kept beside the database.
    QCOMPARE(sqlite::instance()->read_setting("admin"), stored);
    QCOMPARE(sqlite::instance()->read_timer_task("admin"), QString("{\"is_auto_stop\": tr"));
    const QStringList copies =
        QDir(QFileInfo(path).path()).entryList({"unreadable.db.unreadable-*"}, QDir::Files, QDir::Name);
    QCOMPARE(copies.size(), 2);
    QFile settings_copy(QFileInfo(path).path() + "/" + copies.filter("settings").value(0));
    QVERIFY(settings_copy.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(settings_copy.readAll()), stored);

    // What start-up saves is not the user's doing; the first change after a key press is.
    config->hotkey_screenshot = "Ctrl+Q";
    config->write_db_setting();
    QCOMPARE(sqlite::instance()->read_setting("admin"), stored);
    QWidget w;
    w.show();
    QTest::keyClick(&w, Qt::Key_A);
    config->write_db_setting();
    QCOMPARE(stored_settings().value("hotkeys").toObject().value("hotkey_screenshot").toString(), QString("Ctrl+Q"));
}

namespace {

// A user's own settings, far from the fresh-start values.
void set_user_values(record_config* config, const QString& folder) {
    config->set_default_config();
    config->record_path = folder;
    config->video_format = "MKV";
    config->video_quality = "720P";
    config->video_fps = "30fps";
    config->screenshot_format = "JPG";
    config->language = 5;
    config->record_cutdown_time = 5;
    config->mouse_is_show_area = true;
    config->mouse_area_color = "#123456";
    config->hotkey_start_or_stop_record = "F6";
    config->write_db_setting();
}

// A fresh database holding the user's settings, read, and the user's first
// key press: from now on saves are changes the user made.
QString with_user_settings(const QString& name) {
    const QString path = fresh_db(name);
    sqlite::instance()->connect_db(path);
    record_config* config = record_config::instance();
    set_user_values(config, testkit::sandboxHome() + "/my records");
    config->read_db_settting();
    QWidget w;
    w.show();
    QTest::keyClick(&w, Qt::Key_A);
    return path;
}

}  // namespace

void StorageTest::locked_database_changes_wait() {
    const QString path = with_user_settings("locked.db");
    sqlite* db = sqlite::instance();
    record_config* config = record_config::instance();

    testkit::db_lock lock(path);
    QVERIFY(lock.ok());
    // Read while locked: the fields keep what they hold, nothing is waited for.
    config->read_db_settting();
    QCOMPARE(config->video_format, QString("MKV"));
    // A change, a library row and a rename while the file is locked: kept, in order.
    config->video_format = "AVI";
    config->write_db_setting();
    QVERIFY(db->insert_media("/r/made while locked.mp4", "e1"));
    QVERIFY2(db->last_error().contains("locked") && !db->last_error().contains("Parameter"),
             qPrintable(db->last_error()));
    QVERIFY(db->update_media_path("/r/made while locked.mp4", "/r/renamed.mp4"));
    QCOMPARE(db->pending_count(), 2);
    QVERIFY(QFile::exists(path + ".pending"));
    QVERIFY(!db->retry_now());

    lock.release();
    QVERIFY(db->retry_now());
    QCOMPARE(db->pending_count(), 0);
    QVERIFY(!QFile::exists(path + ".pending"));
    QStringList paths, extends;
    db->output_media_table(paths, extends);
    QCOMPARE(paths, QStringList{"/r/renamed.mp4"});
    // The change landed on the stored row; nothing else of it moved.
    const QJsonObject stored = stored_settings();
    QCOMPARE(stored.value("video_format").toString(), QString("AVI"));
    QCOMPARE(stored.value("video_fps").toString(), QString("30fps"));
    QCOMPARE(stored.value("language").toInt(), 5);
    QCOMPARE(stored.value("mouse_area_color").toString(), QString("#123456"));
    QCOMPARE(stored.value("hotkeys").toObject().value("hotkey_start_or_stop_record").toString(), QString("F6"));
}

void StorageTest::locked_at_exit_kept_for_next_start() {
    const QString path = with_user_settings("locked_exit.db");
    sqlite* db = sqlite::instance();
    record_config* config = record_config::instance();
    {
        testkit::db_lock lock(path);
        QVERIFY(lock.ok());
        config->screenshot_format = "BMP";
        config->write_db_setting();
        QVERIFY(db->insert_media("/r/last.mp4", "e"));
        // The program ends while the lock still holds: a short wait, then kept beside the file.
        db->flush_before_exit(200);
        config->keep_unsaved_changes();
        QVERIFY(QFile::exists(path + ".pending"));
        // What the user changed next is not overwritten by the old kept change.
        config->screenshot_format = "JPG";
    }
    // The next start: the row and the change are written onto what is stored.
    QVERIFY(db->connect_db(path));
    config->read_db_settting();
    QStringList paths, extends;
    db->output_media_table(paths, extends);
    QCOMPARE(paths, QStringList{"/r/last.mp4"});
    QCOMPARE(stored_settings().value("screenshot_format").toString(), QString("BMP"));
    QCOMPARE(config->screenshot_format, QString("BMP"));
    QCOMPARE(stored_settings().value("video_format").toString(), QString("MKV"));
    QVERIFY(!QFile::exists(path + ".pending"));
}

void StorageTest::garbage_database_is_reported() {
    const QString path = fresh_db("garbage.db");
    QFile garbage(path);
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    QVERIFY(!sqlite::instance()->connect_db(path));
    QVERIFY2(sqlite::instance()->last_error().contains("not a database"),
             qPrintable(sqlite::instance()->last_error()));
    // The file is left for the user to look at.
    QCOMPARE(QFileInfo(path).size(), qint64(4096));
}

void StorageTest::hotkey_fallbacks() {
    record_config* config = record_config::instance();
    config->analysis_setting(
        R"({"hotkeys": {"hotkey_start_or_stop_record": "", "hotkey_pause": "F6", "hotkey_screenshot": "",
            "hotkey_webcam": "", "hotkey_draw": 4, "hotkey_spotlight": "Alt+S"}})");
    QCOMPARE(config->hotkey_start_or_stop_record, QString());
    QCOMPARE(config->hotkey_pause, QString("F6"));
    QCOMPARE(config->hotkey_screenshot, QString("Ctrl + Q"));
    QCOMPARE(config->hotkey_webcam, QString("F3"));
    QCOMPARE(config->hotkey_draw, QString("F4"));
    QCOMPARE(config->hotkey_spotlight, QString("Alt+S"));

    // A document without the keys gets the keys of a fresh start.
    config->analysis_setting(R"({"hotkeys": {}})");
    QCOMPARE(config->hotkey_start_or_stop_record, QString("F7"));
    QCOMPARE(config->hotkey_pause, QString("F8"));
}

void StorageTest::legacy_quality_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QString>("level");
    QTest::newRow("4K") << 3840 << 2160 << "4K";
    QTest::newRow("2560x1600") << 2560 << 1600 << "2K";
    QTest::newRow("wide but short") << 3840 << 1080 << "1080P";
    QTest::newRow("1366x768") << 1366 << 768 << "720P";
    QTest::newRow("852x480") << 852 << 480 << "480P";
    QTest::newRow("800x600") << 800 << 600 << "360P";
    QTest::newRow("600x400") << 600 << 400 << "1080P";
}

void StorageTest::legacy_quality() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QString, level);
    QCOMPARE(record_config::legacy_quality_level(w, h), level);
}

void StorageTest::auto_stop_document() {
    record_config* config = record_config::instance();
    QVERIFY(sqlite::instance()->connect_db(fresh_db("autostop.db")));
    config->read_db_settting();
    config->is_auto_stop = true;
    config->record_duration = 5400;
    config->record_is_one_time = false;
    config->write_timer_task();
    QCOMPARE(sqlite::instance()->read_timer_task("admin"),
             QString("{\n    \"is_auto_stop\": true,\n    \"record_duration\": 5400,\n    \"record_is_one_time\": false\n}\n"));

    sqlite::instance()->update_timer_task("admin", "{\"is_auto_stop\": true}");
    config->read_db_settting();
    QCOMPARE(config->is_auto_stop, true);
    QCOMPARE(config->record_duration, qint64(0));
    QCOMPARE(config->record_is_one_time, false);
}

void StorageTest::reset_keeps_unsaved_fields() {
    record_config* config = record_config::instance();
    config->first_download_video = false;
    config->is_new_user = "Yes";
    config->is_auto_stop = true;
    config->record_duration = 42;
    config->language = 6;
    config->set_default_config();
    QCOMPARE(config->first_download_video, false);
    QCOMPARE(config->is_new_user, QString("Yes"));
    QCOMPARE(config->is_auto_stop, true);
    QCOMPARE(config->record_duration, qint64(42));
    QCOMPARE(config->language, 0);
}

REKORA_TEST_MAIN(StorageTest)
#include "test_storage.moc"
