#pragma once
// Microphone card: switching it on or choosing a device opens the engine's
// microphone source on that device at once; switching it off closes it.

#include "record_audio_box.h"

namespace Ui {
class record_microphone_box;
}

class record_microphone_box : public record_audio_box {
    Q_OBJECT
public:
    explicit record_microphone_box(QWidget* parent = nullptr);
    ~record_microphone_box() override;

    void reset_microphone_list();
    void open_microphone(bool on);

signals:
    void sig_microphone_is_open(bool open);

protected:
    void engine_change(const QString& id) override;
    void engine_volume(float volume) override;
    void engine_off() override;
    void emit_is_open(bool open) override;
    void retranslate() override;

private:
    Ui::record_microphone_box* ui;
};
