/*
 * Gives the recording pages their shared steps: detaching the global hotkeys, publishing the state
 * of microphone and speaker, and letting the user pick audio devices. The overloads that take
 * record_audio_box read the values out of the two boxes and hand them to the general versions. The
 * state goes to the one device_config instance. The options dialog does not block: the call
 * returns once it is shown, and the choice comes back later through a callback.
 */
#include "record_page_kit.h"

#include <glog/logging.h>

#include "audio_advanced_options.h"
#include "device_config.h"
#include "mask_wgt.h"
#include "record_audio_box.h"
#include "record_box_engine.h"
#include "record_road.h"

namespace record_page_kit {

// The null receiver cuts every connection to this signal, whichever object made it. A page that
// wants the hotkeys has to connect after this call, not before.
void release_hotkeys() {
    QObject::disconnect(hotkey_mng::instance(), &hotkey_mng::sig_global_key_event, nullptr, nullptr);
}

// Presence is counted afresh from the engine's device lists, while the open flags and volumes are
// taken from the caller as given. A device can therefore be marked open although none is present.
void publish_device_state(bool microphone_open, float microphone_volume, bool speaker_open,
                          float speaker_volume) {
    record_box_engine* engine = record_box_engine::current();
    device_config* devices = device_config::instance();
    const int inputs = engine->enum_audio_device_list(QLatin1String(microphone_source_type)).size();
    LOG(INFO) << "microphone devices: " << inputs;
    devices->microphone_present = inputs > 0;
    devices->microphone_open = microphone_open;
    devices->microphone_volume = microphone_volume;
    devices->speaker_present = !engine->enum_audio_device_list(QLatin1String(speaker_source_type)).isEmpty();
    devices->speaker_open = speaker_open;
    devices->speaker_volume = speaker_volume;
}

void publish_device_state(const record_audio_box* microphone, const record_audio_box* speaker) {
    // Needed only as an output argument; the ids are not published, so the second call may
    // overwrite the first.
    QString id;
    float microphone_volume = 0, speaker_volume = 0;
    microphone->get_current_devid_and_volume(id, microphone_volume);
    speaker->get_current_devid_and_volume(id, speaker_volume);
    publish_device_state(microphone->is_open(), microphone_volume, speaker->is_open(), speaker_volume);
}

void open_audio_options(QWidget* page, QWidget* mask_over, const QString& mask_name,
                        const audio_choice& current, std::function<void(const audio_choice&)> on_ok) {
    // Without a widget to cover there is no mask, so the handler below tests the pointer before
    // using it.
    mask_wgt* mask = mask_over ? new mask_wgt({mask_name}, mask_over) : nullptr;
    auto* dialog = new audio_advanced_options(page->window());
    // With the page as context the handler is dropped if the page is destroyed first. It runs
    // directly inside the dialog's signal, which is why the dialog is removed with deleteLater()
    // and not deleted on the spot.
    QObject::connect(
        dialog, &audio_advanced_options::sig_clicked, page,
        [dialog, mask, on_ok = std::move(on_ok)](bool ok) {
            // Only OK reads the dialog and calls on_ok; a cancel leaves the caller's values
            // untouched. Both answers remove mask and dialog.
            if (ok) {
                audio_choice choice;
                dialog->get_param(choice.microphone_id, choice.speaker_id, choice.microphone_volume,
                                  choice.speaker_volume);
                on_ok(choice);
            }
            if (mask)
                mask->deleteLater();
            dialog->deleteLater();
        },
        Qt::DirectConnection);
    dialog->reset_devices(current.microphone_id, current.speaker_id, current.microphone_volume,
                          current.speaker_volume);
    dialog->show();
}

void open_audio_options(QWidget* page, record_audio_box* microphone, record_audio_box* speaker) {
    audio_choice current;
    microphone->get_current_devid_and_volume(current.microphone_id, current.microphone_volume);
    speaker->get_current_devid_and_volume(current.speaker_id, current.speaker_volume);
    // The callback keeps plain pointers to the two boxes, so they must live until the dialog is
    // answered.
    open_audio_options(page, record_road::current()->main_inner_frame(), QStringLiteral("record_main_frame"),
                       current, [microphone, speaker](const audio_choice& choice) {
                           speaker->set_current_devid_and_volume(choice.speaker_id, choice.speaker_volume);
                           microphone->set_current_devid_and_volume(choice.microphone_id,
                                                                    choice.microphone_volume);
                       });
}

}  // namespace record_page_kit
