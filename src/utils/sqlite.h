#pragma once
// The library database "record.db": table RECORD holds the settings row
// "admin", table MEDIA one row per produced file. Main thread only.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class sqlite {
public:
    static sqlite* instance();

    // Empty path: "record.db" in the working directory.
    bool connect_db(QString path);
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
    QString read_timer_task(const QString& user_id);
    QString read_version(const QString& user_id);
    bool update_setting(const QString& user_id, const QString& text);
    bool update_timer_task(const QString& user_id, const QString& text);
    bool update_version(const QString& user_id, const QString& version);

    bool insert_media(const QString& path, const QString& extend);
    bool update_media(const QString& path, const QString& extend);
    bool update_media_path(const QString& old_path, const QString& new_path);
    bool remove_media_path(const QString& path);
    // Newest row first in both lists.
    bool output_media_table(QStringList& paths, QStringList& extends);
    // Rows per kind ("type" 0, 1, 2 of EXTEND; a row without a numeric type is 0) and in all.
    bool count_media_kinds(int counts[3], int* total);
    // Up to limit rows of one kind (-1: every kind) older than before_id, newest first;
    // ids runs beside paths and extends. Pages are read without reading the table.
    bool read_media_page(int kind, qint64 before_id, int limit, QList<qint64>& ids, QStringList& paths,
                         QStringList& extends);

    // Only "RECORD" and "MEDIA" may be dropped.
    bool delete_table(const QString& name);
    bool delete_database(const QString& path);

private:
    sqlite() = default;
    QString read_record_column(const QString& user_id, const char* column);
    read_state read_record_column(const QString& user_id, const char* column, QString* text);
    bool update_record_column(const QString& user_id, const char* column, const QString& text);
    void index_media_kinds();

    QSqlDatabase m_db;
    QString m_last_error;
    QString m_kinds_indexed;  // the file whose MEDIA table has its kind index
};
