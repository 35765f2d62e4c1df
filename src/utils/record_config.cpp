/*
 * Moves the user's settings between the database and plain fields, as one JSON document plus a
 * small one for auto-stop. Reading fills the fields through analysis_setting; saving builds the
 * document from them again. m_baseline holds the document as last read or saved, so a difference
 * from it is a change. Under a lock the run starts from a copy or from defaults, and
 * settle_with_database later merges the changes onto the stored row. read_db_settting has to come
 * first: before it the row counts as read, and a save would write the initial field values.
 */
#include "record_config.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <glog/logging.h>

#include "cfile.h"
#include "cjson.h"
#include "cwgt_utils.h"
#include "sqlite.h"

namespace {

// Both documents are read and written under this one name, so another name would no longer find
// the rows already saved.
const char* const kUser = "admin";

// A value of the wrong type counts as absent, so it takes the field's fallback.
QString text_or(const QJsonObject& object, const char* key, const QString& fallback) {
    // A missing key gives an undefined value, so the one isString test covers it too. An empty
    // string passes and is returned as it is.
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

// Texts the program cannot run without: empty counts as absent too.
QString filled_text_or(const QJsonObject& object, const char* key, const QString& fallback) {
    const QString text = text_or(object, key, QString());
    return text.isEmpty() ? fallback : text;
}

bool flag_or(const QJsonObject& object, const char* key, bool fallback) {
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

int number_or(const QJsonObject& object, const char* key, int fallback) {
    // toInt gives the fallback for a number that is not whole or does not fit an int: 3.5 with
    // fallback 3 gives 3.
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? value.toInt(fallback) : fallback;
}

// A value outside what the settings dialog offers is not used (nor saved again).
template <typename T, typename Pred>
T in_range_or(T value, T fallback, Pred ok) {
    // The fallback is not tested itself, so callers must pass one that satisfies ok.
    return ok(value) ? value : fallback;
}

bool known_language(int language) {
    // The accepted numbers have gaps: 1, 7, 8 and 10 are refused, and analysis_setting then uses
    // 0.
    for (int known : {0, 2, 3, 4, 5, 6, 9, 11})
        if (language == known)
            return true;
    return false;
}

bool known_frame_rate(const QString& fps) {
    // The match is exact, unit included: a stored "24" is refused and becomes "24fps" in
    // analysis_setting.
    for (const char* known : {"15fps", "20fps", "24fps", "25fps", "30fps", "60fps"})
        if (fps == QLatin1String(known))
            return true;
    return false;
}

// Keeps the unreadable settings text beside the database, so nothing the user set is lost.
void keep_unreadable_copy(const QString& text, const char* what) {
    const QString db_path = sqlite::instance()->database_path();
    if (db_path.isEmpty() || text.isEmpty())
        return;
    // The three-argument form of arg fills the places in one pass, so a "%2" inside the database
    // path is left alone. Chained calls would replace it.
    const QString copy = QStringLiteral("%1.unreadable-%2-%3.txt")
                             .arg(db_path, QLatin1String(what),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    QFile file(copy);
    // NewOnly makes open fail when the file exists, so a second copy within the same second cannot
    // overwrite the first. Comparing the byte count catches a write that stopped part way.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(text.toUtf8()) == text.toUtf8().size())
        LOG(INFO) << "a copy of the unreadable " << what << " is kept in " << copy.toStdString();
    else
        LOG(INFO) << "the unreadable " << what << " could not be copied to " << copy.toStdString();
}

// Notes the user's first key or button press: before it, whatever start-up
// saves is not a change the user made.
class first_input_watch : public QObject {
public:
    // Writes through the pointer later, from the event loop, so the flag must outlive this object;
    // the one passed is a field of the static record_config. The object has no parent and deletes
    // itself after the first input.
    explicit first_input_watch(bool* acted) : m_acted(acted) {
        s_running = true;
        qApp->installEventFilter(this);
    }
    ~first_input_watch() override { s_running = false; }
    bool eventFilter(QObject* obj, QEvent* event) override {
        const QEvent::Type t = event->type();
        // Spontaneous events come from the window system. Events the program sends to itself do
        // not count as the user acting.
        if (event->spontaneous() &&
            (t == QEvent::MouseButtonPress || t == QEvent::KeyPress || t == QEvent::Wheel)) {
            *m_acted = true;
            // The filter is removed at once so no further event arrives, but deletion has to wait
            // for the event loop because this method is still running on the object.
            qApp->removeEventFilter(this);
            deleteLater();
        }
        // The base class returns false, so the input still reaches its target; the watch only
        // observes.
        return QObject::eventFilter(obj, event);
    }
    // Keeps a repeated read_db_settting from installing a second watch while one is waiting.
    static bool s_running;

private:
    bool* m_acted;
};
bool first_input_watch::s_running = false;

// Valid JSON is not enough: "[]" parses but is an array, so it is refused. An empty text is a
// parse error and is refused as well.
bool parses_as_object(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    return error.error == QJsonParseError::NoError && doc.isObject();
}

// The keys of `now` whose values differ from `before`; "hotkeys" holds only the changed hotkeys.
QJsonObject changes_between(const QJsonObject& now, const QJsonObject& before) {
    // Only keys of `now` are visited, so a key found in `before` alone is not reported. With an
    // empty `before` the whole document comes out. If only the pause key went from F8 to F10, the
    // result is {"hotkeys": {"hotkey_pause": "F10"}}.
    QJsonObject out;
    for (auto it = now.begin(); it != now.end(); ++it) {
        if (it.key() == QLatin1String("hotkeys")) {
            const QJsonObject keys = it.value().toObject();
            const QJsonObject old_keys = before.value(it.key()).toObject();
            QJsonObject changed;
            for (auto k = keys.begin(); k != keys.end(); ++k)
                if (old_keys.value(k.key()) != k.value())
                    changed.insert(k.key(), k.value());
            if (!changed.isEmpty())
                out.insert(it.key(), changed);
        } else if (before.value(it.key()) != it.value()) {
            out.insert(it.key(), it.value());
        }
    }
    return out;
}

// The counterpart of changes_between. Hotkeys are merged key by key, because the changes may hold
// just one of them and replacing the whole object would drop the others. `stored` is a copy, so
// the caller's object stays as it was.
QJsonObject with_changes(QJsonObject stored, const QJsonObject& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.key() == QLatin1String("hotkeys")) {
            QJsonObject keys = stored.value(it.key()).toObject();
            const QJsonObject changed = it.value().toObject();
            for (auto k = changed.begin(); k != changed.end(); ++k)
                keys.insert(k.key(), k.value());
            stored.insert(it.key(), keys);
        } else {
            stored.insert(it.key(), it.value());
        }
    }
    return stored;
}

}  // namespace

record_config::record_config() : record_path(cfile::default_record_path()) {}

record_config* record_config::instance() {
    static record_config config;
    return &config;
}

void record_config::read_db_settting() {
    sqlite* db = sqlite::instance();
    // What waits for the database goes first, so what is read is what was set.
    if (m_loaded_once)
        db->retry_now();
    // Taken before the flag is set: the rest of the method uses it to tell start-up, when the
    // fields hold nothing worth keeping, from a later read.
    const bool first_load = !m_loaded_once;
    m_loaded_once = true;
    QString setting;
    switch (db->read_setting(kUser, &setting)) {
    case sqlite::read_state::found:
        m_row_state = row_state::read;
        m_from_copy = false;
        if (!analysis_setting(setting)) {
            LOG(INFO) << "the stored settings are not a settings document; this run uses the fresh-start values";
            keep_unreadable_copy(setting, "settings");
            m_row_state = row_state::not_document;
            // Nothing replaces it until the user's next key or button press.
            m_user_acted = false;
        } else {
            // A copy beside the file, for a run that finds it locked.
            db->keep_settings_copy(setting);
            // The baseline comes from the fields, not from the stored text, so corrections by
            // analysis_setting do not look like changes: a stored mouse_area_size of 90 is already
            // 36 here. It must be set before apply_kept_changes, which builds on these fields.
            m_baseline = setting_document();
            apply_kept_changes();
        }
        break;
    case sqlite::read_state::absent:
        // Has to be set before set_default_config, since write_db_setting reaches the database
        // only when the state lets it.
        m_row_state = row_state::read;
        m_from_copy = false;
        set_default_config();
        break;
    case sqlite::read_state::failed:
        // Later reads keep what the fields hold: they may carry changes not yet saved.
        if (first_load || m_row_state != row_state::read) {
            // On a repeated read that fails again, the fields and the baseline stay untouched;
            // just the state, the log and the wait are renewed.
            QString copy;
            if (first_load) {
                // The settings last saved, from their copy beside the file; the
                // stored row is read all the same once it can be.
                m_from_copy = db->read_settings_copy(&copy) && parses_as_object(copy);
                if (m_from_copy) {
                    // With what an earlier run under the lock kept: this run records as the user last chose.
                    const QJsonObject kept = db->kept_settings_changes().value(QLatin1String("setting")).toObject();
                    // Merged in memory only. The row itself gets the kept changes in
                    // load_stored_row, once it can be read.
                    analysis_setting(cjson::json_to_string(with_changes(cjson::string_to_json(copy), kept)));
                } else {
                    apply_default_values();
                }
                // Whatever the run started from, copy or defaults, is what the user's changes are
                // measured against.
                m_baseline = setting_document();
            }
            LOG(INFO) << "the stored settings cannot be read (" << db->last_error().toStdString() << "); this run uses "
                      << (m_from_copy ? "the settings last saved, kept beside the database,"
                                      : "the fresh-start values")
                      << (db->last_was_locked() ? " and reads them again once the database is free" : "");
            m_row_state = row_state::unread;
            // A retry is arranged for a lock only. After another failure the state stays unread,
            // and the next save by write_db_setting after user input tries the row again.
            if (db->last_was_locked())
                wait_for_database();
        }
        break;
    }
    if (first_load) {
        // Start-up steps that save (normalised) values must not count as changes.
        m_user_acted = false;
    }
    // No watch is needed once the row is read, since saves then go straight through. qApp is null
    // until the application object exists, and a filter cannot be installed before that.
    if (m_row_state != row_state::read && !m_user_acted && qApp && !first_input_watch::s_running)
        new first_input_watch(&m_user_acted);

    QString timer_task;
    const sqlite::read_state timer_state = db->read_timer_task(kUser, &timer_task);
    if (timer_state == sqlite::read_state::failed) {
        // Later reads leave the auto-stop fields alone, as they may hold a choice not saved yet.
        if (first_load) {
            is_auto_stop = false;
            record_duration = 60;
            record_is_one_time = true;
        }
        // When an earlier read succeeded, a failed repeat does not mark the document unread, so no
        // late read replaces the fields.
        if (first_load || m_timer_unread) {
            m_timer_unread = true;
            if (db->last_was_locked())
                wait_for_database();
        }
        return;
    }
    m_timer_unread = false;
    apply_timer_task(int(timer_state), timer_task);
}

// The state travels as an int because the header does not include the enum of sqlite. Callers cast
// it, and a failed read is not passed here.
void record_config::apply_timer_task(int state, const QString& timer_task) {
    if (state == int(sqlite::read_state::found) && parses_as_object(timer_task)) {
        const QJsonObject object = cjson::string_to_json(timer_task);
        is_auto_stop = flag_or(object, "is_auto_stop", false);
        // Goes through a double to qint64, so a duration beyond the range of an int is kept. A
        // document without a number here gives 0, not the 60 of a fresh start.
        const QJsonValue duration = object.value(QLatin1String("record_duration"));
        record_duration = duration.isDouble() ? static_cast<qint64>(duration.toDouble()) : 0;
        record_is_one_time = flag_or(object, "record_is_one_time", false);
        return;
    }
    is_auto_stop = false;
    record_duration = 60;
    record_is_one_time = true;
    // Only an absent document is written at once. An unreadable one stays in the database until an
    // auto-stop save replaces it.
    if (state == int(sqlite::read_state::absent)) {
        write_timer_task();
    } else {
        LOG(INFO) << "the stored auto-stop settings are not readable; this run uses the fresh-start values";
        keep_unreadable_copy(timer_task, "auto-stop");
    }
}

void record_config::wait_for_database() {
    // Capturing this is sound because the object is a function-local static that lives until the
    // process ends.
    sqlite::instance()->retry_when_free("settings", [this] { return settle_with_database(); });
}

// Finishes the work a lock held up, and returns false at the first step still blocked. The order
// matters: the stored row is loaded before anything is saved, or this run's starting values would
// replace it. Each finished step clears its own flag or state, so the next call resumes where this
// one stopped.
bool record_config::settle_with_database() {
    if (m_row_state == row_state::unread && !load_stored_row())
        return false;
    if (m_setting_waiting && !save_setting_document())
        return false;
    // write_timer_task clears this flag, so a choice the user made meanwhile is not overwritten by
    // the stored one.
    if (m_timer_unread) {
        QString text;
        const sqlite::read_state state = sqlite::instance()->read_timer_task(kUser, &text);
        if (state == sqlite::read_state::failed)
            return false;
        m_timer_unread = false;
        apply_timer_task(int(state), text);
    }
    if (m_timer_waiting && !save_timer_document())
        return false;
    return true;
}

// Brings in a row that could not be read at start-up. False means it still cannot be read, and the
// fields are then unchanged. True means it was dealt with, even if the save that follows has to
// wait for a lock.
bool record_config::load_stored_row() {
    sqlite* db = sqlite::instance();
    QString text;
    const sqlite::read_state state = db->read_setting(kUser, &text);
    if (state == sqlite::read_state::failed)
        return false;
    // Taken before the fields are overwritten, so the m_on_reloaded callback can compare old and
    // new.
    const QJsonObject before = setting_document();
    // What the user changed meanwhile goes onto the stored values, never the fresh-start ones.
    const QJsonObject changes = m_user_acted ? changes_between(setting_document(), m_baseline) : QJsonObject();
    // Settings kept by an earlier run that ended under the lock are older than
    // this run's changes: they go onto the stored row first, this run's on top.
    const QJsonObject kept = db->take_kept_settings_changes();
    const QJsonObject kept_setting = kept.value(QLatin1String("setting")).toObject();
    const QJsonObject kept_timer = kept.value(QLatin1String("timer_task")).toObject();
    // With nothing to merge, a readable row is used as it is and not written back.
    bool save = !changes.isEmpty() || !kept_setting.isEmpty();
    // An auto-stop choice of this run is newer than the kept one.
    const auto apply_kept_timer = [&] {
        // A lambda because two exits need it, both after the row state is settled.
        if (kept_timer.isEmpty() || m_timer_waiting)
            return;
        // Cleared first, otherwise settle_with_database would go on to read the stored auto-stop
        // document over the kept one.
        m_timer_unread = false;
        apply_timer_task(int(sqlite::read_state::found), cjson::json_to_string(kept_timer));
        save_timer_document();
    };
    if (state == sqlite::read_state::found && parses_as_object(text)) {
        // The inner merge runs first, so this run wins: with mouse_area_size 40 stored, 50 kept
        // and 60 set now, the result is 60; without a change now it is 50. Going through
        // analysis_setting applies the range checks to the merged values too.
        analysis_setting(
            cjson::json_to_string(with_changes(with_changes(cjson::string_to_json(text), kept_setting), changes)));
        LOG(INFO) << "the stored settings are read now that the database is free"
                  << (save ? "; the changes made meanwhile are saved onto them" : "");
    } else {
        if (state == sqlite::read_state::found) {
            LOG(INFO) << "the stored settings are not a settings document";
            keep_unreadable_copy(text, "settings");
            // With no change to save, the row stays untouched and the fields keep the values this
            // run started with. write_db_setting replaces the row after the user has acted.
            if (!save) {
                m_row_state = row_state::not_document;
                m_from_copy = false;
                apply_kept_timer();
                if (m_on_reloaded)
                    m_on_reloaded(before);
                return true;
            }
        }
        // No stored row to go onto: what this run started from takes its place.
        analysis_setting(cjson::json_to_string(with_changes(with_changes(m_baseline, kept_setting), changes)));
        // Needed even when there are no changes, or an absent row would not be created.
        save = true;
    }
    m_row_state = row_state::read;
    m_from_copy = false;
    m_baseline = setting_document();
    if (save) {
        // The whole document, onto the stored row (or the new one).
        m_baseline = QJsonObject();
        // With the baseline empty, every field counts as changed until this save succeeds. If it
        // meets a lock and the program ends, keep_unsaved_changes then keeps the whole document.
        save_setting_document();
    }
    apply_kept_timer();
    // Comes last, so the callback sees the final fields, auto-stop included.
    if (m_on_reloaded)
        m_on_reloaded(before);
    return true;
}

void record_config::apply_kept_changes() {
    // Runs only after the stored row has been read into the fields, so the kept changes land on
    // the user's values and not on defaults.
    const QJsonObject kept = sqlite::instance()->take_kept_settings_changes();
    if (kept.isEmpty())
        return;
    const QJsonObject changes = kept.value(QLatin1String("setting")).toObject();
    if (!changes.isEmpty()) {
        LOG(INFO) << "settings changed while the database was locked in an earlier run are saved now";
        analysis_setting(cjson::json_to_string(with_changes(setting_document(), changes)));
        // Makes a blocked save keep the full document, as in load_stored_row.
        m_baseline = QJsonObject();
        save_setting_document();
    }
    const QJsonObject timer = kept.value(QLatin1String("timer_task")).toObject();
    if (!timer.isEmpty()) {
        // Saved before read_db_settting gets to the auto-stop row, so when the save goes through,
        // that read returns this same choice.
        apply_timer_task(int(sqlite::read_state::found), cjson::json_to_string(timer));
        save_timer_document();
    }
}

void record_config::keep_unsaved_changes() {
    QJsonObject kept;
    // Covers two cases: changes made while the row was never read, and a save that met a lock. An
    // unread row without user input gives nothing to keep, since the fields then hold only
    // starting values.
    if ((m_row_state == row_state::unread && m_user_acted) || m_setting_waiting) {
        const QJsonObject changes = changes_between(setting_document(), m_baseline);
        if (!changes.isEmpty())
            kept.insert("setting", changes);
    }
    // Auto-stop has no baseline, so its document is kept whole. The two key names used here are
    // the ones load_stored_row and apply_kept_changes look up.
    if (m_timer_waiting)
        kept.insert("timer_task", timer_document());
    if (kept.isEmpty())
        return;
    LOG(INFO) << "the database is still locked: settings changes are kept for the next start";
    sqlite::instance()->keep_settings_changes(kept);
}

QString record_config::legacy_quality_level(int width, int height) {
    static const struct {
        int w, h;
        const char* level;
    } levels[] = {
        {3840, 2160, "4K"}, {2560, 1440, "2K"}, {1920, 1080, "1080P"},
        {1280, 720, "720P"}, {852, 480, "480P"}, {640, 360, "360P"},
    };
    // Rows run from largest to smallest and the first one that fits in both directions wins, so
    // the order must stay. 3440 x 1440 gives 2K and 1366 x 768 gives 720P; an upright 1080 x 1920
    // gives 480P, as its width is below 1280. A screen smaller than the last row falls through to
    // 1080P.
    for (const auto& row : levels) {
        if (width >= row.w && height >= row.h)
            return QString::fromLatin1(row.level);
    }
    return QStringLiteral("1080P");
}

// Overwrites the fields from the text, one key at a time, so a single bad value costs only its own
// setting. The auto-stop fields are not part of this document.
bool record_config::analysis_setting(const QString& text) {
    if (!parses_as_object(text)) {
        apply_default_values();
        return false;
    }
    const QJsonObject object = cjson::string_to_json(text);

    // Texts the recording needs fall back to the reset value rather than to nothing.
    const QString stored_path = filled_text_or(object, "record_path", cfile::default_record_path());
    // Read again (the settings opened), the folder a stand-in is in use for keeps it.
    if (m_stand_in_path.isEmpty() || stored_path != chosen_record_path())
        choose_record_path(stored_path);
    video_fps = filled_text_or(object, "video_fps", QStringLiteral("24fps"));
    // Unlike its neighbours, a missing or empty format leaves the field at its current value.
    const QString format = text_or(object, "video_format", QString());
    if (!format.isEmpty())
        video_format = format;
    video_quality = filled_text_or(object, "video_quality", QStringLiteral("1080P"));
    // These words name no size, so the main document's next save holds a level from the screen
    // instead, such as 2K for 2560 x 1440.
    if (video_quality == QLatin1String("High") || video_quality == QLatin1String("Standard") ||
        video_quality == QLatin1String("Original")) {
        const QRect screen = cwgt_utils::get_default_screen_rect(true);
        video_quality = legacy_quality_level(screen.width(), screen.height());
    }
    audio_format = filled_text_or(object, "audio_format", QStringLiteral("MP3"));
    audio_bitrate = filled_text_or(object, "audio_bitrate", QStringLiteral("128K"));
    audi_sample_rate = filled_text_or(object, "audi_sample_rate", QStringLiteral("48000"));
    screenshot_format = filled_text_or(object, "screenshot_format", QStringLiteral("PNG"));

    // A document lacking a key can end up different from a fresh start: screenshot_is_hide,
    // record_end_open_view and is_close_tip become false here but true in apply_default_values.
    screenshot_is_hide = flag_or(object, "screenshot_is_hide", false);
    record_end_open_view = flag_or(object, "record_end_open_view", false);
    click_close_state = number_or(object, "click_close_state", 0);
    mouse_is_show = flag_or(object, "mouse_is_show", true);

    mouse_is_show_area = flag_or(object, "mouse_is_show_area", false);
    mouse_area_color = text_or(object, "mouse_area_color", QStringLiteral("#FBC02D"));
    mouse_area_size = number_or(object, "mouse_area_size", mouse_area_size);
    mouse_click_animation = flag_or(object, "mouse_click_animation", false);
    mouse_click_left_animation_color = text_or(object, "mouse_click_left_animation_color", QStringLiteral("#F64848"));
    mouse_click_right_animation_color =
        text_or(object, "mouse_click_right_animation_color", QStringLiteral("#008CFF"));

    is_close_tip = flag_or(object, "is_close_tip", false);

    // If "hotkeys" is missing or not an object, toObject gives an empty one and the six keys below
    // take their fallbacks.
    const QJsonObject hotkeys = object.value(QLatin1String("hotkeys")).toObject();
    // A key the document lacks is the fresh-start key; one the user cleared stays cleared.
    hotkey_start_or_stop_record = text_or(hotkeys, "hotkey_start_or_stop_record", QStringLiteral("F7"));
    hotkey_pause = text_or(hotkeys, "hotkey_pause", QStringLiteral("F8"));
    // From here on an empty key goes back to its default; only the two keys above can stay
    // cleared.
    hotkey_screenshot = filled_text_or(hotkeys, "hotkey_screenshot", QStringLiteral("Ctrl + Q"));
    hotkey_webcam = filled_text_or(hotkeys, "hotkey_webcam", QStringLiteral("F3"));
    hotkey_draw = filled_text_or(hotkeys, "hotkey_draw", QStringLiteral("F4"));
    hotkey_spotlight = filled_text_or(hotkeys, "hotkey_spotlight", QStringLiteral("F9"));

    os_open_is_runnig = flag_or(object, "os_open_is_runnig", false);
    record_is_cutdown = flag_or(object, "record_is_cutdown", true);
    record_cutdown_time = number_or(object, "record_cutdown_time", 3);
    record_is_beep = flag_or(object, "record_is_beep", false);
    record_is_desk_icon = flag_or(object, "record_is_desk_icon", false);
    record_is_taskbar = flag_or(object, "record_is_taskbar", false);
    is_open_agc = flag_or(object, "is_open_agc", false);
    is_open_ans = flag_or(object, "is_open_ans", false);
    is_hwrdware = flag_or(object, "is_hwrdware", false);
    language = number_or(object, "language", 0);
    first_download_video = flag_or(object, "first_download_video", true);
    capture_keyword = flag_or(object, "capture_keyword", false);
    capture_tool_messagebox = flag_or(object, "capture_tool_messagebox", true);

    // A value out of range is replaced by the fallback, not moved to the nearest limit: a
    // mouse_area_size of 75 becomes 36, not 70. Only these five fields are checked; colours and
    // formats stay as stored.
    language = in_range_or(language, 0, known_language);
    video_fps = in_range_or(video_fps, QStringLiteral("24fps"), known_frame_rate);
    mouse_area_size = in_range_or(mouse_area_size, 36, [](int v) { return v >= 36 && v <= 70; });
    record_cutdown_time = in_range_or(record_cutdown_time, 3, [](int v) { return v >= 1 && v <= 10; });
    click_close_state = in_range_or(click_close_state, 0, [](int v) { return v >= 0 && v <= 2; });
    return true;
}

void record_config::set_default_config() {
    apply_default_values();
    // Whether this reaches the database depends on the row state: with an unread row and no user
    // input it only moves the baseline.
    write_db_setting();
}

// Leaves first_download_video and the auto-stop fields as they are, so a reset does not touch
// them.
void record_config::apply_default_values() {
    record_path = cfile::default_record_path();
    m_chosen_record_path.clear();
    m_stand_in_path.clear();
    video_format = QStringLiteral("MP4");
    video_quality = QStringLiteral("1080P");
    video_fps = QStringLiteral("24fps");
    audio_format = QStringLiteral("MP3");
    audio_bitrate = QStringLiteral("128K");
    audi_sample_rate = QStringLiteral("48000");
    screenshot_format = QStringLiteral("PNG");
    language = 0;
    screenshot_is_hide = true;
    record_end_open_view = true;
    record_is_beep = false;
    record_is_taskbar = false;
    record_is_desk_icon = false;
    hotkey_start_or_stop_record = QStringLiteral("F7");
    hotkey_pause = QStringLiteral("F8");
    hotkey_screenshot = QStringLiteral("Ctrl + Q");
    hotkey_webcam = QStringLiteral("F3");
    hotkey_draw = QStringLiteral("F4");
    hotkey_spotlight = QStringLiteral("F9");
    mouse_is_show = true;
    mouse_is_show_area = false;
    mouse_area_color = QStringLiteral("#FBC02D");
    mouse_area_size = 36;
    mouse_click_animation = false;
    mouse_click_left_animation_color = QStringLiteral("#F64848");
    mouse_click_right_animation_color = QStringLiteral("#008CFF");
    capture_keyword = false;
    os_open_is_runnig = false;
    click_close_state = 0;
    is_close_tip = true;
    record_cutdown_time = 3;
    record_is_cutdown = true;
    is_open_agc = false;
    is_open_ans = false;
    is_hwrdware = false;
    capture_tool_messagebox = true;
}

// Example: A is chosen and B stands in. While record_path is B the answer is A; if record_path is
// then set to C, the answer is C.
QString record_config::chosen_record_path() const {
    // A folder picked since the stand-in began replaces the chosen one.
    return !m_stand_in_path.isEmpty() && record_path == m_stand_in_path ? m_chosen_record_path : record_path;
}

void record_config::use_record_path_stand_in(const QString& stand_in) {
    const QString chosen = chosen_record_path();
    if (stand_in.isEmpty() || stand_in == chosen) {
        record_path = chosen;
        m_chosen_record_path.clear();
        m_stand_in_path.clear();
        return;
    }
    m_chosen_record_path = chosen;
    m_stand_in_path = stand_in;
    record_path = stand_in;
}

void record_config::choose_record_path(const QString& folder) {
    record_path = folder;
    m_chosen_record_path.clear();
    m_stand_in_path.clear();
}

// The key names, odd spellings included, must match those in analysis_setting. A key changed on
// one side only would make its setting fall back at the next read.
QJsonObject record_config::setting_document() const {
    QJsonObject hotkeys;
    hotkeys.insert("hotkey_start_or_stop_record", hotkey_start_or_stop_record);
    hotkeys.insert("hotkey_pause", hotkey_pause);
    hotkeys.insert("hotkey_screenshot", hotkey_screenshot);
    hotkeys.insert("hotkey_webcam", hotkey_webcam);
    hotkeys.insert("hotkey_draw", hotkey_draw);
    hotkeys.insert("hotkey_spotlight", hotkey_spotlight);

    QJsonObject object;
    object.insert("record_path", chosen_record_path());
    object.insert("video_format", video_format);
    object.insert("video_quality", video_quality);
    object.insert("video_fps", video_fps);
    object.insert("audio_format", audio_format);
    object.insert("audio_bitrate", audio_bitrate);
    object.insert("audi_sample_rate", audi_sample_rate);
    object.insert("screenshot_format", screenshot_format);
    object.insert("language", language);
    object.insert("screenshot_is_hide", screenshot_is_hide);
    object.insert("record_end_open_view", record_end_open_view);
    object.insert("record_is_beep", record_is_beep);
    object.insert("record_is_taskbar", record_is_taskbar);
    object.insert("record_is_desk_icon", record_is_desk_icon);
    object.insert("hotkeys", hotkeys);
    object.insert("mouse_is_show", mouse_is_show);
    object.insert("mouse_is_show_area", mouse_is_show_area);
    object.insert("mouse_area_color", mouse_area_color);
    object.insert("mouse_area_size", mouse_area_size);
    object.insert("mouse_click_animation", mouse_click_animation);
    object.insert("mouse_click_left_animation_color", mouse_click_left_animation_color);
    object.insert("mouse_click_right_animation_color", mouse_click_right_animation_color);
    object.insert("capture_keyword", capture_keyword);
    object.insert("os_open_is_runnig", os_open_is_runnig);
    object.insert("click_close_state", click_close_state);
    object.insert("is_close_tip", is_close_tip);
    object.insert("record_cutdown_time", record_cutdown_time);
    object.insert("record_is_cutdown", record_is_cutdown);
    object.insert("is_open_agc", is_open_agc);
    object.insert("is_open_ans", is_open_ans);
    object.insert("is_hwrdware", is_hwrdware);
    object.insert("first_download_video", first_download_video);
    object.insert("capture_tool_messagebox", capture_tool_messagebox);
    return object;
}

void record_config::write_db_setting() {
    switch (m_row_state) {
    case row_state::not_document:
        if (!m_user_acted)
            return;
        LOG(INFO) << "a setting was changed: the settings are saved over the unreadable row";
        // The state changes before the save, so later saves go straight to the database.
        m_row_state = row_state::read;
        break;
    case row_state::unread:
        if (!m_user_acted) {
            // Start-up's own saves (normalised values) are not the user's changes.
            m_baseline = setting_document();
            return;
        }
        // The stored row first, so the change lands on it.
        if (load_stored_row())
            return;
        // Reached while the row still cannot be read. Saving now could put a document built on
        // starting values over the user's own, so the change stays in the fields. When
        // load_stored_row succeeds it has already saved the merged result, hence the return above.
        if (!m_setting_waiting)
            LOG(INFO) << "the settings row cannot be read yet; the change is saved onto it once it can";
        m_setting_waiting = true;
        if (sqlite::instance()->last_was_locked())
            wait_for_database();
        return;
    case row_state::read:
        break;
    }
    save_setting_document();
}

bool record_config::save_setting_document() {
    sqlite* db = sqlite::instance();
    const QJsonObject document = setting_document();
    const QString text = cjson::json_to_string(document);
    bool ok = false;
    // A false answer may mean a lock rather than a missing row, so the insert is tried only when
    // the last call was not locked.
    if (db->is_exist_record(kUser)) {
        ok = db->update_setting(kUser, text);
    } else if (!db->last_was_locked()) {
        ok = db->insert_record(kUser, text, QString(""), QString(""), QString(""));
        if (!ok && !db->last_was_locked())
            LOG(INFO) << "settings not saved: the settings row could not be created";
    }
    if (!ok && db->last_was_locked()) {
        if (!m_setting_waiting)
            LOG(INFO) << "the database is locked: the settings are saved once it is free";
        m_setting_waiting = true;
        wait_for_database();
        return false;
    }
    // Also reached after a failure that is not a lock: waiting would not help, so true is
    // returned. The baseline then stays old, and the change still shows as unsaved.
    m_setting_waiting = false;
    if (ok) {
        // Moved only after a successful write, and the copy beside the database gets exactly the
        // text just stored.
        m_baseline = document;
        db->keep_settings_copy(text);
    }
    return true;
}

QJsonObject record_config::timer_document() const {
    QJsonObject object;
    object.insert("is_auto_stop", is_auto_stop);
    object.insert("record_duration", record_duration);
    object.insert("record_is_one_time", record_is_one_time);
    return object;
}

void record_config::write_timer_task() {
    // A choice made before the stored one could be read replaces it.
    m_timer_unread = false;
    save_timer_document();
}

bool record_config::save_timer_document() {
    sqlite* db = sqlite::instance();
    if (db->update_timer_task(kUser, cjson::json_to_string(timer_document()))) {
        m_timer_waiting = false;
        return true;
    }
    // True here means there is nothing to wait for, not that the write succeeded; only a lock
    // leads to a retry.
    if (!db->last_was_locked())
        return true;
    // Besides asking for the retry, this flag makes the choice win over a kept one in
    // load_stored_row and has keep_unsaved_changes store it at exit.
    m_timer_waiting = true;
    wait_for_database();
    return false;
}
