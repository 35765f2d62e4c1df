/*
 * Declares a single shared object around the SQLite connection, with one mutex for its writes and
 * a timer that prunes the history, and a thin layer of typed settings on top. Views read the
 * history once and then follow it through the three signals. Both classes are reached through
 * instance(), and the first use of Config also opens the database.
 */
#pragma once
// The general store ".marlo.db": named text settings (config) and the history
// of converted files (convert_history). Lives on the GUI thread.

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>

class QSqlQuery;

class Database : public QObject {
    Q_OBJECT
public:
    enum ConvertType { Convert = 0, Trim = 1, Merge = 2, ToGif = 3, ImageConverter = 4, Compressor = 5 };
    Q_ENUM(ConvertType)

    struct ConvertHistoryItem {
        // Assigned by the database; addConvertHistoryItem ignores the value passed in and reports
        // the new one in its signal.
        int id = 0;
        QString date;
        QString srcPath;
        QString destPath;
        ConvertType convertType = Convert;
        QString resolution;
        qint64 duration = 0;
        // A QPixmap needs a running GUI application and belongs to the GUI thread, which ties the
        // item to it too.
        QPixmap thumbnail;
    };

    static Database* instance();

    // Locks m_mutex itself, unlike the overload that takes a query, whose caller does the locking.
    bool exec(const QString& sql);
    bool prepare(QSqlQuery& query, const QString& sql);
    bool exec(QSqlQuery& query);
    void upsertConfig(const QString& key, const QString& value);
    QString configValue(const QString& key);
    bool hasConfig(const QString& key);
    int getDbVersion();
    // Neither call takes m_mutex. Whatever runs on the connection between transaction and commit
    // becomes part of the transaction.
    bool transaction();
    bool commit();

    // Newest first.
    QList<ConvertHistoryItem> getConvertHistoryItems(ConvertType type);
    // Emits sConvertHistoryItemAdded only when the row was written.
    void addConvertHistoryItem(const ConvertHistoryItem& item);
    // Emits sConvertHistoryItemDeleted whether or not a row went.
    void deleteConvertHistoryItem(int id);
    void updateConvertHistoryItemDestPath(int id, const QString& path);
    void clearConvertHistoryItems(ConvertType type);
    // Items with only their id and destination path.
    QList<ConvertHistoryItem> getAllConvertHistoryItemPaths();

    static const QString CREATE_CONFIG;
    static const QString CREATE_CONVERT_HISTORY;

signals:
    void sConvertHistoryItemAdded(Database::ConvertHistoryItem item);
    void sConvertHistoryItemDeleted(int fileId);
    void sConvertHistoryItemCleared(Database::ConvertType convertType);

private slots:
    // Drops history rows whose files are gone.
    void onCleanDeletedFilesTimeout();

private:
    Database();
    void init(const QString& path);
    bool execUnlocked(const QString& sql);

    QSqlDatabase m_db;
    // Not recursive: a method that holds it must not call another that locks it.
    QMutex m_mutex;
    QTimer m_timer;
};

// Has to follow the complete class, since the nested item type must be fully defined here.
Q_DECLARE_METATYPE(Database::ConvertHistoryItem)

// The settings facade over the general store's config table.
class Config : public QObject {
    Q_OBJECT
public:
    static Config* instance();

    QString getGaClientID();
    void setGaClientID(const QString& v);
    QString getFirstInstallTime();
    void setFirstInstallTime(const QString& v);
    QString getLanguage();
    void setLanguage(const QString& v);
    QString getLastAddFileDir();
    void setLastAddFileDir(const QString& v);
    bool isDontShowDeleleMessageBox();
    void setDontShowDeleleMessageBox(bool on);
    QString getImageConvertLastSelectedImageSuffix();
    void setImageConvertLastSelectedImageSuffix(const QString& v);
    QString getSettingStoragePath();
    void setSettingStoragePath(const QString& v);
    QString getSettingLanguage();
    void setSettingLanguage(const QString& v);
    bool isHardwareAccelerationEnabled();
    void enableHardwareAcceleration(bool on);
    bool isUltrafastConversionEnabled();
    void enableUltrafastConversion(bool on);

private:
    Config();
    bool flag(const char* key);
    void setFlag(const char* key, bool on);

    // Not owned; it points to the shared Database object.
    Database* m_db;
};
