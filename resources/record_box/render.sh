#!/usr/bin/env bash
# Renders the source cards' and the device panel's pictures from svg/ (run by
# hand after editing a source; needs rsvg-convert from librsvg2-bin). Pictures
# are twice the size they are shown at.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
orange=#FF7D38 dark=#E46D2E grey=#797979 ink=#5C5C5C light=#C5C5C5 line=#E0E6ED soft=#FFF2EB pale=#F1F4F8
slash='<path d="M4 4 L20 20" stroke="#FFFFFF" stroke-width="3.2" stroke-linecap="round"/><path d="M4 4 L20 20" stroke="COLOR" stroke-width="1.6" stroke-linecap="round"/>'

# render <source> <width> <height> <output> <sed script>
render() {
    mkdir -p "$(dirname "$4")"
    sed "$5" "svg/$1.svg" | rsvg-convert -w "$2" -h "$3" -o "$4"
}
colour() { echo "s/SLASH//;s/COLOR/$1/g"; }
slashed() { echo "s|SLASH|$slash|;s/COLOR/$1/g"; }

render chevron_down 20 20 icon_setting_down_n.png "$(colour $grey)"
render chevron_down 20 20 icon_setting_down_p.png "$(colour $orange)"
render switch 64 36 icon_switch_h.png "s/COLOR/$orange/;s/KNOB/23/"
render switch 64 36 icon_unswitch.png "s/COLOR/$light/;s/KNOB/9/"

# Full and Custom: the active one is outlined in orange.
render pill_button 136 56 icon_full.png "s/COLOR/$orange/;s/FILL/$soft/"
render pill_button 136 56 icon_area.png "s/COLOR/$orange/;s/FILL/$soft/"
render pill_button 136 56 icon_unfull.png "s/COLOR/$line/;s/FILL/#FFFFFF/"
render pill_button 136 56 icon_unarea.png "s/COLOR/$line/;s/FILL/#FFFFFF/"
render pill_button 136 56 icon_unfull_disable.png "s/COLOR/$line/;s/FILL/$pale/"
render pill_button 136 56 icon_area_disable.png "s/COLOR/$line/;s/FILL/$pale/"

render lock 24 24 icon_lock_n.png "$(colour $grey)"
render lock 24 24 icon_lock_h.png "$(colour $orange)"
render unlock 24 24 icon_unlock_n.png "$(colour $grey)"
render unlock 24 24 icon_unlock_h.png "$(colour $orange)"
render lock 24 24 icon_lock_disable.png "$(colour $light)"

# Card state pictures.
render mic 96 96 icon_mic_open.png "$(colour $orange)"
render mic 96 96 icon_mic_close.png "$(slashed $light)"
render speaker 96 96 icon_audio_open.png "$(colour $orange)"
render speaker 96 96 icon_audio_close.png "$(slashed $light)"
render camera 96 96 icon_webcam_open.png "$(colour $orange)"
render camera 96 96 icon_webcam_close.png "$(slashed $light)"
render window 96 96 icon_window_48x48.png "$(colour $orange)"
render question 32 32 icon_question_n.png "$(colour $grey)"
render question 32 32 icon_question_p.png "$(colour $orange)"

# Device panel of the control bar: open, closed, absent.
render camera 56 56 record_ctrl/icon_webcam_n.png "$(colour $ink)"
render camera 56 56 record_ctrl/icon_cam_open.png "$(colour $orange)"
render camera 56 56 record_ctrl/icon_cam_close.png "$(slashed $ink)"
render camera 56 56 record_ctrl/icon_cam_d.png "$(slashed $light)"
render speaker 48 48 record_ctrl/icon_speaker_n.png "$(colour $ink)"
render speaker 48 48 record_ctrl/icon_speaker_close.png "$(slashed $ink)"
render speaker 48 48 record_ctrl/icon_speaker_d.png "$(slashed $light)"
render mic 48 48 record_ctrl/icon_mic_n.png "$(colour $ink)"
render mic 48 48 record_ctrl/icon_mic_close.png "$(slashed $ink)"
render mic 48 48 record_ctrl/icon_mic_d.png "$(slashed $light)"
