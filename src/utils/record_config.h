#pragma once
// The one settings object of the process. Its fields are read and written
// directly on the main thread; whoever changes a saved field saves the whole
// document with write_db_setting (or write_timer_task for the auto-stop fields).

#include <QJsonObject>
#include <QString>

class record_config {
public:
    static record_config* instance();

    void read_db_settting();
    // False when the text is not a settings document; the fresh-start values are used then.
    bool analysis_setting(const QString& text);
    // The fresh-start values, saved.
    void set_default_config();
    // The fresh-start values, in memory only.
    void apply_default_values();
    void write_db_setting();
    void write_timer_task();

    // The settings document as it is saved.
    QJsonObject setting_document() const;
    // The quality level that replaces a legacy quality word on a screen of w x h device pixels.
    static QString legacy_quality_level(int width, int height);

    // Set when the stored settings could not be read: until the user changes
    // something, nothing is written over them.
    bool m_keep_stored_row = false;
    bool m_user_acted = false;

    QString record_path;
    QString video_format = QStringLiteral("mp4");
    QString video_quality;
    QString video_fps = QStringLiteral("24");
    QString audio_format;
    QString audio_bitrate;
    QString audi_sample_rate;
    QString screenshot_format;
    int language = 0;
    bool screenshot_is_hide = true;
    bool record_end_open_view = true;
    bool record_is_beep = false;
    bool record_is_taskbar = false;
    bool record_is_desk_icon = false;
    QString hotkey_start_or_stop_record;
    QString hotkey_pause;
    QString hotkey_screenshot;
    QString hotkey_webcam;
    QString hotkey_draw;
    QString hotkey_spotlight;
    QString is_new_user;
    bool mouse_is_show = true;
    bool mouse_is_show_area = false;
    QString mouse_area_color = QStringLiteral("#FBC02D");
    int mouse_area_size = 36;
    bool mouse_click_animation = false;
    QString mouse_click_left_animation_color = QStringLiteral("#F64848");
    QString mouse_click_right_animation_color = QStringLiteral("#008CFF");
    bool capture_keyword = false;
    bool os_open_is_runnig = false;
    int click_close_state = 0;
    bool is_close_tip = true;
    bool is_auto_stop = false;
    qint64 record_duration = 0;
    bool record_is_one_time = true;
    bool record_is_running = false;
    int record_cutdown_time = 3;
    bool record_is_cutdown = false;
    bool is_open_agc = false;
    bool is_open_ans = false;
    bool is_hwrdware = false;
    // Runtime only: the running recording was started by the schedule (set by its
    // runner, cleared when that recording ends); the control bar then leaves the
    // auto stop alone.
    bool record_by_task = false;
    bool first_download_video = true;
    bool capture_tool_messagebox = true;

private:
    record_config();
};
