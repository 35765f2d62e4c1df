#pragma once
// The main window: home page with the mode tiles and More Tools, the screen,
// window and sound pages above the General area and the Start button, the
// options menu, global hotkeys, close handling and the scheduled-recording
// hooks. One instance, made by record_gmain on its first switch to one of its
// pages. Main thread only.

#include <QPointer>
#include <QStringList>

#include "base_wgt.h"
#include "record_frame.h"
#include "ui_record_main_frame.h"

class QEventLoop;
class QMenu;
class QMenuBar;
class QPushButton;
class record_task_setting;

class record_main_frame : public base_wgt {
    Q_OBJECT
public:
    explicit record_main_frame(QWidget* parent = nullptr);
    ~record_main_frame() override;

    // Shows the page of a record_frame value (0, 1, 2, 4, 5) and the window.
    void change_record_page(record_frame frame);
    // The library opens: a screen page that was showing gives up its sources.
    void unrecord_change_file_mng(record_frame frame);
    // The inner frame: what dimming masks cover and dialogs sit on.
    QWidget* main_frame() const;
    void reset_record_path();
    void set_desktop_dotted_visible(bool visible);
    bool desktop_dotted_is_visible();
    void hotkey_open_webcam();

    // Registers the six global hotkeys; asks about the ones other programs hold.
    void regiest_hotkey();
    // Asks with the quit box or acts on the stored choice; -1 when cancelled.
    int close_wgt();

    // Widths and margins that follow the interface language.
    void apply_language_layout(int lang);
    // Moves the window by a drag offset, its top edge kept above the screen's bottom.
    void move_by_offset(QPoint offset);

    Ui_record_main_frame ui;

    // The title bar's menu button, the about entries, the way home and Start.
    void on_popup_title_menu(QPoint point);
    void on_about(bool check);
    void on_go_home_page();
    void on_click_start_record();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Construction, in its order.
    void init_home_buttons();
    void init_mac_menubar();
    void init_global_ui();
    void init_active_ui();
    void judge_is_record_task();
    void connect_signals();
    void retranslate_buttons();

    // The home page's receiver of the global hotkeys.
    void on_home_hotkey(const QString& event);
    void on_mode_tile(record_frame frame, const char* usage_event, bool check_permission);
    void on_web_tool(image_btn_level* button, const char* path, const char* usage_event);
    void on_click_auto_stop();
    void on_choose_file();
    void on_setting_dialog();

    // The options menu and its targets.
    void check_language(QMenu* menu);
    void open_help_page();
    void open_support_mail();
    void open_contact_page();
    void open_translate_mail();
    void check_for_updates();

    // The deferred start-up step, 300 ms after construction.
    void on_deferred_startup();
    // Opens the settings dialog over the window while the hotkeys are silent.
    void run_setting_dialog();

    // Auto stop and the Task Scheduler.
    void reset_save_timer_task();
    void popup_task_setting();
    void on_task_setting_closed();
    void on_record_task_cutdown(qint64 seconds);

    QMenuBar* m_menubar = nullptr;
    QPushButton* m_auto_stop_cover = nullptr;
    // While the Task Scheduler is open: the dialog and the loop that waits for it.
    QPointer<record_task_setting> m_task_setting;
    QPointer<QEventLoop> m_task_loop;
};
