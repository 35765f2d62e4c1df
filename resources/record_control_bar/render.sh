#!/usr/bin/env bash
# Renders the control bar's pictures from svg/ (run by
# hand after editing a source; needs rsvg-convert from librsvg2-bin). Button
# pictures are twice the size they are shown at.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
orange=#FF7D38 ink=#5C5C5C light=#C5C5C5 soft=#FFF2EB red=#F64848 none=none

# render <source> <width> <height> <output> <glyph colour> <background>
render() {
    mkdir -p "$(dirname "$4")"
    sed "s/COLOR/$5/g;s/BG/${6:-none}/g" "svg/$1.svg" | rsvg-convert -w "$2" -h "$3" -o "$4"
}

# A button in four states: normal, hover, pressed (also checked), disabled.
states() { # <source> <output base>
    render "$1" 64 64 "$2_n.png" $ink $none
    render "$1" 64 64 "$2_h.png" $orange $soft
    render "$1" 64 64 "$2_p.png" "#FFFFFF" $orange
    render "$1" 64 64 "$2_d.png" $light $none
}

render pause 64 64 icon_player_pause_n.png $ink $none
render pause 64 64 icon_player_pause_p.png $orange $soft
render play 64 64 icon_player_play_n.png $orange $none
render play 64 64 icon_player_play_h.png $orange $soft
render play 64 64 icon_player_play_p.png "#FFFFFF" $orange
render stop 64 64 icon_stop_n.png $red $none
render stop 64 64 icon_stop_h.png $red "#FDECEC"
render stop 64 64 icon_stop_p.png "#FFFFFF" $red
render stop 64 64 icon_stop_disable.png $light $none
render minimise 64 64 icon_bar_min_n.png $ink $none
render minimise 64 64 icon_bar_min_h.png $orange $soft
render minimise 64 64 icon_bar_min_p.png "#FFFFFF" $orange
states screenshot icon_screnshot
states auto_stop icon_time_stop
states pen wihte_board/icon_pen
states spotlight record_ctrl/icon_spotlight
states setting record_ctrl/icon_setting

# The auto-stop popup's arrows and radio pictures are the main window's (its general panel has the same controls).
