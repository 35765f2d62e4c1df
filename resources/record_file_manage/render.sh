#!/usr/bin/env bash
# Renders the library's pictures from svg/ (run by hand after editing a source;
# needs rsvg-convert from librsvg2-bin). Pictures are twice the size shown.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
grey=#797979 orange=#FF7D38 dark=#E46D2E ink=#101417 light=#D9D9D9 white=#FFFFFF
tab_bg='<rect x="0" y="0" width="24" height="24" rx="5" fill="#FFF3EC" stroke="none"/>'

# render <source> <colour> <width> <height> <output> [background]
render() {
    mkdir -p "$(dirname "$5")"
    sed "s/COLOR/$2/g;s|BG|${6:-}|" "svg/$1.svg" | rsvg-convert -w "$3" -h "$4" -o "$5"
}
# states <source> <size> <name>: _n, _h, _p
states() {
    render "$1" "$grey" "$2" "$2" "icon_$3_n.png"
    render "$1" "$orange" "$2" "$2" "icon_$3_h.png"
    render "$1" "$dark" "$2" "$2" "icon_$3_p.png"
}

# Library window and list.
render back "$grey" 32 32 icon_back_n.png
render back "$ink" 32 32 icon_back_p.png
for pair in file_list:file_list video:player_video music:music picture:picture; do
    src=${pair%%:*} name=${pair##*:}
    render "$src" "$grey" 56 56 "icon_${name}_n.png"
    render "$src" "$orange" 56 56 "icon_${name}_h.png"
    render "$src" "$orange" 56 56 "icon_${name}_p.png" "$tab_bg"
done
render search "$grey" 32 32 icon_seach_n.png
render search "$orange" 32 32 icon_seach_p.png
states delete 48 del

# Entry.
render music "$white" 56 56 icon_bg_music.png
render picture "$white" 44 44 icon_bg_picture.png
render video "$white" 44 44 icon_file_video.png
render more "$grey" 40 40 icon_video_more.png
render more "$orange" 40 40 icon_video_more_h.png

# Player.
states play 48 player_play
render play "$light" 48 48 icon_play_disable.png
states pause 48 pause
render pause "$light" 48 48 icon_player_pause_disable.png
states volume 48 player_val
render volume "$light" 48 48 icon_player_val_disable.png
render mute "$grey" 48 48 icon_close_val_n.png
render mute "$orange" 48 48 icon_close_val_h.png
states shot 48 player_shot
render shot "$light" 48 48 icon_player_shot_disable.png
states full 48 player_max
render full "$light" 48 48 icon_player_max_d.png
render round "$orange" 24 24 icon_player_round.png
render dot "$orange" 20 20 icon_ellipse10x10.png
render cover_music "$white" 224 224 icon_cover_music.png
render cover_music "$white" 512 512 icon_music_512.png
render crop "$grey" 48 48 crop/icon_crop_video_n.png
render crop "$orange" 48 48 crop/icon_crop_video_h.png
render crop "$dark" 48 48 crop/icon_crop_video_p.png
render crop "$light" 48 48 crop/icon_crop_d.png
