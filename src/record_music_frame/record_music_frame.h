#pragma once
// The sound-only recording page: the system-sound and microphone cards, the
// level display fed by the engine's meters, and a recording of sound alone
// under a floating control bar.

#include <QDateTime>
#include <QMutex>

#include <atomic>
#include <QPointer>

#include "record_base_frame.h"
#include "record_control_bar.h"

namespace Ui {
class record_music_frameClass;
}

class record_music_frame : public record_base_frame {
    Q_OBJECT
public:
    explicit record_music_frame(QWidget* parent = nullptr);
    ~record_music_frame() override;

    void reset_logic(bool leaving) override;
    void enable_hotkeys(bool enable) override;
    // Starts a sound-only recording.
    void start_record();
    void save_device_state();
    // Engine audio thread: one meter update each.
    void speaker_volume_cb(float level);
    void microphone_volume_cb(float level);
    bool is_enable_record();

    // A meter level as whole decibels of the batch: truncated toward zero, and
    // clamped where a float has no int (silence is minus infinity).
    static int whole_db(float level, bool system_sound);
    // The sound recording's file: folder/audio/yyyyMMdd_hhmmss.suffix.
    static QString output_path(const QString& record_path, const QDateTime& start, const QString& format);
    // "128K" → 128; anything unreadable → 0.
    static int kbps_of(QString bitrate);

    int level_source() const { return m_level_source; }
    record_control_bar* control_bar() const { return m_bar; }

signals:
    void sig_is_enable_record(bool enable_record);

public slots:
    void on_cur_choose_box();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum { level_none = 0, level_speaker = 1, level_microphone = 2 };
    void on_speaker_switch(bool open);
    void on_microphone_switch(bool open);
    void emit_enable();
    void add_level(float level, bool system_sound);
    void on_more_options();
    void on_global_key_event(const QString& event);
    void on_ctrl_operator_type(record_control_type type);
    void go_back();
    void clear_level_callbacks();

    Ui::record_music_frameClass* ui;
    std::atomic_int m_level_source{level_none};  // written on the main thread, read by the meters
    int m_batch[10] = {};
    int m_batch_count = 0;
    QMutex m_batch_lock;
    QPointer<record_control_bar> m_bar;
};
