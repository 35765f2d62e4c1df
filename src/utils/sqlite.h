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
    QString read_setting(const QString& user_id);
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

    // Only "RECORD" and "MEDIA" may be dropped.
    bool delete_table(const QString& name);
    bool delete_database(const QString& path);

private:
    sqlite() = default;
    QString read_record_column(const QString& user_id, const char* column);
    bool update_record_column(const QString& user_id, const char* column, const QString& text);

    QSqlDatabase m_db;
};
