#!/usr/bin/env bash
# Renders the stream-download section's pictures from svg/ (run by hand after
# editing a source; needs rsvg-convert from librsvg2-bin). Sizes are twice the
# size shown.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
orange=#FF7D38

# render <source> <colour> <pixels> <output>
render() {
    sed "s/COLOR/$2/g" "svg/$1.svg" | rsvg-convert -w "$3" -h "$3" -o "$4"
}

render loading "$orange" 80 loading@2x.png
render report "$orange" 32 report_an_issue_logo_2x.png
render close "#5C5C5C" 60 icon_close.png
for n in 1 2 3; do
    sed "s/COLOR/$orange/g" "svg/guid$n.svg" | rsvg-convert -w 520 -h 360 -o "icon_guid$n.png"
done
rsvg-convert -w 880 -h 502 -o guid.png svg/guid.svg
grey=#9C9C9C
render op_download "$grey" 36 icon_download_n.png
render op_download "$orange" 36 icon_download_p.png
render op_pause "$grey" 36 icon_pause_n.png
render op_pause "$orange" 36 icon_pause_p.png
render op_wait "#C5C5C5" 36 downloading_operate_wait.png
render op_wait "$orange" 36 downloading_operate_wait_active.png
render stop "$grey" 40 stop.png
render stop "$orange" 40 stop_hover.png
render erase "$grey" 40 icon_erase_n.png
render erase "$orange" 40 icon_erase_p.png
render site "$grey" 40 downloading_logo.png
rsvg-convert -w 280 -h 180 -o downloading_picture.png svg/snapshot.svg
render stream "$orange" 64 icon_stream.png
render point "$grey" 40 icon_point.png
render point "$orange" 40 icon_point_h.png
rsvg-convert -w 80 -h 80 -o downloaded_play.png svg/play.svg
render filesize "$grey" 32 center.list.filesize.png
render format_video "$grey" 32 center.list.video.png
render format_audio "$grey" 32 audio@2x.png
render date "$grey" 16 center.list.time.png
render point "$grey" 36 folder_18x18_n.png
render point "$orange" 36 folder_18x18_p.png
render more "$grey" 36 more_18x18_n.png
render more "$orange" 36 more_18x18_p.png
render format_video "$grey" 32 icon_video_n.png
render format_video "$orange" 32 icon_video_p.png
render format_audio "$grey" 32 icon_audio_n.png
render format_audio "$orange" 32 icon_audio_p.png
render search "$grey" 32 icon_serach_n.png
render search "$orange" 32 icon_serach_p.png
rsvg-convert -w 32 -h 32 -o icon_search_close.png svg/search_close.svg
rsvg-convert -w 332 -h 310 -o icon_serach.png svg/nomatch.svg
render back "#5C5C5C" 48 icon_back.png
render back "$orange" 48 icon_back_h.png
render question "$orange" 40 icon_question_h.png
render question "$grey" 40 icon_question_n.png
render del "$grey" 40 icon_del_n.png
render del "$orange" 40 icon_del_p.png
render del "#D9D9D9" 40 icon_del_d.png
render rec "$orange" 216 icon_rec_n.png
render rec "#E46D2E" 216 icon_rec_p.png
render rec "#D9D9D9" 216 icon_rec_d.png
render arrow "$grey" 32 icon_arrow.png
# Site tiles: a letter on a colour, our own drawing, no site's logo.
tile() { sed "s/COLOR/$2/g; s/LETTER/$3/g" svg/site_tile.svg | rsvg-convert -w "$4" -h "$4" -o "sites/$1.png"; }
mkdir -p sites
tile icon_youtube "#E05A47" Y 80; tile icon_titok "#3C3C46" T 80; tile icon_fackbook "#4A6FB5" F 80
tile icon_instagram "#C2578A" I 80; tile icon_twitter "#4A9FD8" X 80; tile icon_dailymotion "#3A6EE8" D 80
tile icon_vimeo "#3AA6C9" V 80; tile icon_twitch "#8A5CC7" T 80; tile icon_reddit "#E8743B" R 80
tile icon_tubi "#7A4FD0" T 80; tile icon_arte "#E0673A" A 80
tile icon_youtobe_live "#E05A47" Y 96; tile icon_twitch_live "#8A5CC7" T 96
