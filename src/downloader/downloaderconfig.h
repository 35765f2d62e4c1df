#pragma once
// The stream-download settings: each one a row of the downloader database's
// config table, read and written on every call with fixed defaults.

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

class DownloaderDatabase;

// The subtitle suffix asked of the engine, and the only format the settings answer.
extern const QString SUBTITLES_FILE_SUFFIX;
// {language name, ISO 639-1 code}.
extern const QVector<QPair<QString, QString>> LanguageCode;

class DownloaderConfig : public QObject {
    Q_OBJECT
public:
    static DownloaderConfig* Instance();
    ~DownloaderConfig() override;

    QString getSettingStoragePath();
    void setSettingStoragePath(const QString& path);
    int getSettingVideoDownloadQuality();
    void setSettingVideoDownloadQuality(int quality);
    int getSettingAudioDownloadQuality();
    void setSettingAudioDownloadQuality(int quality);
    QString getSettingMediaFormat();
    void setSettingMediaFormat(const QString& format);
    QString getSettingSubtitleLanguage();
    void setSettingSubtitleLanguage(QString language);
    QString getSettingSubtitleFormat();
    void setSettingSubtitleFormat(QString format);
    bool isSettingDownloadSubtitle();
    void setSettingDownloadSubtitle(bool on);
    QString getSettingLanguage();
    void setSettingLanguage(QString language);
    int getSettingMaxDownloadTasks();
    // Emits sSettingMaxDownloadTasksChange even when n is already stored.
    void setSettingMaxDownloadTasks(int n);
    bool isDontShowDeleleMessageBox();
    void setDontShowDeleleMessageBox(bool on);
    bool isSmartModeEnabled();
    void enableSmartMode(bool on);
    int getSmartModeVideoQuality();
    void setSmartModeVideoQuality(int quality);
    int getSmartModeAudioQuality();
    void setSmarModeAudioQuality(int quality);
    QString getSmartModeMediaFormat();
    void setSmartModeMediaFormat(QString format);
    QString getSmartModeSubtitleLanguage();
    void setSmartModeSubtitleLanguage(QString language);
    bool isSmartModeDownloadSubtitle();
    void setSmartModeDownloadSubtitle(bool on);

signals:
    void sSettingMaxDownloadTasksChange(int nCount);

private:
    DownloaderConfig();
    QString text(const char* key);
    void setText(const char* key, const QString& value);
    bool flag(const char* key);
    void setFlag(const char* key, bool on);
    int number(const char* key);
    // 0 (unset or not a number) reads as the default.
    int quality(const char* key, int fallback);
    QString language(const char* key);

    DownloaderDatabase* m_db;
};
