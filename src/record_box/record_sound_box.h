#pragma once
// System-sound card: the engine's system-sound source is never closed, so
// switching the card off sets its volume to 0.

#include "record_audio_box.h"

namespace Ui {
class record_sound_box;
}

class record_sound_box : public record_audio_box {
    Q_OBJECT
public:
    explicit record_sound_box(QWidget* parent = nullptr);
    ~record_sound_box() override;

    void reset_sound_list();
    void open_sound(bool on);

signals:
    void sig_speaker_is_open(bool open);

protected:
    void engine_change(const QString& id) override;
    void engine_volume(float volume) override;
    void engine_off() override;
    void emit_is_open(bool open) override;
    void retranslate() override;

private:
    Ui::record_sound_box* ui;
};
