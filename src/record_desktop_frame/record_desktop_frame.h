#pragma once
// The screen recording page: four source cards (screen, webcam, system sound,
// microphone), the on-screen region frame kept in step with the screen card,
// full screen, fixed sizes or a picked region, and the start of a recording.
// During a screen recording it owns the annotation layer, the overlay host
// with the control bar, and the spotlight; the bar's stop report removes them.

#include <QDateTime>
#include <QPointer>
#include <QRect>

#include "device_config.h"
#include "record_base_frame.h"
#include "record_control_bar.h"

class YImageDrawer;
class capture_range_box;
class dotted_range_ctrl;
class full_screen_ontop_hint;
class select_dev_menu;
class spotlight_widget;

namespace Ui {
class record_desktop_frameClass;
}

class record_desktop_frame : public record_base_frame {
    Q_OBJECT
public:
    explicit record_desktop_frame(QWidget* parent = nullptr);
    ~record_desktop_frame() override;

    // Starts a recording with the cards' state after the countdown; always true.
    bool start_record();
    void reset_logic(bool home) override;
    void enable_hotkeys(bool enable) override;

    void set_visivle_dotted(bool visible);
    bool is_visible_dotted() const;
    bool is_open_record_display_btn() const;
    void hotkeys_open_webcam();
    bool is_enable_record();

    bool desktop_record();
    bool only_audio_record();
    bool only_webcam_record();
    void save_device_state();
    void get_video_record_quality(video_quality& quality) const;
    void adjust_record_rect(QRect& rect, bool& is_full) const;
    void win7_record_size_adjust(bool, bool) {}
    bool waiting_obs_get_width();
    void create_keyboard_capture_widget() {}
    void destroy_keyboard_capture_widget();

    // The quality level of a quality text; unknown texts record at 1080P.
    static video_quality quality_level(const QString& text);
    // What is captured for the region frame's rectangle region on the screen screen (device pixels).
    static QRect capture_rect(const QRect& region, const QRect& screen, bool& is_full);
    // The output file of a screen recording started at time.
    static QString output_path(const QString& record_path, const QDateTime& time, const QString& format);

    dotted_range_ctrl* dotted() const { return m_dotted; }
    full_screen_ontop_hint* overlay_host() const;
    bool is_full_record() const { return m_is_full; }

signals:
    void sig_operator_webcam_suc();
    void sig_is_enable_record(bool enable_record);
    void sig_hotkey_webcam();

public slots:
    void on_click_record_type(bool is_full_record);
    void on_cur_choose_box();
    void on_custom_select_area(bool is_fixed_size, int width, int height);
    void on_open_webcam(bool open, QString webcam);
    void on_visible_spotlight(bool visible, float ratio);
    void on_spotlight_size(float ratio);
    void on_recording_dotted_move(QRect rect);
    void on_3a_option();
    void on_ctrl_operator_type(record_control_type type);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool record_readiness() const;
    void evaluate_readiness();
    void on_global_key_event(const QString& event);
    void on_change_dotted_size(int w, int h);
    void on_capture_size(QRect rect, bool is_capture);

    Ui::record_desktop_frameClass* ui;
    dotted_range_ctrl* m_dotted = nullptr;
    select_dev_menu* m_size_menu = nullptr;
    capture_range_box* m_picker = nullptr;
    bool m_is_full = false;
    bool m_resetting = false;
    QPointer<YImageDrawer> m_drawer;
    QPointer<full_screen_ontop_hint> m_host;
    record_control_bar* m_sound_bar = nullptr;
    QPointer<spotlight_widget> m_spotlight;
    QPointer<QWidget> m_keyboard;  // the keystroke display; never created
};
