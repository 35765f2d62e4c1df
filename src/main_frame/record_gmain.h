#pragma once
// The application singleton: start-up, page and window switching, language
// switching, the screenshot entry and the scheduled-recording question.
// Main thread only.

#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include "record_frame.h"
#include "recording_journal.h"

class custom_question_dialog;
class QDialog;
class QNetworkReply;
class QProcess;
class QSystemTrayIcon;
class QTranslator;
class QWidget;
class capture_screen;
class record_control_bar;
class record_file_manage;
class record_main_frame;
class notice_line;
class record_webcam_frame;

class record_gmain : public QObject {
    Q_OBJECT
public:
    static record_gmain* instance();
    ~record_gmain() override;

    void change_wgt(record_frame frame);
    void screenshot(QWidget* window);
    void set_record_ctrl_bar(record_control_bar* bar) { m_record_ctrl_bar = bar; }
    void set_record_main_is_visible(bool visible);
    void set_webcam_is_visible(bool visible);
    void set_player_is_visible(bool visible);
    void set_desktop_dotted_visible(bool visible);
    bool desktop_dotted_is_visible();
    void hotkey_open_webcam();
    void reset_record_path();
    record_file_manage* file_frame() const { return m_file_manage; }
    record_frame current_in_frame_type() const;
    void move_desktop_center(QWidget* window);
    void insert_crop_to_playlist(QJsonObject row, bool flag);
    bool is_await_record_task(QWidget* parent);
    void close_record_task_msgbox();
    void change_language(language lang);

    void ga_init();
    void create_config_ini();
    void load_font_family();
    void load_qss_style();
    void output_loginfo();

    void init_default_speaker();
    void download_audio_driver();
    void copy_audio_driver_to_system();
    void crash_callback();
    void set_tray_icon();
    // Stops and files a running recording, as its Stop button does (tray Exit, a session ending).
    void stop_running_recording();
    // The X server is gone: no window can be used; the engine's output is
    // stopped and this run's recording filed (with its cover) before the end.
    // Without a usable engine (its thread or the main one faulted), what is
    // on disk is filed as it is. Any thread, while the main one cannot run.
    void file_recording_without_display(bool engine_usable = true);
    // A second copy of the program handed over: while a recording runs its
    // control bar comes forward and nothing else; otherwise the window in use.
    void on_second_start();
    bool judge_winrt_supported();
    bool jude_directx_components();
    void init_downloader();

    // What start-up leaves for after the window's first paint (the engine, the
    // player library, the environment lines); null runs it at once.
    void start_after_first_picture(QWidget* window);
    // Ends what needs the application object (processes, tray, player, timers);
    // runs when the event loop ends and again, harmlessly, from the destructor.
    void shutdown();

    // The one notice of the recordings a start recovered and of those it could
    // not (paths as the user reads them); empty when both are.
    static QString recovery_notice(const QStringList& filed, const QStringList& lost);
    // The per-user application-data folder.
    static QString app_data_path();
    // The catalogue and the widgets-library code of a language.
    static QString language_catalogue(int lang);
    static QString language_code(int lang);

    record_main_frame* m_main_frame = nullptr;
    record_file_manage* m_file_manage = nullptr;
    record_webcam_frame* m_webcam_frame = nullptr;
    record_control_bar* m_record_ctrl_bar = nullptr;
    record_frame m_current_frame = home_frame;
    // The pending-schedule question while it is open.
    custom_question_dialog* m_task_question = nullptr;
    QSystemTrayIcon* m_tray_icon = nullptr;
    capture_screen* m_capture_screen = nullptr;
    unsigned int m_active_before_capture = 0;  // the X window that was active when the overlay opened
    QTranslator* m_translator = nullptr;
    bool m_crop_is_open = false;
    QProcess* m_mouse_process = nullptr;
    QFile m_driver_file;
    QEventLoop m_download_loop;

signals:
    void sig_check_laaguage(language lang);

public slots:
    void on_download_audio_plugin_finish(QNetworkReply* reply);
    // The deferred start-up step, 2000 ms after start-up.
    void on_deferred_startup();
    void on_tray_exit();
    void on_tray_show_window();

private:
    record_gmain();
    void init();
    void init_log();
    void on_capture_finish(const QPixmap& img, bool pin, QPointer<QWidget> window, bool was_visible);
    void finish_capture();

    // Calls into parts that join later; each logs what it would do until then.
    void start_capture_engine();
    void send_usage_event(const QString& name);
    void stop_global_mouse_listening();
    void stop_output_device_watch();
    int run_task_question(QWidget* parent);

    void finish_start_up();
    // Settings read once a lock went: language, hotkeys and folder follow them.
    void on_settings_read_late(const QJsonObject& before);
    void on_record_folder_stand_in(const QString& wanted, const QString& used);
    void show_notice(const QString& text);
    void recover_unfinished_recordings();
    // Once, after the first picture: what was found damaged or unreadable among
    // the stores at start, what was kept of it and where the file went.
    void tell_about_stores();
    static QString damaged_library_text(const QString& copy, int entries, bool settings_kept);

    bool m_shut_down = false;
    bool m_rest_started = false;
    // What earlier runs left unfinished, noted before anything records.
    QList<recording_journal::entry> m_unfinished;
    // The program's notices, one after another and never over a recording.
    notice_line* m_notices = nullptr;
    // An unreadable config.ini found at start, set aside under this name.
    QString m_config_set_aside;
};
