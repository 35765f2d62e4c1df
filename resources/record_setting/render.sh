#!/usr/bin/env bash
# Renders the settings dialog's pictures from svg/ (run by hand after editing a
# source; needs rsvg-convert from librsvg2-bin). Pictures are twice the size
# they are shown at.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
orange=#FF7D38 grey=#9C9C9C line=#D9D9D9

# render <source> <width> <height> <output> [sed script]
render() {
    mkdir -p "$(dirname "$4")"
    sed "${5:-}" "svg/$1.svg" | rsvg-convert -w "$2" -h "$3" -o "$4"
}

render preview_bg 160 160 icon_preview_bg.png
render cursor 60 60 record_ctrl/icon_cursor.png
render colour_point 48 48 download/icon_btn_point.png "s/BORDER/$line/;s/DOTS/$grey/"
render colour_point 48 48 download/icon_btn_point_p.png "s/BORDER/$orange/;s/DOTS/$orange/"
render gear 40 40 icon_setting_black.png "s/COLOR/#101417/g"
render reset 32 32 icon_reset_n.png "s/COLOR/$grey/g"
render reset 32 32 icon_reset_p.png "s/COLOR/$orange/g"
render folder_dots 40 40 icon_point.png "s/COLOR/$grey/g"
render folder_dots 40 40 icon_point_h.png "s/COLOR/$orange/g"
render tip 32 32 icon_tip_n.png "s/COLOR/$grey/g"
render tip 32 32 icon_tip_h.png "s/COLOR/$orange/g"
render spin_arrow 16 12 icon_spin_up.png "s/PATH/M4 0 8 6H0z/"
render spin_arrow 16 12 icon_spin_down.png "s/PATH/M0 0h8L4 6z/"
