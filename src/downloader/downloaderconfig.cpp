/*
 * Reads and writes the download settings through the config table of DownloaderDatabase, where
 * every value is stored as text. The public getters and setters are thin wrappers: text() and
 * setText() reach the database, and flag(), number(), quality() and language() convert that text
 * and decide what an absent or unusable value means. No value is cached here, so a change is seen
 * by the next getter call.
 */
#include "downloaderconfig.h"

#include "downloaderdatabase.h"

// The extern declaration in the header gives this const external linkage; without it the name
// would be private to this source and other users would not link.
const QString SUBTITLES_FILE_SUFFIX = QStringLiteral("vtt");

namespace {
DownloaderConfig* _config = nullptr;
// The qualities answered when a stored quality reads as 0, shared by the ordinary and the smart
// mode settings.
const int kBestVideo = 8640;
const int kBestAudio = 512;
}  // namespace

DownloaderConfig* DownloaderConfig::Instance() {
    if (!_config)
        _config = new DownloaderConfig();
    return _config;
}

// The first DownloaderDatabase::Instance() call opens the database, so settings can be read as
// soon as this object exists. The pointer is borrowed and the destructor leaves it alone.
DownloaderConfig::DownloaderConfig() : m_db(DownloaderDatabase::Instance()) {}
DownloaderConfig::~DownloaderConfig() = default;

// A missing row comes back as a null string, which isEmpty() does not tell apart from a stored
// empty text.
QString DownloaderConfig::text(const char* key) { return m_db->configValue(QLatin1String(key)); }
void DownloaderConfig::setText(const char* key, const QString& value) { m_db->upsertConfig(QLatin1String(key), value); }
// Only the exact text "1" counts as on, so an unset flag is off.
bool DownloaderConfig::flag(const char* key) { return text(key) == QLatin1String("1"); }
void DownloaderConfig::setFlag(const char* key, bool on) { setText(key, on ? "1" : "0"); }
// Text that is not wholly a decimal number gives 0, as does a missing row: "12a" reads as 0, not
// 12.
int DownloaderConfig::number(const char* key) { return text(key).toInt(nullptr, 10); }

// A stored 0 cannot be told from an unset value: saving video quality 0 reads back as 8640. Other
// numbers, negative ones included, pass through unchecked.
int DownloaderConfig::quality(const char* key, int fallback) {
    const int n = number(key);
    return n == 0 ? fallback : n;
}

QString DownloaderConfig::language(const char* key) {
    const QString lang = text(key);
    return lang.isEmpty() ? QStringLiteral("en") : lang;
}

QString DownloaderConfig::getSettingStoragePath() { return text("settings_storage_path"); }
void DownloaderConfig::setSettingStoragePath(const QString& path) { setText("settings_storage_path", path); }
int DownloaderConfig::getSettingVideoDownloadQuality() { return quality("settings_video_download_quality", kBestVideo); }
void DownloaderConfig::setSettingVideoDownloadQuality(int q) {
    setText("settings_video_download_quality", QString::number(q));
}
int DownloaderConfig::getSettingAudioDownloadQuality() { return quality("settings_audio_download_quality", kBestAudio); }
void DownloaderConfig::setSettingAudioDownloadQuality(int q) {
    setText("settings_audio_download_quality", QString::number(q));
}
QString DownloaderConfig::getSettingMediaFormat() { return text("settings_media_format"); }
void DownloaderConfig::setSettingMediaFormat(const QString& f) { setText("settings_media_format", f); }
QString DownloaderConfig::getSettingSubtitleLanguage() { return language("settings_subtitle_language"); }
void DownloaderConfig::setSettingSubtitleLanguage(QString l) { setText("settings_subtitle_language", l); }

// Whatever text is stored, the answer is "vtt".
QString DownloaderConfig::getSettingSubtitleFormat() {
    const QString f = text("settings_subtitle_format");
    return f == SUBTITLES_FILE_SUFFIX ? f : SUBTITLES_FILE_SUFFIX;
}
void DownloaderConfig::setSettingSubtitleFormat(QString f) { setText("settings_subtitle_format", f); }
bool DownloaderConfig::isSettingDownloadSubtitle() { return flag("is_settings_download_subtitle"); }
void DownloaderConfig::setSettingDownloadSubtitle(bool on) { setFlag("is_settings_download_subtitle", on); }
// Does not go through language(), so an unset value comes back empty instead of as "en".
QString DownloaderConfig::getSettingLanguage() { return text("settings_language"); }
void DownloaderConfig::setSettingLanguage(QString l) { setText("settings_language", l); }
// Gives 0 when nothing is stored, so callers have to handle 0 themselves.
int DownloaderConfig::getSettingMaxDownloadTasks() { return number("settings_max_download_tasks"); }

void DownloaderConfig::setSettingMaxDownloadTasks(int n) {
    setText("settings_max_download_tasks", QString::number(n));
    // Emitted after the write, so a directly connected slot that calls
    // getSettingMaxDownloadTasks() already gets the new number.
    emit sSettingMaxDownloadTasksChange(n);
}

bool DownloaderConfig::isDontShowDeleleMessageBox() { return flag("dont_show_delete_messagebox"); }
void DownloaderConfig::setDontShowDeleleMessageBox(bool on) { setFlag("dont_show_delete_messagebox", on); }
bool DownloaderConfig::isSmartModeEnabled() { return flag("smart_mode"); }
void DownloaderConfig::enableSmartMode(bool on) { setFlag("smart_mode", on); }
// Smart mode has its own keys, so changing a quality here leaves the ordinary setting as it was.
int DownloaderConfig::getSmartModeVideoQuality() { return quality("smart_mode_video_quality", kBestVideo); }
void DownloaderConfig::setSmartModeVideoQuality(int q) { setText("smart_mode_video_quality", QString::number(q)); }
int DownloaderConfig::getSmartModeAudioQuality() { return quality("smart_mode_audio_quality", kBestAudio); }
void DownloaderConfig::setSmarModeAudioQuality(int q) { setText("smart_mode_audio_quality", QString::number(q)); }
QString DownloaderConfig::getSmartModeMediaFormat() { return text("smart_mode_media_format"); }
void DownloaderConfig::setSmartModeMediaFormat(QString f) { setText("smart_mode_media_format", f); }
QString DownloaderConfig::getSmartModeSubtitleLanguage() { return language("smart_mode_subtitle_language"); }
void DownloaderConfig::setSmartModeSubtitleLanguage(QString l) { setText("smart_mode_subtitle_language", l); }
bool DownloaderConfig::isSmartModeDownloadSubtitle() { return flag("is_smart_mode_download_subtitle"); }
void DownloaderConfig::setSmartModeDownloadSubtitle(bool on) { setFlag("is_smart_mode_download_subtitle", on); }
