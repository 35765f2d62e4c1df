#!/usr/bin/env bash
# Renders the screen page's, the countdown's and the region pictures from svg/
# (run by hand after editing a source; needs rsvg-convert from librsvg2-bin).
# Button pictures are twice the size they are shown at; the countdown's are
# drawn one to one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
orange=#FF7D38 ink=#5C5C5C grey=#797979 soft=#FFF2EB

render() { # <source> <width> <height> <output> [colour] [background]
    sed "s/COLOR/${5:-$ink}/g;s/BG/${6:-none}/g" "svg/$1.svg" | rsvg-convert -w "$2" -h "$3" -o "$4"
}

render back 48 48 icon_back.png $ink "#FFFFFF"
render back 48 48 icon_back_h.png $orange $soft
render countdown_bg 365 365 icon_open_record_bg.png
render countdown_ring 271 271 icon_ellipse_bg.png
render countdown_cross 365 365 icon_ellipse_x.png
render move 80 80 icon_mouse.png
render cursor 40 40 icon_cursor.png
render scale 48 48 icon_scale_n.png $grey
render scale 48 48 icon_scale_p.png $orange
render screen 48 48 icon_screens_n.png $grey
render screen 48 48 icon_screen.png $orange

# The start sound: two short rising tones with soft edges.
ffmpeg -nostdin -y -v error \
    -f lavfi -i "sine=frequency=880:sample_rate=44100:duration=0.16" \
    -f lavfi -i "sine=frequency=1320:sample_rate=44100:duration=0.28" \
    -filter_complex "[0]afade=t=in:d=0.01,afade=t=out:st=0.12:d=0.04[a];[1]afade=t=in:d=0.01,afade=t=out:st=0.16:d=0.12[b];[a][b]concat=n=2:v=0:a=1,volume=0.6" \
    -c:a pcm_s16le -ac 1 recording.wav
