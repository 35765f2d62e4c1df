#pragma once
// The trim and crop editor: a preview, a timeline with a time range, crop
// presets and a free crop rectangle, and the export of the result as a new
// library file. Frames and player events arrive on libvlc's threads.

#include <QFuture>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>

#include "crop_export.h"
#include "crop_export_options.h"
#include "vlc_player.h"

namespace Ui {
class record_cropClass;
}
class QFrame;
class ResizableWidgetContainer;
class crop_export;


class record_crop : public QWidget {
    Q_OBJECT
public:
    record_crop(QString path, QWidget* parent = nullptr);
    ~record_crop() override;

    QString path() const { return m_path; }
    bool is_picture_file() const;
    bool is_audio_file() const;
    void pause_video(bool pause);
    void change_crop_size_page();
    void change_crop_duration_page();
    void video_callback(unsigned char* data, int width, int height);
    void crop_play_cb(vlc_event event, float value);
    void cut_picture_cb(vlc_event event, float value);
    void cut_picture(const QString& path);
    // Blocks in the progress box until the export has ended; true when it made the file.
    bool crop_ffmpeg_logic(const QString& destination);

    // The crop rectangle (display coordinates, inclusive) of a preset entry.
    static QRect preset_rect(int entry, QSize display);
    // A rectangle on the display in source pixels, inclusive, of even size.
    static QRect map_to_source(QRect on_display, QSize display, QSize source);
    // The time a handle at fraction val gives, in whole seconds, by its rules.
    static int handle_seconds(float val, qint64 duration_ms, bool left_slider);

    bool crop_applied() const { return m_crop_applied; }
    QRect crop_rect() const { return m_crop; }
    // Confirms a crop rectangle in source pixels (inclusive corners), as the crop box's OK does.
    void set_crop_rect(const QRect& source_rect);
    ResizableWidgetContainer* crop_container() const { return m_container; }
    crop_export_options* export_options() const { return m_export_options; }
    // Tests point the export at another program.
    void set_ffmpeg_program(const QString& program) { m_ffmpeg = program; }
    // How long an ffmpeg run may report nothing before it counts as hung.
    void set_stall_limit(int ms) { m_stall_ms = ms; }

signals:
    void sig_close();
    void sig_progress(int progress);

public slots:
    void on_resize(int w, int h);
    void on_playing();
    void on_first_pause();
    void on_set_slider(float value);
    void on_seek();
    void on_play_finish();
    void on_click_crop();
    void on_click_export();
    void on_play();
    void on_set_seek(float val, bool left_slider);
    void on_show_display();
    void on_export_file(QString filename, QString folder);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Closed by the window manager: back to the library like the close button.
    void closeEvent(QCloseEvent* e) override;

private:
    void leave();
    void apply_crop();
    void render_picture();
    void on_end_time_changed();
    void on_start_time_changed();
    int start_seconds() const;
    int end_seconds() const;
    void export_sucess_msgbox(const QString& path);
    void export_failed_msgbox();

    Ui::record_cropClass* ui;
    QString m_path;
    bool m_dragging = false;
    QPoint m_press;
    vlc_player* m_thumb_player = nullptr;
    vlc_player* m_player = nullptr;
    int m_thumb_count = 0;
    std::atomic<int> m_source_width{0};
    std::atomic<int> m_source_height{0};
    qint64 m_duration = 0;
    std::atomic<bool> m_first_pause{true};
    std::atomic<bool> m_first_playing{true};
    bool m_restart_left = false;
    std::atomic<bool> m_crop_applied{false};
    std::atomic<bool> m_display_shown{false};
    QRect m_crop;  // null until a crop is confirmed
    std::unique_ptr<quint32[]> m_crop_buffer;
    int m_crop_w = 0, m_crop_h = 0;
    int m_step = 1;
    QString m_play_look, m_pause_look;
    ResizableWidgetContainer* m_container = nullptr;
    QPointer<crop_export_options> m_export_options;
    QFrame* m_audio_background = nullptr;
    QString m_export_path;
    crop_export* m_export = nullptr;
    QString m_ffmpeg;
    int m_stall_ms = crop_export::default_stall_ms;
    QMutex m_frame_mutex;
};
