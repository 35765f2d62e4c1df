#!/usr/bin/env bash
# Renders the trim and crop editor's pictures from svg/ (run by hand after
# editing a source; needs rsvg-convert from librsvg2-bin and ImageMagick's
# convert for the animated wait picture). Pictures are twice the size shown.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
grey=#797979 orange=#FF7D38 dark=#E46D2E light=#C5C5C5
mkdir -p crop
# render <source> <width> <height> <output> <sed script>
render() { sed "$5" "svg/$1.svg" | rsvg-convert -w "$2" -h "$3" -o "$4"; }

# The left handle's picture is the one named right: its grip faces the range.
render handle 32 104 crop/icon_right_slider.png 's|SHAPE|M4 0 H16 V52 H4 Q0 52 0 48 V4 Q0 0 4 0 Z|'
render handle 32 104 crop/icon_left_slider.png 's|SHAPE|M0 0 H12 Q16 0 16 4 V48 Q16 52 12 52 H0 Z|'
render spinner 40 40 crop/icon_rate.png "s/COLOR/$orange/;s/ANGLE/0/"
frames=()
for a in 0 30 60 90 120 150 180 210 240 270 300 330; do
    render spinner 56 56 "crop/.wait_$a.png" "s/COLOR/$orange/;s/ANGLE/$a/"
    frames+=("crop/.wait_$a.png")
done
convert -dispose background -delay 6 -loop 0 "${frames[@]}" crop/icon_wait.gif
rm -f crop/.wait_*.png
render pen 32 32 crop/icon_crop_pen_n.png "s/COLOR/$grey/"
render pen 32 32 crop/icon_crop_pen_h.png "s/COLOR/$light/"
render point 40 40 icon_point.png "s/COLOR/$grey/"
render point 40 40 icon_point_h.png "s/COLOR/$orange/"
render arrow 32 32 crop/icon_arrow_up.png "s/COLOR/$grey/;s|PATH|M7 14.5 L12 9.5 L17 14.5|"
render arrow 32 32 crop/icon_arrow_down.png "s/COLOR/$grey/;s|PATH|M7 9.5 L12 14.5 L17 9.5|"
render crop 48 48 crop/icon_crop_n.png "s/COLOR/$grey/"
render crop 48 48 crop/icon_crop_h.png "s/COLOR/$orange/"
render crop 48 48 crop/icon_crop_p.png "s/COLOR/$dark/"
