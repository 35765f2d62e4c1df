// The settings store and the library database over a real SQLite file.

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSemaphore>
#include <QtTest>
#include <limits>
#include <thread>

#include "cfile.h"
#include "cjson.h"
#include "record_config.h"
#include "sqlite.h"
#include "testkit/db_lock.h"
#include "testkit/sandbox.h"

namespace {

// Gives the path of a database that does not exist yet; connect_db creates it. Just the main file
// is removed, so .settings, .pending or .corrupt-* files left beside it by an earlier run stay,
// and tests that count or plant such files clear them first.
QString fresh_db(const QString& name) {
    const QString dir = testkit::sandboxHome() + "/db";
    QDir().mkpath(dir);
    const QString path = dir + "/" + name;
    QFile::remove(path);
    return path;
}

// Columns of a table as SQLite declares them: name, type, not-null, primary key.
QStringList columns(const QString& table) {
    // The query runs on the named connection that connect_db opens, so a test must have connected
    // before it calls this.
    QSqlQuery query(QSqlDatabase::database("record_database"));
    query.exec(QString("PRAGMA table_info(%1)").arg(table));
    QStringList out;
    // In a table_info row, value 1 is the name, 2 the type, 3 the not-null flag and 5 the primary
    // key position; value 4, the default, is skipped. The user id column therefore reads "USER_ID
    // TEXT 1 1".
    while (query.next())
        out << QString("%1 %2 %3 %4")
                   .arg(query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                        query.value(5).toString());
    return out;
}

// Reads the row through sqlite and not through the fields of record_config, so a test sees what
// was stored and not what is held in memory. Text that does not parse gives an empty object, whose
// values compare as empty strings or zeros.
QJsonObject stored_settings() {
    return QJsonDocument::fromJson(sqlite::instance()->read_setting("admin").toUtf8()).object();
}

}  // namespace

// The slots run in the order declared, and a slot ending in _data feeds rows to the slot of the
// same name without that ending. sqlite and record_config are shared single objects: their fields,
// connection and damage notice outlive a test, so a test sets the fields it depends on and
// connects to a file of its own when it needs one.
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
    void damaged_database_is_salvaged_data();
    void damaged_database_is_salvaged();
    void damaged_database_copies_are_kept_apart();
    void damage_met_while_running_is_salvaged();
    void damage_in_a_large_file_is_met_beside_start_up();
    void settings_saved_onto_a_damaged_row_go_into_the_new_file();
    void unreadable_kept_changes_are_set_aside_data();
    void unreadable_kept_changes_are_set_aside();
    void settings_copy_follows_saves();
    void kept_rows_are_in_the_library_data();
    void kept_rows_are_in_the_library();
    void settings_alone_kept_at_exit();
    void kept_changes_go_in_before_newer_ones();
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
    // table_info does not tell AUTOINCREMENT, so the statement that made the table is read
    // instead. With it SQLite does not give the id of a deleted row to a newer one, and id order
    // stays the order in which rows were filed.
    QSqlQuery autoinc(QSqlDatabase::database("record_database"));
    QVERIFY(autoinc.exec("SELECT sql FROM sqlite_master WHERE name='MEDIA'") && autoinc.next());
    QVERIFY(autoinc.value(0).toString().contains("AUTOINCREMENT"));

    // Opening again keeps what is there.
    QVERIFY(db->insert_media("/keep.mp4", "{}"));
    // The second open meets tables that exist already; creating them must not replace them, or the
    // row inserted above would be gone.
    QVERIFY(db->connect_db(path));
    QStringList paths, extends;
    db->output_media_table(paths, extends);
    QCOMPARE(paths, QStringList{"/keep.mp4"});
}

void StorageTest::record_row() {
    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(fresh_db("record.db")));
    QVERIFY(!db->is_exist_record("admin"));
    // A row that is absent reads as an empty string, and QCOMPARE holds null and empty strings
    // equal. is_exist_record is therefore what tells a missing row from an empty setting.
    QCOMPARE(db->read_setting("admin"), QString());
    QCOMPARE(db->read_timer_task("admin"), QString());

    QVERIFY(db->insert_record("admin", "{\"a\": 1}", "", "", ""));
    QVERIFY(db->is_exist_record("admin"));
    QCOMPARE(db->read_setting("admin"), QString("{\"a\": 1}"));

    // Values are bound, so quotes in them are data, not statement text.
    const QString tricky = "x'); DROP TABLE MEDIA; --";
    // Were this text spliced into the statement, its quote would end the literal and the rest
    // would run as SQL. The check that MEDIA still exists, further down, goes with this value.
    QVERIFY(db->update_setting("admin", tricky));
    QVERIFY(db->update_timer_task("admin", "timer"));
    QVERIFY(db->update_version("admin", "1.2.3"));
    QCOMPARE(db->read_setting("admin"), tricky);
    QCOMPARE(db->read_timer_task("admin"), QString("timer"));
    QCOMPARE(db->read_version("admin"), QString("1.2.3"));
    QVERIFY(QSqlDatabase::database("record_database").tables().contains("MEDIA"));
    // Spliced into a WHERE clause this id would match whichever row there is, and the call would
    // answer true.
    QVERIFY(!db->is_exist_record("' OR '1'='1"));
    // An update that matches no row still succeeds.
    QVERIFY(db->update_setting("nobody", "x"));
    QVERIFY(!db->is_exist_record("nobody"));
}

// Covers listing, renaming, updating and removing rows. The listing is newest first, and the two
// lists run in parallel: the extend text at an index belongs to the path at the same index.
void StorageTest::media_rows() {
    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(fresh_db("media.db")));
    QVERIFY(db->insert_media("/r/A.mp4", "ea"));
    QVERIFY(db->insert_media("/r/B's file.mp3", "eb"));
    QVERIFY(db->insert_media("/r/C.png", "ec"));
    QVERIFY(db->insert_media("/r/C.png", "ec2"));

    // The lists go in with an entry each, to show that the call replaces their content and does
    // not append to it.
    QStringList paths = {"stale"}, extends = {"stale"};
    QVERIFY(db->output_media_table(paths, extends));
    QCOMPARE(paths, QStringList({"/r/C.png", "/r/C.png", "/r/B's file.mp3", "/r/A.mp4"}));
    // The two rows of C.png have the same path, so only their extend texts show the order: "ec2"
    // was filed later and comes first.
    QCOMPARE(extends, QStringList({"ec2", "ec", "eb", "ea"}));

    QVERIFY(db->update_media_path("/r/B's file.mp3", "/r/B2's.mp3"));
    // No row has this path; as with update_setting, matching nothing counts as success.
    QVERIFY(db->update_media_path("/r/none.mp4", "/r/other.mp4"));
    QVERIFY(db->update_media("/r/A.mp4", "ea2"));
    // Both rows with this path go, which is why four rows become two in the comparison below.
    QVERIFY(db->remove_media_path("/r/C.png"));
    db->output_media_table(paths, extends);
    QCOMPARE(paths, QStringList({"/r/B2's.mp3", "/r/A.mp4"}));
    QCOMPARE(extends, QStringList({"eb", "ea2"}));
    // Paths are bound too: a quote in one is part of the name.
    QVERIFY(db->remove_media_path("/r/B2's.mp3"));
    db->output_media_table(paths, extends);
    QCOMPARE(paths, QStringList({"/r/A.mp4"}));
}

// Two inserts that cannot succeed: one repeats the primary key, the other has no table to go into.
// Both return false, unlike an insert refused by a lock, which returns true because the row is
// kept for later.
void StorageTest::failed_insert_is_reported() {
    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(fresh_db("fail.db")));
    QVERIFY(db->insert_record("admin", "s", "", "", ""));
    // The expectation has to be set before the call that logs. It also makes the test fail when
    // the message does not come.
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
    // OTHER is made directly on the connection because sqlite does not know it: delete_table has
    // to refuse a table that really exists, not merely one that is missing.
    QSqlQuery(QSqlDatabase::database("record_database")).exec("CREATE TABLE OTHER (X TEXT)");
    QVERIFY(!db->delete_table("OTHER"));
    QVERIFY(!db->delete_table("MEDIA; DROP TABLE RECORD"));
    QVERIFY(QSqlDatabase::database("record_database").tables().contains("OTHER"));
    QVERIFY(QSqlDatabase::database("record_database").tables().contains("RECORD"));
    // The name is matched without regard to case: "media" drops MEDIA.
    QVERIFY(db->delete_table("media"));
    QVERIFY(!QSqlDatabase::database("record_database").tables().contains("MEDIA"));

    // The file itself goes here, so whatever uses the database next has to call connect_db first.
    QVERIFY(db->delete_database(path));
    QVERIFY(!QFile::exists(path));
}

// With no row for "admin", read_db_settting sets the fresh-start values and also writes them, the
// settings and the timer task each to their own column. The test reads the columns back to see
// both.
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
    // The -1 tells a missing key from a stored 0; with the plain toInt() both would read 0 and
    // pass.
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
    // Counts top-level keys, so the hotkeys object is one of them. A field added to or taken from
    // the settings document has to change this number too.
    QCOMPARE(doc.size(), 33);

    const QJsonObject timer = cjson::string_to_json(sqlite::instance()->read_timer_task("admin"));
    // QJsonObject compares keys and values whatever their order, so an extra key in the timer
    // document fails here as well.
    QCOMPARE(timer, QJsonObject({{"is_auto_stop", false}, {"record_duration", 60}, {"record_is_one_time", true}}));
    QCOMPARE(config->record_duration, qint64(60));
}

// Writes changed settings, checks the stored text character by character, then sets the fields to
// other values and reads them back.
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

    // The raw text is compared because the key names, the indentation and the order are the stored
    // format. A key that changed its spelling would no longer be found in rows written earlier.
    const QString stored = sqlite::instance()->read_setting("admin");
    // Indented, four blanks, sorted keys, nested hotkeys, closing line break.
    QVERIFY(stored.startsWith("{\n    \"audi_sample_rate\": \"48000\",\n    \"audio_bitrate\": \"128K\",\n"));
    QVERIFY(stored.contains("\n    \"hotkeys\": {\n        \"hotkey_draw\": \"F4\",\n"));
    QVERIFY(stored.contains("\n    \"language\": 5,\n"));
    QVERIFY(stored.contains("\n    \"record_path\": \"/media/disk/Recordings \\\"quoted\\\"\",\n"));
    QVERIFY(stored.endsWith("\"video_quality\": \"1080P\"\n}\n"));
    QCOMPARE(stored, cjson::json_to_string(config->setting_document()));

    // Each field to be checked gets a value other than the stored one, so that only the read can
    // bring the stored one back.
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

// Each row changes one key of an otherwise valid document: the key, the JSON put under it, and the
// text the field must then give. Wrong types, unknown values and values out of range are to fall
// back without disturbing the parse.
void StorageTest::missing_or_malformed_keys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<QString>("expected");

    const QString def_path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Rekora";
    // An undefined value marks a key to be taken out of the document, as distinct from one holding
    // an empty string.
    const QJsonValue absent(QJsonValue::Undefined);
    struct Row {
        const char* name;
        const char* key;
        QJsonValue stored;
        QString expected;
    };
    // The expected values are per-key fallbacks and need not equal the fresh-start values:
    // screenshot_is_hide falls back to false when its key is missing, while a fresh start sets it
    // to true. The size rows mark the upper limit: 70 is taken, 71 is refused.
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
    // The row name is what the test output shows on a failure, so it tells key and case together.
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.key << row.stored << row.expected;
}

// Turns a field of the configuration into text, so that one expected column serves booleans,
// numbers and strings. It goes through setting_document, which means that a key the document lacks
// gives an empty string.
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
    // The document is built from default values, so the one key changed below is the only thing
    // that can make a difference.
    config->set_default_config();
    QJsonObject doc = config->setting_document();
    if (stored.isUndefined())
        doc.remove(key);
    else
        doc.insert(key, stored);
    // This is the 36 that the rows with a refused size expect: "big", -4 and 71 must each leave it
    // standing. It is set after the document was taken, so it does not alter the document.
    config->mouse_area_size = 36;
    config->analysis_setting(cjson::json_to_string(doc));
    // Only the key under test is compared; the return value of the parse is left to
    // unparsable_document_falls_back.
    QCOMPARE(field_text(config, key), expected);
}

void StorageTest::unparsable_document_falls_back() {
    record_config* config = record_config::instance();
    // Three ways to be no settings document: no JSON at all, JSON that is an array, and an object
    // cut off inside a value.
    for (const QString& text : {QString("not json"), QString("[1, 2]"), QString("{\"video_fps\": ")}) {
        // The fields are first moved away from the fresh-start values, in each round, so that a
        // parse which merely left them alone would be noticed.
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
        // Here the two kinds of fallback differ: true comes from the fresh start, while a readable
        // document without this key gives false.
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
    // This one is valid JSON; it is refused because the outermost value is an array.
    QTest::newRow("not an object") << QString("[\"MKV\"]");
}

// A row that cannot be parsed must not be lost to the defaults that take its place in memory. The
// test follows it through three steps: the read keeps the row and copies it, a save by the program
// leaves it, and a save after user input replaces it.
void StorageTest::unreadable_row_is_kept() {
    QFETCH(QString, stored);
    const QString path = fresh_db("unreadable.db");
    QVERIFY(sqlite::instance()->connect_db(path));
    // The second argument is the settings text and the fourth the timer text. Both are unreadable
    // here, so two copies are expected.
    QVERIFY(sqlite::instance()->insert_record("admin", stored, "", "{\"is_auto_stop\": tr", ""));
    // fresh_db leaves the copies of earlier runs and of the previous data row in place, and they
    // would upset the count of two below.
    for (const QString& old : QDir(QFileInfo(path).path()).entryList({"unreadable.db.unreadable-*"}))
        QFile::remove(QFileInfo(path).path() + "/" + old);

    record_config* config = record_config::instance();
    // A value other than the default, so that the 0 below shows the fallback has run.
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
    // The copy of the settings has "settings" in its name, which tells it from the copy of the
    // timer text.
    QFile settings_copy(QFileInfo(path).path() + "/" + copies.filter("settings").value(0));
    QVERIFY(settings_copy.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(settings_copy.readAll()), stored);

    // What start-up saves is not the user's doing; the first change after a key press is.
    config->hotkey_screenshot = "Ctrl+Q";
    config->write_db_setting();
    QCOMPARE(sqlite::instance()->read_setting("admin"), stored);
    // A key event on a shown widget is what makes the following save count as the user's. The call
    // is the same write_db_setting as before; only the event in between differs, and with it the
    // unreadable row is replaced.
    QWidget w;
    w.show();
    QTest::keyClick(&w, Qt::Key_A);
    config->write_db_setting();
    QCOMPARE(stored_settings().value("hotkeys").toObject().value("hotkey_screenshot").toString(), QString("Ctrl+Q"));
}

namespace {

// A user's own settings, far from the fresh-start values.
void set_user_values(record_config* config, const QString& folder) {
    // Starts from the defaults so that fields not named below have known values and do not carry
    // over from an earlier test.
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
    // The results of the calls here are not checked: QVERIFY returns without a value and so cannot
    // be used in a function that returns one. The tests notice a failure when they look at the
    // stored row.
    const QString path = fresh_db(name);
    sqlite::instance()->connect_db(path);
    record_config* config = record_config::instance();
    set_user_values(config, testkit::sandboxHome() + "/my records");
    // The read follows the write, so the configuration starts from a row it has read; only then
    // does the key press make later saves the user's own.
    config->read_db_settting();
    QWidget w;
    w.show();
    QTest::keyClick(&w, Qt::Key_A);
    return path;
}

}  // namespace

// While another connection holds the file, changes have to succeed for the caller and be written
// later, in the order they were made. The settings must be merged into the stored row and not
// replace it with whatever is in memory.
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
    // True means accepted, not written: the row waits in memory and in the .pending file.
    QVERIFY(db->insert_media("/r/made while locked.mp4", "e1"));
    // The error text has to name the lock. One that speaks of parameters would mean that the
    // statement had been reported for its bound values instead.
    QVERIFY2(db->last_error().contains("locked") && !db->last_error().contains("Parameter"),
             qPrintable(db->last_error()));
    QVERIFY(db->update_media_path("/r/made while locked.mp4", "/r/renamed.mp4"));
    // The two are the insert and the rename. The settings change also waits, but it is not part of
    // this count.
    QCOMPARE(db->pending_count(), 2);
    QVERIFY(QFile::exists(path + ".pending"));
    // An attempt while the lock holds fails and drops nothing, as the next attempt shows.
    QVERIFY(!db->retry_now());

    lock.release();
    QVERIFY(db->retry_now());
    QCOMPARE(db->pending_count(), 0);
    QVERIFY(!QFile::exists(path + ".pending"));
    QStringList paths, extends;
    db->output_media_table(paths, extends);
    // The rename finds its row only because the insert was written before it. The other way round
    // it would match nothing, and the old path would remain.
    QCOMPARE(paths, QStringList{"/r/renamed.mp4"});
    // The change landed on the stored row; nothing else of it moved.
    const QJsonObject stored = stored_settings();
    QCOMPARE(stored.value("video_format").toString(), QString("AVI"));
    QCOMPARE(stored.value("video_fps").toString(), QString("30fps"));
    QCOMPARE(stored.value("language").toInt(), 5);
    QCOMPARE(stored.value("mouse_area_color").toString(), QString("#123456"));
    QCOMPARE(stored.value("hotkeys").toObject().value("hotkey_start_or_stop_record").toString(), QString("F6"));
}

// A change that could not be written before the program ended must reach the database at the next
// start. The end of the process is imitated: the shared objects live on, so the test alters the
// field by hand and connects again.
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
    // The file must go once its changes are stored, or the next start would apply them a second
    // time.
    QVERIFY(!QFile::exists(path + ".pending"));
}

namespace {

// One row of MEDIA with its id, so that salvaged rows can be compared with the original in full:
// the right path under another id does not count as equal.
struct library_row {
    qint64 id;
    QString path;
    QString extend;
    bool operator==(const library_row& o) const { return id == o.id && path == o.path && extend == o.extend; }
};

// A library of `rows` rows with the user's settings, as the program leaves it; the file is then let go.
QList<library_row> make_library(const QString& path, int rows) {
    sqlite* db = sqlite::instance();
    db->connect_db(path);
    set_user_values(record_config::instance(), "/home/u/My Videos");
    QSqlDatabase conn = QSqlDatabase::database("record_database");
    // One transaction for all rows: otherwise SQLite would commit to disk for each insert, which
    // is slow for the 40,000 rows of the large library.
    conn.transaction();
    QList<library_row> made;
    for (int i = 1; i <= rows; ++i) {
        const QString file = QString("/home/u/My Videos/video/Recording %1.mp4").arg(i);
        const QString extend = QString(R"({"type": %1, "size": "12.3 MB", "cover": "/home/u/.cache/c%2.png"})")
                                   .arg(i % 3)
                                   .arg(i);
        QSqlQuery q(conn);
        q.prepare("INSERT INTO MEDIA (PATH, EXTEND) VALUES (?, ?)");
        q.addBindValue(file);
        q.addBindValue(extend);
        q.exec();
        // The id is taken from SQLite and not assumed to be i, because a file that already holds
        // rows goes on counting from there.
        made.append({q.lastInsertId().toLongLong(), file, extend});
    }
    conn.commit();
    // Connecting to another database makes the program let go of this one, so that its bytes can
    // be changed from outside.
    db->connect_db(fresh_db("elsewhere.db"));
    return made;
}

// Looks at the file through a connection of its own, past the sqlite object, so the result does
// not include changes that are merely waiting.
QList<library_row> table_rows(const QString& path) {
    QList<library_row> rows;
    {
        // The inner block ends the query and the database handle before removeDatabase is called;
        // Qt warns about a connection still in use if either is alive then.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec("SELECT ID, PATH, EXTEND FROM MEDIA ORDER BY ID");
        while (q.next())
            rows.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    }
    QSqlDatabase::removeDatabase("peek");
    return rows;
}

// The page size and a leaf page of the library table in the middle of the file.
QPair<int, int> middle_media_leaf(const QString& path) {
    QPair<int, int> found{0, 0};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec("PRAGMA page_size");
        q.next();
        found.first = q.value(0).toInt();
        // dbstat lists the pages of each table. Leaf pages hold the rows themselves, so
        // overwriting one loses a stretch of rows and leaves the tree above it whole.
        q.exec("SELECT pageno FROM dbstat WHERE name='MEDIA' AND pagetype='leaf' ORDER BY pageno");
        QList<int> leaves;
        while (q.next())
            leaves << q.value(0).toInt();
        // From the middle, so that there are rows on both sides. Without any leaf, value() gives
        // 0, which is no valid page number.
        found.second = leaves.value(leaves.size() / 2);
    }
    QSqlDatabase::removeDatabase("peek");
    return found;
}

// A file that cannot be opened reads as empty, so comparing with content that is not empty fails
// for a missing file too.
QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this helper only: the test is marked as failed, but the caller goes on to
// its next line.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// The pattern is appended to the whole file name: for "damaged.db", ".*" finds
// "damaged.db.settings" but not "damaged.db" itself. The names come sorted and without their
// folder.
QStringList beside(const QString& path, const QString& pattern) {
    return QDir(QFileInfo(path).path()).entryList({QFileInfo(path).fileName() + pattern}, QDir::Files, QDir::Name);
}

}  // namespace

void StorageTest::damaged_database_is_salvaged_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("settings_copy");
    QTest::addColumn<int>("fewest_kept");
    QTest::addColumn<int>("most_kept");
    QTest::addColumn<bool>("settings_kept");
    // 2,000 rows: a garbage header leaves nothing to read but the settings copy beside the file.
    QTest::newRow("garbage header") << "header" << true << 0 << 0 << true;
    QTest::newRow("garbage header, no settings copy") << "header" << false << 0 << 0 << false;
    // In half a file between a quarter and three quarters of the rows must come back; the range
    // leaves room for how pages are laid out. The settings survive even without the copy, so their
    // row is read from the half that remains.
    QTest::newRow("cut in half") << "half" << true << 500 << 1500 << true;
    QTest::newRow("cut in half, no settings copy") << "half" << false << 500 << 1500 << true;
    // One page of rows lost, the rows on either side of it read.
    QTest::newRow("garbage page") << "page" << false << 1900 << 1999 << true;
}

// Builds a sound library, damages its bytes in the chosen way and opens it. What follows holds for
// all kinds of damage: the old file is kept, the new one holds only true rows, and the program can
// go on with it.
void StorageTest::damaged_database_is_salvaged() {
    QFETCH(QString, damage);
    QFETCH(bool, settings_copy);
    QFETCH(int, fewest_kept);
    QFETCH(int, most_kept);
    QFETCH(bool, settings_kept);
    const QString path = fresh_db("damaged.db");
    // Clears .corrupt-* copies above all, because the last line of the test expects exactly one.
    for (const QString& old : beside(path, ".*"))
        QFile::remove(QFileInfo(path).path() + "/" + old);
    const QList<library_row> made = make_library(path, 2000);
    QVERIFY(QFile::exists(path + ".settings"));
    if (!settings_copy)
        QFile::remove(path + ".settings");

    QByteArray bytes = bytes_of(path);
    if (damage == "header") {
        // The first 100 bytes are the header of an SQLite file. Without it the file is not
        // recognised as a database, although the pages behind it are untouched.
        bytes.replace(0, 100, QByteArray(100, '\x5a'));
    } else if (damage == "half") {
        bytes.truncate(bytes.size() / 2);
    } else {
        const QPair<int, int> leaf = middle_media_leaf(path);
        // Page 0 would mean that no leaf was found, and page 1 holds the header and the schema,
        // which is another kind of damage.
        QVERIFY(leaf.second > 2);
        bytes.replace((leaf.second - 1) * leaf.first, leaf.first, QByteArray(leaf.first, '\x5a'));
    }
    write_bytes(path, bytes);

    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(path));
    const sqlite::open_report& report = db->last_open_report();
    // The damaged file is kept as it was found, beside the new one.
    QVERIFY(!report.damaged_copy.isEmpty());
    QCOMPARE(QFileInfo(report.damaged_copy).path(), QFileInfo(path).path());
    QVERIFY2(QFileInfo(report.damaged_copy).fileName().startsWith("damaged.db.corrupt-"),
             qPrintable(report.damaged_copy));
    // Compared byte for byte with what was written above, so the salvage must not have altered the
    // damaged file while reading it.
    QVERIFY(bytes_of(report.damaged_copy) == bytes);

    // What was read back is the user's rows as they were, ids and all, and nothing else.
    const QList<library_row> kept = table_rows(path);
    QCOMPARE(report.media_kept, kept.size());
    QVERIFY2(kept.size() >= fewest_kept && kept.size() <= most_kept, qPrintable(QString::number(kept.size())));
    // Both lists are sorted by id, so one forward walk is enough: with 1, 2, 3, 4 made and 1, 4
    // kept, the index stops at 1 and then passes 2 and 3. An invented id runs the index to the
    // end, and the check fails.
    int at = 0;
    for (const library_row& row : kept) {
        while (at < made.size() && made[at].id != row.id)
            ++at;
        QVERIFY2(at < made.size() && made[at] == row, qPrintable(row.path));
    }
    if (damage == "page")
        QVERIFY(kept.first() == made.first() && kept.last() == made.last());
    QCOMPARE(report.settings_kept, settings_kept);

    // The new file is sound and takes what comes next.
    QSqlQuery check(QSqlDatabase::database("record_database"));
    // quick_check gives the single row "ok" for a sound file and a description of the trouble
    // otherwise.
    QVERIFY(check.exec("PRAGMA quick_check") && check.next());
    QCOMPARE(check.value(0).toString(), QString("ok"));
    QVERIFY(db->insert_media("/home/u/My Videos/video/after.mp4", R"({"type": 0})"));
    QVERIFY(db->has_media("/home/u/My Videos/video/after.mp4"));
    QCOMPARE(db->pending_count(), 0);
    QStringList paths, extends;
    db->output_media_table(paths, extends);
    // The list is newest first, so the row just added has to have an id above those of the
    // salvaged rows.
    QCOMPARE(paths.first(), QString("/home/u/My Videos/video/after.mp4"));
    QCOMPARE(paths.size(), kept.size() + 1);
    record_config* config = record_config::instance();
    // AVI is neither the stored MKV nor the default MP4, so the comparison shows which of the two
    // the read produced.
    config->video_format = "AVI";
    config->read_db_settting();
    QCOMPARE(config->video_format, QString(settings_kept ? "MKV" : "MP4"));
    if (settings_kept)
        QCOMPARE(config->record_path, QString("/home/u/My Videos"));

    // Told once: the next open finds a sound file.
    QVERIFY(db->connect_db(path));
    QVERIFY(db->last_open_report().damaged_copy.isEmpty());
    QCOMPARE(beside(path, ".corrupt-*").size(), 1);
}

void StorageTest::damaged_database_copies_are_kept_apart() {
    // Two damaged files within the same second: neither copy is written over.
    const QString path = fresh_db("twice.db");
    for (const QString& old : beside(path, ".*"))
        QFile::remove(QFileInfo(path).path() + "/" + old);
    // Neither content is a database, and the two differ in length and bytes, so that a mix-up of
    // the copies shows.
    const QByteArray first(8192, '\x11'), second(4096, '\x22');
    write_bytes(path, first);
    QVERIFY(sqlite::instance()->connect_db(path));
    const QString first_copy = sqlite::instance()->last_open_report().damaged_copy;
    // The first open left a new database at this path; the program has to let go of it before the
    // file is overwritten.
    sqlite::instance()->connect_db(fresh_db("elsewhere.db"));
    write_bytes(path, second);
    QVERIFY(sqlite::instance()->connect_db(path));
    const QString second_copy = sqlite::instance()->last_open_report().damaged_copy;
    // A name made of the time alone could be the same for both, so the names have to differ by
    // something more.
    QVERIFY(!first_copy.isEmpty() && !second_copy.isEmpty() && first_copy != second_copy);
    QVERIFY(bytes_of(first_copy) == first);
    QVERIFY(bytes_of(second_copy) == second);
    QCOMPARE(sqlite::instance()->last_open_report().media_kept, 0);
}

void StorageTest::damage_met_while_running_is_salvaged() {
    // Sound at open, damaged afterwards (another writer, a failing disk): the
    // next row to be filed meets the damage, and is filed in the new file.
    const QString path = fresh_db("running.db");
    for (const QString& old : beside(path, ".*"))
        QFile::remove(QFileInfo(path).path() + "/" + old);
    const QList<library_row> made = make_library(path, 600);
    // The page is looked up while the file is still sound.
    const QPair<int, int> leaf = middle_media_leaf(path);
    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(path));
    QVERIFY(db->last_open_report().damaged_copy.isEmpty());
    QList<sqlite::open_report> told;
    // The notice receives the same kind of report as an open. It is set after the open, so what
    // lands in the list comes from damage met later.
    db->set_damage_notice([&told](const sqlite::open_report& found) { told << found; });
    {
        QFile f(path);
        // ReadWrite without Truncate keeps the rest of the file; only the bytes written at the
        // sought position change.
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(qint64(leaf.second - 1) * leaf.first);
        f.write(QByteArray(leaf.first, '\x5a'));
        // A new change counter, as any writer leaves: the connection reads the pages again.
        f.seek(24);
        // The length is given because the text starts with zero bytes, at which the constructor
        // without a length would stop.
        f.write(QByteArray("\x00\x00\x7f\x7f", 4));
    }
    QList<qint64> ids;
    QStringList paths, extends;
    // Reading the whole library meets the damaged page.
    QVERIFY(db->read_media_page(-1, std::numeric_limits<qint64>::max(), -1, ids, paths, extends));
    QCOMPARE(told.size(), 1);
    QVERIFY(QFileInfo::exists(told.first().damaged_copy));
    QVERIFY(told.first().settings_kept);
    QCOMPARE(paths.size(), told.first().media_kept);
    // Fewer than 600 shows that rows were really lost, and more than 500 that only about one page
    // went.
    QVERIFY2(paths.size() > 500 && paths.size() < 600, qPrintable(QString::number(paths.size())));
    QCOMPARE(paths.first(), made.last().path);
    QVERIFY(db->insert_media("/home/u/My Videos/video/next.mp4", R"({"type": 0})"));
    QVERIFY(db->has_media("/home/u/My Videos/video/next.mp4"));
    // Still one report: the insert went into the new file and met no further damage.
    QCOMPARE(told.size(), 1);
    // The notice refers to the list in this function, while the sqlite object lives on after it,
    // so it is taken off here.
    db->set_damage_notice(nullptr);
}

void StorageTest::damage_in_a_large_file_is_met_beside_start_up() {
    // A large library is checked on a thread of its own: the open does not wait
    // for it, and the damage it finds is salvaged and told all the same.
    const QString path = fresh_db("large.db");
    for (const QString& old : beside(path, ".*"))
        QFile::remove(QFileInfo(path).path() + "/" + old);
    const QList<library_row> made = make_library(path, 40000);
    // 4 << 20 is 4 MiB, or 4,194,304 bytes. The library has to be larger than that for this test
    // to be about a large file.
    QVERIFY2(QFileInfo(path).size() > (4 << 20), qPrintable(QString::number(QFileInfo(path).size())));
    const QPair<int, int> leaf = middle_media_leaf(path);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(qint64(leaf.second - 1) * leaf.first);
        f.write(QByteArray(leaf.first, '\x5a'));
    }
    sqlite* db = sqlite::instance();
    QList<sqlite::open_report> told;
    db->set_damage_notice([&told](const sqlite::open_report& found) { told << found; });
    QVERIFY(db->connect_db(path));
    // The wait keeps the event loop running while it looks, for up to 20 seconds, so a report from
    // the checking thread can arrive. A plain comparison straight after the open would not give it
    // that chance.
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 20000);
    QVERIFY(told.first().settings_kept);
    // The bounds say that fewer than a hundred rows were lost, about what one page holds, and that
    // at least one was.
    QVERIFY2(told.first().media_kept > 39900 && told.first().media_kept < 40000,
             qPrintable(QString::number(told.first().media_kept)));
    QCOMPARE(table_rows(path).size(), told.first().media_kept);
    QCOMPARE(table_rows(path).last(), made.last());
    QVERIFY(db->insert_media("/home/u/My Videos/video/next.mp4", R"({"type": 0})"));
    QVERIFY(db->has_media("/home/u/My Videos/video/next.mp4"));

    // Cut short, a large file fails its first read: it is salvaged before the open returns.
    told.clear();
    db->connect_db(fresh_db("elsewhere.db"));
    // The path already holds the salvaged library, so these 40,000 rows are added to the ones kept
    // above and the file is about twice as large as before.
    make_library(path, 40000);
    QByteArray bytes = bytes_of(path);
    bytes.truncate(bytes.size() * 3 / 4);
    write_bytes(path, bytes);
    // The report is read at once, without a wait as above: damage of this kind has to be dealt
    // with inside the open.
    QVERIFY(db->connect_db(path));
    QVERIFY(!db->last_open_report().damaged_copy.isEmpty());
    QVERIFY(db->last_open_report().settings_kept);
    QVERIFY(db->last_open_report().media_kept > 20000);
    QVERIFY(db->insert_media("/home/u/My Videos/video/next.mp4", R"({"type": 0})"));
    db->set_damage_notice(nullptr);
}

// The damage is met by a write and not by a read: the page with the settings row is destroyed
// after the settings were read, and the next save runs into it.
void StorageTest::settings_saved_onto_a_damaged_row_go_into_the_new_file() {
    const QString path = fresh_db("settings_row.db");
    for (const QString& old : beside(path, ".*"))
        QFile::remove(QFileInfo(path).path() + "/" + old);
    make_library(path, 50);
    int page_size = 0, record_page = 0;
    {
        QSqlDatabase peek = QSqlDatabase::addDatabase("QSQLITE", "peek");
        peek.setDatabaseName(path);
        peek.open();
        QSqlQuery q(peek);
        q.exec("PRAGMA page_size");
        q.next();
        page_size = q.value(0).toInt();
        // RECORD holds a single row, so its first page is the one with the settings.
        q.exec("SELECT pageno FROM dbstat WHERE name='RECORD'");
        q.next();
        record_page = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("peek");
    // Page 1 carries the header and the schema. Damage there would not be damage to the settings
    // row alone.
    QVERIFY(record_page > 1);
    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(path));
    record_config* config = record_config::instance();
    config->read_db_settting();
    QList<sqlite::open_report> told;
    db->set_damage_notice([&told](const sqlite::open_report& found) { told << found; });
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(qint64(record_page - 1) * page_size);
        f.write(QByteArray(page_size, '\x5a'));
        // Byte 24 is where the change counter of the file header lies; changing it makes the open
        // connection drop the pages it has cached and meet the garbage on disk.
        f.seek(24);
        f.write(QByteArray("\x00\x00\x7f\x7f", 4));
    }
    config->video_format = "MOV";
    config->write_db_setting();
    QCOMPARE(told.size(), 1);
    // The row was lost with its page; the copy beside the file stood in, and the change is on it.
    QVERIFY(told.first().settings_kept);
    // All 50 rows come back, since the overwritten page held none of them.
    QCOMPARE(told.first().media_kept, 50);
    QCOMPARE(stored_settings().value("video_format").toString(), QString("MOV"));
    // This value was not changed by the save, so finding it shows that the row was rebuilt whole
    // and not from the one changed field.
    QCOMPARE(stored_settings().value("record_path").toString(), QString("/home/u/My Videos"));
    db->set_damage_notice(nullptr);
}

void StorageTest::unreadable_kept_changes_are_set_aside_data() {
    QTest::addColumn<QByteArray>("content");
    // The length is given because a zero byte is the second character of the content.
    QTest::newRow("garbage") << QByteArray("\x5a\x00\xff garbage \x01", 14);
    // The first change in it is complete. It still must not be applied: the file is taken as a
    // whole or set aside as a whole.
    QTest::newRow("cut short") << QByteArray(R"({"media": [{"op": "insert", "a": "/r/x.mp4", "b": "{}"}, {"op": "ins)");
    QTest::newRow("not an object") << QByteArray(R"([{"op": "insert"}])");
    // Sound JSON of the right shape with an operation that does not exist; it is refused for its
    // content.
    QTest::newRow("unknown change") << QByteArray(R"({"media": [{"op": "format disk", "a": "/"}]})");
}

void StorageTest::unreadable_kept_changes_are_set_aside() {
    QFETCH(QByteArray, content);
    const QString path = fresh_db("pending.db");
    for (const QString& old : beside(path, ".*"))
        QFile::remove(QFileInfo(path).path() + "/" + old);
    // The database is made first and then let go, so the only thing wrong at the next open is the
    // .pending file planted beside it.
    QVERIFY(sqlite::instance()->connect_db(path));
    sqlite::instance()->connect_db(fresh_db("elsewhere.db"));
    write_bytes(path + ".pending", content);

    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(path));
    const QString aside = db->last_open_report().pending_copy;
    QVERIFY2(QFileInfo(aside).fileName().startsWith("pending.db.pending.unreadable-"), qPrintable(aside));
    QVERIFY(bytes_of(aside) == content);
    QVERIFY(!QFile::exists(path + ".pending"));
    // The unreadable changes must not be waiting in memory either, or they would be tried again
    // later.
    QCOMPARE(db->pending_count(), 0);
    // Nothing of it reached the library, and the library goes on.
    QVERIFY(db->insert_media("/r/y.mp4", "{}"));
    QStringList paths, extends;
    db->output_media_table(paths, extends);
    QCOMPARE(paths, QStringList{"/r/y.mp4"});
}

// The copy beside the database is what a salvage falls back on when the settings row is lost, so
// it has to hold what the database last accepted: no less, and nothing still waiting.
void StorageTest::settings_copy_follows_saves() {
    const QString path = with_user_settings("copy.db");
    record_config* config = record_config::instance();
    // The document last saved, whole, beside the file.
    QCOMPARE(QString::fromUtf8(bytes_of(path + ".settings")), sqlite::instance()->read_setting("admin"));
    config->video_format = "MOV";
    config->write_db_setting();
    QCOMPARE(QJsonDocument::fromJson(bytes_of(path + ".settings")).object().value("video_format").toString(),
             QString("MOV"));
    {
        // A save the database does not take leaves the copy at what it holds.
        testkit::db_lock lock(path);
        config->video_format = "FLV";
        config->write_db_setting();
        QCOMPARE(QJsonDocument::fromJson(bytes_of(path + ".settings")).object().value("video_format").toString(),
                 QString("MOV"));
    }
    // The copy moves on at the moment the waiting save reaches the database, without another call
    // to write_db_setting.
    QVERIFY(sqlite::instance()->retry_now());
    QCOMPARE(QJsonDocument::fromJson(bytes_of(path + ".settings")).object().value("video_format").toString(),
             QString("FLV"));
    QVERIFY(beside(path, ".settings.*").isEmpty());  // written beside and renamed, nothing left
}

void StorageTest::kept_rows_are_in_the_library_data() {
    // True makes the lock shut out readers too, so the table itself cannot be seen; false leaves
    // it readable and blocks only writing.
    QTest::addColumn<bool>("readers_too");
    QTest::newRow("nothing readable") << true;
    QTest::newRow("readable, not writable") << false;
}

// While changes wait, the library shown has to look as it will once they are written. The test
// compares the whole list, the pages, the kinds and the counts under the lock, and the table
// afterwards.
void StorageTest::kept_rows_are_in_the_library() {
    QFETCH(bool, readers_too);
    const QString path = fresh_db("kept_rows.db");
    QFile::remove(path + ".pending");
    sqlite* db = sqlite::instance();
    QVERIFY(db->connect_db(path));
    // i % 2 gives rows 1, 3 and 5 the type 1 and rows 2 and 4 the type 0; the expected lists by
    // kind below follow from this.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(db->insert_media(QString("/r/%1.mp4").arg(i), QString(R"({"type": %1})").arg(i % 2)));

    testkit::db_lock lock(path, readers_too);
    QVERIFY(lock.ok());
    QVERIFY(db->insert_media("/r/new.mp3", R"({"type": 1})"));
    QVERIFY(db->insert_media("/r/new.png", R"({"type": 2})"));
    QVERIFY(db->update_media_path("/r/new.png", "/r/renamed.png"));
    QVERIFY(db->remove_media_path("/r/4.mp4"));
    QVERIFY(db->update_media("/r/5.mp4", R"({"type": 2})"));
    // Two inserts, a rename, a removal and an update. The rename is counted by itself, although it
    // concerns a row that is still waiting.
    QCOMPARE(db->pending_count(), 5);

    // What the table will hold once the lock goes, newest first: the kept rows
    // above the table's, and the kept changes applied to the table's rows.
    const QStringList table = readers_too ? QStringList() : QStringList{"/r/5.mp4", "/r/3.mp4", "/r/2.mp4", "/r/1.mp4"};
    QStringList paths, extends;
    QVERIFY(db->output_media_table(paths, extends));
    QCOMPARE(paths, QStringList({"/r/renamed.png", "/r/new.mp3"}) + table);

    // Page by page, each continuing below the last row shown.
    QList<qint64> ids;
    QStringList all;
    qint64 cursor = std::numeric_limits<qint64>::max();
    // The last id of a page is the cursor of the next, and the row with that id is not repeated.
    // With a readable table the six rows come as 2, 2, 2 and then an empty page, which is why four
    // rounds are enough.
    for (int page = 0; page < 4; ++page) {
        QVERIFY(db->read_media_page(-1, cursor, 2, ids, paths, extends));
        QVERIFY(paths.size() <= 2);
        all += paths;
        if (ids.isEmpty())
            break;
        cursor = ids.last();
    }
    QCOMPARE(all, QStringList({"/r/renamed.png", "/r/new.mp3"}) + table);
    // By kind: the kept update moved row 5 to the pictures.
    QVERIFY(db->read_media_page(2, std::numeric_limits<qint64>::max(), -1, ids, paths, extends));
    QCOMPARE(paths, readers_too ? QStringList{"/r/renamed.png"} : QStringList({"/r/renamed.png", "/r/5.mp4"}));
    QVERIFY(db->read_media_page(1, std::numeric_limits<qint64>::max(), -1, ids, paths, extends));
    // Row 5 is missing here although it was filed with type 1, because the waiting update gave it
    // type 2.
    QCOMPARE(paths, readers_too ? QStringList{"/r/new.mp3"} : QStringList({"/r/new.mp3", "/r/3.mp4", "/r/1.mp4"}));
    int counts[3];
    int total = 0;
    db->count_media_kinds(counts, &total);
    // With a readable table this is 2 + 4 = 6: two waiting rows, and five stored rows less the
    // removed one. With an unreadable one just the two waiting rows count.
    QCOMPARE(total, 2 + table.size());
    QCOMPARE(counts[2], readers_too ? 1 : 2);

    // Once written, the same library from the table alone.
    lock.release();
    QVERIFY(db->retry_now());
    QVERIFY(db->output_media_table(paths, extends));
    QCOMPARE(paths, QStringList({"/r/renamed.png", "/r/new.mp3", "/r/5.mp4", "/r/3.mp4", "/r/2.mp4", "/r/1.mp4"}));
}

void StorageTest::settings_alone_kept_at_exit() {
    // No library change waits with it: the settings change alone is kept at exit.
    const QString path = with_user_settings("settings_alone.db");
    sqlite* db = sqlite::instance();
    record_config* config = record_config::instance();
    {
        testkit::db_lock lock(path);
        config->video_fps = "60fps";
        config->write_db_setting();
        // The count covers library changes alone, so 0 does not mean that nothing is unsaved; the
        // exit steps below still have to keep the settings change.
        QCOMPARE(db->pending_count(), 0);
        db->flush_before_exit(200);
        config->keep_unsaved_changes();
        config->video_fps = "15fps";  // gone with the process
    }
    QVERIFY(QFile::exists(path + ".pending"));
    // The open needs no lock any more, and the read after it puts the kept change onto the stored
    // row: 60fps comes from the change, MKV from the row.
    QVERIFY(db->connect_db(path));
    config->read_db_settting();
    QCOMPARE(stored_settings().value("video_fps").toString(), QString("60fps"));
    QCOMPARE(config->video_fps, QString("60fps"));
    QCOMPARE(stored_settings().value("video_format").toString(), QString("MKV"));
    QVERIFY(!QFile::exists(path + ".pending"));
}

// Two layers of waiting changes meet: those kept by an earlier run and those made in this one. The
// kept ones have to be written first, so that rows stay in the order of filing and the later value
// of a setting wins.
void StorageTest::kept_changes_go_in_before_newer_ones() {
    const QString path = with_user_settings("order.db");
    sqlite* db = sqlite::instance();
    record_config* config = record_config::instance();
    // An earlier run ended under the lock with a settings change and a library row kept.
    {
        testkit::db_lock lock(path);
        config->screenshot_format = "BMP";
        // Only the earlier run changes this setting, so it shows later whether the newer save
        // wiped out the kept change.
        config->video_quality = "480P";
        config->write_db_setting();
        QVERIFY(db->insert_media("/r/older.mp4", "{}"));
        db->flush_before_exit(100);
        config->keep_unsaved_changes();
        // That process ends: this one starts from the stored values.
        config->screenshot_format = "JPG";
        config->video_quality = "720P";
    }
    // This run starts under the lock too (the stored row is not read yet), and
    // the user changes the same setting again.
    testkit::db_lock lock(path);
    // The open reports failure under the lock, yet the object remains usable: the calls after it
    // make changes that wait like others.
    QVERIFY(!db->connect_db(path));
    // The shared object has already read a row in this process, while a real start has not; the
    // state is put back by hand to imitate that.
    config->m_row_state = record_config::row_state::unread;
    config->read_db_settting();
    QWidget w;
    w.show();
    QTest::keyClick(&w, Qt::Key_A);
    config->screenshot_format = "PNG";
    config->write_db_setting();
    // The lock goes; a row arrives before the retry has run.
    lock.release();
    // The insert could be written straight away now, but that would give it a lower id than the
    // older kept row. It has to wait its turn.
    QVERIFY(db->insert_media("/r/newer.mp4", "{}"));
    QVERIFY(db->retry_now());

    QList<qint64> ids;
    QStringList paths, extends;
    QVERIFY(db->read_media_page(-1, std::numeric_limits<qint64>::max(), -1, ids, paths, extends));
    QCOMPARE(paths, QStringList({"/r/newer.mp4", "/r/older.mp4"}));
    // The higher id of the newer row is what the newest-first order rests on, in the table itself
    // and not just in the list.
    QVERIFY(ids[0] > ids[1]);
    // The newest document wins; what only the kept change set stays set.
    QCOMPARE(stored_settings().value("screenshot_format").toString(), QString("PNG"));
    // Memory held 720P when PNG was saved. 480P in the row shows that the save carried only the
    // setting the user had changed, not the whole document.
    QCOMPARE(stored_settings().value("video_quality").toString(), QString("480P"));
    QCOMPARE(config->screenshot_format, QString("PNG"));
    QCOMPARE(stored_settings().value("video_format").toString(), QString("MKV"));
    QVERIFY(!QFile::exists(path + ".pending"));
}

// An empty key text is kept for start/stop, while for the screenshot and webcam keys it gives the
// default. A number in place of text gives the default too, as the draw key shows.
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
    // A missing key is not the same as an empty one: here F7 comes back, where the empty text
    // above stayed empty.
    QCOMPARE(config->hotkey_start_or_stop_record, QString("F7"));
    QCOMPARE(config->hotkey_pause, QString("F8"));
}

// A level needs both sides to be large enough: 3840x1080 has the width for 4K but is held to 1080P
// by its height, and 800x600 has more height than 852x480 but falls to 360P by its width. 600x400
// reaches none of the levels and gets the default 1080P.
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
    // The read on an empty database creates the row, which write_timer_task then updates.
    config->read_db_settting();
    config->is_auto_stop = true;
    config->record_duration = 5400;
    config->record_is_one_time = false;
    config->write_timer_task();
    QCOMPARE(sqlite::instance()->read_timer_task("admin"),
             QString("{\n    \"is_auto_stop\": true,\n    \"record_duration\": 5400,\n    \"record_is_one_time\": false\n}\n"));

    // A document that parses but lacks keys gives 0 and false for them, not the 60 and true of a
    // fresh start.
    sqlite::instance()->update_timer_task("admin", "{\"is_auto_stop\": true}");
    config->read_db_settting();
    QCOMPARE(config->is_auto_stop, true);
    QCOMPARE(config->record_duration, qint64(0));
    QCOMPARE(config->record_is_one_time, false);
}

// set_default_config resets the settings but leaves the run-time and auto-stop fields alone, and
// first_download_video with them. The language is checked as well, to show that the reset did take
// place.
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
