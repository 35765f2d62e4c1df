#pragma once
// The one settings object of the process. Its fields are read and written
// directly on the main thread; whoever changes a saved field saves the whole
// document with write_db_setting (or write_timer_task for the auto-stop fields).

#include <QJsonObject>
#include <QString>

#include <functional>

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
    // The record folder the user chose; record_path differs while a stand-in
    // is in use for a folder that cannot be written (cfile::create_record_folder).
    QString chosen_record_path() const;
    // Makes `stand_in` the folder in effect; empty goes back to the chosen one.
    void use_record_path_stand_in(const QString& stand_in);
    // The folder the user picked: in effect and saved as picked, even when it
    // is the one standing in (a stand-in ends with it). Not saved here.
    void choose_record_path(const QString& folder);
    // The quality level that replaces a legacy quality word on a screen of w x h device pixels.
    static QString legacy_quality_level(int width, int height);

    // How the stored settings row was found: read; not read yet (locked: it is
    // read again once the database is free, and the user's changes go onto
    // it); or not a settings document (kept with a copy until the user
    // changes something).
    enum class row_state { read, unread, not_document };
    row_state m_row_state = row_state::read;
    bool m_user_acted = false;
    // Called once settings read late (after a lock) are in the fields, with
    // the settings document the fields made before.
    std::function<void(const QJsonObject& before)> m_on_reloaded;
    // The stored settings are not read yet and no copy of them was found: this
    // run uses the fresh-start values until the database can be read.
    bool fresh_start_values_for_now() const { return m_row_state == row_state::unread && !m_from_copy; }
    // At exit: changes still waiting for a locked database are kept for the next start.
    void keep_unsaved_changes();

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
    void apply_timer_task(int state, const QString& text);
    QJsonObject timer_document() const;
    void wait_for_database();
    bool settle_with_database();
    bool load_stored_row();
    void apply_kept_changes();
    // False when the database is locked: the save then waits for it.
    bool save_setting_document();
    bool save_timer_document();

    bool m_loaded_once = false;
    // The fields came from the settings copy beside the database (it was locked).
    bool m_from_copy = false;
    // While a stand-in is in effect: the chosen folder and the stand-in.
    QString m_chosen_record_path;
    QString m_stand_in_path;
    // The settings as last read or saved, to tell what the user changed since.
    QJsonObject m_baseline;
    bool m_setting_waiting = false;
    bool m_timer_unread = false;
    bool m_timer_waiting = false;
};
