#pragma once
// The webcam recording page: a window of its own where the user picks the
// camera, its resolution and the sound devices, watches the camera live and
// starts a webcam recording, which then runs in a recording_webcam window.

#include <QList>
#include <QMutex>
#include <QPoint>
#include <QPointer>

#include <memory>

#include "base_wgt.h"
#include "camera_capture.h"
#include "record_frame.h"

namespace Ui {
class record_webcam_frame;
}
class QComboBox;
class QLabel;
class recording_webcam;
class webcam_display;

class record_webcam_frame : public base_wgt {
    Q_OBJECT
public:
    explicit record_webcam_frame(QWidget* parent = nullptr);
    ~record_webcam_frame() override;

    void reset_logic(bool);
    void enable_hotkeys(bool on);
    void start_record();
    // Camera thread: hands the frame to the displays that are not hidden.
    void camera_data_callback(unsigned char* data, int width, int height);
    void open_webcam(QString name);
    void enum_webcam_list();
    void enum_mic_list();
    void enum_speaker_list();
    void choose_middle_resolution(QStringList list);
    void save_device_state();
    void adido_advance_option();
    void active_webcam_wgt();

    // Resolution texts ("1280x720") by width, ascending.
    static QStringList sorted_by_width(QStringList list);

    bool hotkeys_enabled() const { return m_hotkeys; }
    webcam_display* preview() const { return m_preview; }
    recording_webcam* recording_window() const { return m_recording; }

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void set_own_texts();
    void on_webcam_chosen(int index);
    void on_resolution_chosen(int index);
    void on_mic_chosen(int index);
    void on_sound_chosen(int index);
    void on_choose_path();
    void on_back();
    void on_global_key_event(const QString& event);
    void fill_audio_list(bool microphone);
    void show_previous_choice(QComboBox* combo, const char* property_name);
    void show_audio_choice(const QString& microphone_id, const QString& speaker_id);
    void set_path_text(const QString& path);

    // What the camera thread reaches; the page leaves it before it goes.
    struct frame_target {
        QMutex lock;
        record_webcam_frame* page = nullptr;
    };

    Ui::record_webcam_frame* ui;
    bool m_dragging = false;
    QPoint m_press_point;
    QList<stCameraInfo> m_cameras;
    webcam_display* m_preview = nullptr;
    QLabel* m_no_webcam = nullptr;
    // Changed only under m_target's lock: the camera thread reads it.
    recording_webcam* m_recording = nullptr;
    std::shared_ptr<frame_target> m_target;
    bool m_hotkeys = false;
};
