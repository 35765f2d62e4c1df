#pragma once
// What every recording page (screen, window, webcam, sound) and the running
// control bar do alike, kept once so that a fix reaches them all: who answers
// the global hotkeys, the device state a recording publishes before the engine
// starts, and the audio "More Options" dialog. A start takes the hotkeys from
// its page first (release_hotkeys): the countdown runs events, and a start key
// pressed meanwhile must not start a second recording. Main thread only.

#include <QObject>
#include <QString>

#include <functional>

#include "hotkey_mng.h"

class QWidget;
class record_audio_box;

namespace record_page_kit {

// No one answers the global hotkeys any more, whoever did.
void release_hotkeys();

// receiver alone answers them from now on, for as long as it exists.
template <typename Receiver>
void take_hotkeys(Receiver* receiver, void (Receiver::*handler)(const QString&)) {
    release_hotkeys();
    QObject::connect(hotkey_mng::instance(), &hotkey_mng::sig_global_key_event, receiver, handler,
                     Qt::DirectConnection);
}

// The device state of the recording that starts, as the control bar's device popup shows it.
void publish_device_state(bool microphone_open, float microphone_volume, bool speaker_open,
                          float speaker_volume);
// The same from the page's two source cards.
void publish_device_state(const record_audio_box* microphone, const record_audio_box* speaker);

// The devices and volumes of the two sound sources, as the options dialog hands them over.
struct audio_choice {
    QString microphone_id;
    QString speaker_id;
    float microphone_volume = 0;
    float speaker_volume = 0;
};

// Opens the options dialog over page without blocking, with mask_over dimmed
// (the mask follows the windows named in mask_name); on OK, on_ok gets the
// user's choice. Without mask_over nothing is dimmed.
void open_audio_options(QWidget* page, QWidget* mask_over, const QString& mask_name,
                        const audio_choice& current, std::function<void(const audio_choice&)> on_ok);
// The same for a page with the two source cards: they show and take the choice.
void open_audio_options(QWidget* page, record_audio_box* microphone, record_audio_box* speaker);

}  // namespace record_page_kit
