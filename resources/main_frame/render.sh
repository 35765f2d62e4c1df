#!/usr/bin/env bash
# Renders the main window's pictures from svg/ (run by hand after editing a
# source; needs rsvg-convert from librsvg2-bin). Pictures are twice the size
# they are shown at.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
grey=#797979 orange=#FF7D38 dark=#E46D2E ink=#5C5C5C light=#D9D9D9 white=#FFFFFF

# render <source> <width> <height> <output> <sed script>
render() {
    mkdir -p "$(dirname "$4")"
    sed "$5" "svg/$1.svg" | rsvg-convert -w "$2" -h "$3" -o "$4"
}
colour() { echo "s/COLOR/$1/g"; }

# Navigation column: the home entry is always selected (white on orange).
render home 32 32 icon_home_p.png "$(colour $white)"
render folder 32 32 icon_file_n.png "$(colour $grey)"
render folder 32 32 icon_file_p.png "$(colour $white)"

# Mode tiles.
for glyph in screen window audio webcam; do
    render $glyph 128 128 icon_${glyph}_n.png "$(colour $grey)"
    render $glyph 128 128 icon_${glyph}_h.png "$(colour $orange)"
done
render stream 128 128 download/icon_stream_n.png "$(colour $grey)"
render stream 128 128 download/icon_stream_p.png "$(colour $orange)"

# More Tools.
render screenshot 40 40 icon_screenshot_n.png "$(colour $ink)"
render screenshot 40 40 icon_screenshot_h.png "$(colour $orange)"
render bg_remove 40 40 icon_bg_remove_n.png "$(colour $ink)"
render bg_remove 40 40 icon_bg_remove_h.png "$(colour $orange)"
render eraser 40 40 icon_eraser_n.png "$(colour $ink)"
render eraser 40 40 icon_erase_h.png "$(colour $orange)"
render convert 40 40 icon_conver_n.png "$(colour $ink)"
render convert 40 40 icon_conver_h.png "$(colour $orange)"

# General area: time steps, the disabled radio, Task Scheduler, folder chooser.
render arrow_up 16 12 icon_up_n.png "$(colour $grey)"
render arrow_up 16 12 icon_up_h.png "$(colour $orange)"
render arrow_up 16 12 icon_up_disable.png "$(colour $light)"
render arrow_down 16 12 icon_down_n.png "$(colour $grey)"
render arrow_down 16 12 icon_down_h.png "$(colour $orange)"
render arrow_down 16 12 icon_down_disable.png "$(colour $light)"
render radio_on 40 40 icon_radio_disable.png "$(colour $light)"
render clock 32 32 icon_global_setting_n.png "$(colour $ink)"
render clock 32 32 icon_global_setting_h.png "$(colour $orange)"
render dots 40 40 icon_point.png "$(colour $grey)"
render dots 40 40 icon_point_h.png "$(colour $orange)"

# Start button: normal, pointer over or pressed, disabled.
render record 312 312 icon_record_n.png "s/HALO/#FFE5D7/;$(colour $orange)"
render record 312 312 icon_record_p.png "s/HALO/#FFD2BA/;$(colour $dark)"
render record 312 312 icon_record_u.png "s/HALO/#EDEFF2/;$(colour $light)"

# Mark of the current language in the options menu.
render check 32 32 crop/icon_check.png "$(colour $orange)"
