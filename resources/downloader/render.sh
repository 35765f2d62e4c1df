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
