#pragma once
// The library database "record.db": table RECORD holds the settings row
// "admin", table MEDIA one row per produced file. Main thread only.
//
// Another process may hold the file locked (a backup tool, a copy of the
// program): nothing waits on it for long. A library change that finds it
// locked is kept, in order, and written once the lock is gone (retried every
// second); what still waits when the program ends is kept beside the file and
// written at the next start, so no recording or picture goes unfiled.
//
// A damaged file is never written to: at open it is checked (quick_check; a
// file over 4 MiB on a thread beside the start-up), and where the check or a
// statement later fails as damaged, what SQLite can still read of it (the
// settings row, the library rows, range by range) is copied into a new file
// that takes its place; the damaged one is kept beside it as
// "record.db.corrupt-<time>".
// The settings document is also kept beside the file at every save
// ("record.db.settings"), for the runs that cannot read the file.

#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>

class QSqlError;
class QTimer;

class sqlite {
public:
    static sqlite* instance();

    // Empty path: "record.db" in the working directory.
    bool connect_db(QString path);
    // What the last connect_db found damaged beside or in the file and did about it.
    struct open_report {
        QString damaged_copy;  // the damaged database, kept under this name; empty: the file was sound
        int media_kept = 0;    // library rows read back from it
        bool settings_kept = false;
        QString pending_copy;  // an unreadable kept-changes file, set aside under this name
    };
    const open_report& last_open_report() const { return m_report; }
    // Called when a file found damaged while running (SQLITE_CORRUPT or
    // SQLITE_NOTADB from a statement) was replaced as at open.
    void set_damage_notice(std::function<void(const open_report&)> notice) { m_damage_notice = std::move(notice); }
    bool create_default_table();
    bool create_media_table();

    bool insert_record(const QString& user_id, const QString& setting, const QString& reserved,
                       const QString& timer_task, const QString& version);
    bool is_exist_record(const QString& user_id);
    // What a read of one column of the settings row found.
    enum class read_state { found, absent, failed };
    QString read_setting(const QString& user_id);
    // Tells an empty or missing row from one that could not be read (locked, broken file).
    read_state read_setting(const QString& user_id, QString* text);
    read_state read_timer_task(const QString& user_id, QString* text);
    // The database file in use.
    QString database_path() const { return m_db.databaseName(); }
    // Why the last open or statement failed, for the log.
    QString last_error() const { return m_last_error; }
    // The last open or statement failed because another process holds the file.
    bool last_was_locked() const { return m_last_locked; }
    QString read_timer_task(const QString& user_id);
    QString read_version(const QString& user_id);
    bool update_setting(const QString& user_id, const QString& text);
    bool update_timer_task(const QString& user_id, const QString& text);
    bool update_version(const QString& user_id, const QString& version);
    // The settings document last saved, kept beside the database for a run that
    // cannot read it (written whole or not at all). False when there is none.
    void keep_settings_copy(const QString& text);
    bool read_settings_copy(QString* text) const;

    // True once written, or kept to be written when a lock goes (see above).
    bool insert_media(const QString& path, const QString& extend);
    bool update_media(const QString& path, const QString& extend);
    bool update_media_path(const QString& old_path, const QString& new_path);
    bool remove_media_path(const QString& path);
    // Newest row first in both lists. Here and in the counts and pages below,
    // the library changes kept for a lock are shown as if written.
    bool output_media_table(QStringList& paths, QStringList& extends);
    // Whether a row of that path is in the table.
    bool has_media(const QString& path);
    // Library changes waiting for a lock to go.
    int pending_count() const { return m_pending.size(); }

    // A step that could not be done while the file was locked, retried with
    // the kept library changes until it answers true.
    void retry_when_free(const std::string& name, std::function<bool()> attempt);
    // Runs the waiting changes and steps now; true when nothing waits any more.
    bool retry_now();
    // At exit: waits up to wait_ms on a lock for what still waits, then keeps
    // what could not be written beside the database for the next start.
    void flush_before_exit(int wait_ms);
    // Settings changes that could not be saved before exit, kept beside the
    // database; the next start takes them and applies them to the stored row.
    void keep_settings_changes(const QJsonObject& changes);
    QJsonObject take_kept_settings_changes();
    QJsonObject kept_settings_changes() const { return m_kept_settings; }
    // Rows per kind ("type" 0, 1, 2 of EXTEND; a row without a numeric type is 0) and in all.
    bool count_media_kinds(int counts[3], int* total);
    // Up to limit rows of one kind (-1: every kind) older than before_id, newest first;
    // ids runs beside paths and extends. Pages are read without reading the table.
    bool read_media_page(int kind, qint64 before_id, int limit, QList<qint64>& ids, QStringList& paths,
                         QStringList& extends);

    // Only "RECORD" and "MEDIA" may be dropped.
    bool delete_table(const QString& name);
    bool delete_database(const QString& path);

    // Whether an error means the file is locked by another connection.
    static bool is_locked_error(const QSqlError& error);

private:
    sqlite() = default;
    struct media_change {
        QString op;  // "insert", "update", "rename", "remove"
        QString a;
        QString b;
    };
    QString read_record_column(const QString& user_id, const char* column);
    read_state read_record_column(const QString& user_id, const char* column, QString* text);
    bool update_record_column(const QString& user_id, const char* column, const QString& text);
    // Runs one library change; false with m_last_locked set when the file is locked.
    bool run_media_change(const media_change& change);
    bool media_change_or_keep(const media_change& change);
    bool flush_pending();
    void run_retries();
    void set_busy_wait(int ms);
    void note_error(const QSqlError& error);
    QString kept_path() const;
    void load_kept();
    void save_kept();
    void arm_retry();
    void index_media_kinds();
    // The file failed its check: its readable rows go into a new file at `path`.
    void salvage(const QString& path);
    // PRAGMA quick_check on db; false with what is wrong when the file is damaged (not when locked).
    bool check_pages(QSqlDatabase db, QString* problem);
    void check_in_background(const QString& path);
    // A statement met damage: the file is salvaged and reopened; true when the new one is in use.
    bool recover_from_damage();
    // The library as the database holds it with the kept changes on top; rows
    // of kept inserts carry ids above every row of the table.
    struct media_row {
        qint64 id;
        QString path;
        QString extend;
    };
    void overlay_kept(QList<media_row>& rows) const;

    QSqlDatabase m_db;
    QString m_last_error;
    bool m_last_locked = false;
    bool m_lock_seen = false;
    QList<media_change> m_pending;
    std::map<std::string, std::function<bool()>> m_retries;
    QJsonObject m_kept_settings;
    QTimer* m_retry_timer = nullptr;
    QString m_kinds_indexed;  // the file whose MEDIA table has its kind index
    open_report m_report;
    bool m_damage_seen = false;
    std::function<void(const open_report&)> m_damage_notice;
};
