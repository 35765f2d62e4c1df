#pragma once
// The library's player: picture area over a control bar (slider, play, time,
// speed, volume, snapshot, full screen). Plays videos, sound files and
// pictures through vlc_player; frames go straight to a video_display.

#include <QFuture>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>

#include "vlc_player.h"

namespace Ui {
class record_mdk_playerClass;
}
class QLabel;
class QPropertyAnimation;
class music_background;
class play_volume;
class video_display;

class record_mdk_player : public QWidget {
    Q_OBJECT
public:
    explicit record_mdk_player(QWidget* parent = nullptr);
    ~record_mdk_player() override;

    void play(QString path, bool start_paused, bool show_display);
    void stop();
    QString get_media() const { return m_media_path; }
    void move_event(QPoint pos);
    void set_pause(bool pause);
    void set_playbtn_style(bool show_play);
    void full_screen_animation(bool show);

    bool is_full_screen() const { return m_full_screen; }
    vlc_player* engine() const { return m_engine.get(); }
    video_display* display() const { return m_display; }

signals:
    void sig_add_picture(QString path);
    void sig_crop(QString path);

public slots:
    void on_delete_media(QString path);
    void on_rename_media(QString path, bool finish);
    void on_screenshot_animation(QString path);
    void on_player_full();
    void on_clear_playlist();
    void on_play_finish();
    void on_set_slider(float value);
    void on_playing();
    void on_play_progress_change(int val);
    void on_global_mouse_pos(QPoint point);
    void on_play_volume_change(int level);
    void on_set_pause();
    void on_click_play();
    void on_click_speed();
    void on_click_capture();
    void on_click_crop();
    void on_click_volume();
    void on_play_error();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // `play`: the play() whose media delivered the frame.
    void video_callback(unsigned char* data, int width, int height, unsigned play);
    void vlc_event_callback(vlc_event event, float value);
    void set_controls_enabled(bool enabled, bool with_crop);
    void set_volume_look(bool muted);
    void apply_speed(const QString& text);
    void entry_going_away(bool reset_progress);
    bool wants_sound_cover() const;

    Ui::record_mdk_playerClass* ui;
    video_display* m_display = nullptr;
    // Shared with a running snapshot task, which may outlive the player.
    std::shared_ptr<vlc_player> m_engine;
    play_volume* m_volume = nullptr;
    QLabel* m_error_label = nullptr;

    QString m_media_path;
    qint64 m_media_duration = 0;
    int m_volume_level = 125;
    bool m_muted = false;
    std::atomic<bool> m_pending_pause{false};
    std::atomic<bool> m_first_frame{false};
    // Counts play(): a pause asked for by one media's first frame is dropped
    // once another has started.
    std::atomic<unsigned> m_play_count{0};
    bool m_follow = false;

    QString m_play_look, m_pause_look, m_volume_look, m_mute_look;

    bool m_full_screen = false;
    QPointer<QPropertyAnimation> m_bar_animation;
    music_background* m_music_cover = nullptr;
    qint64 m_last_capture_second = 0;
    QFuture<void> m_capture;
};
