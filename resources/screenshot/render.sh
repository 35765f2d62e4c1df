#!/usr/bin/env bash
# Renders the screenshot and drawing pictures from svg/ (run by hand after
# editing a source; needs rsvg-convert from librsvg2-bin). Pictures are twice
# the size they are shown at.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
glyph=#D8D8D8 white=#FFFFFF orange=#FF7D38 dark=#E46D2E off=#6B6B6B hover="rgba(255,255,255,0.12)"

# render <source> <pixels> <output> <sed script>
render() {
    mkdir -p "$(dirname "$3")"
    sed "$4" "svg/$1.svg" | rsvg-convert -w "$2" -h "$2" -o "$3"
}
look() { echo "s/COLOR/$1/g;s/BG/$2/g"; }

# The drawing tool bar: normal, hover, pressed (also checked), disabled.
for tool in cursor free_pen highlight line arrow rect ellipse label text mosaic pin pre next del close; do
    render "$tool" 48 "wihte_board/icon_${tool}_n.png" "$(look $glyph none)"
    render "$tool" 48 "wihte_board/icon_${tool}_h.png" "$(look $white "$hover")"
    render "$tool" 48 "wihte_board/icon_${tool}_p.png" "$(look $white $orange)"
done
for tool in pre next del; do
    render "$tool" 48 "wihte_board/icon_${tool}_d.png" "$(look $off none)"
done
render board 48 wihte_board/icon_board_n.png "$(look $glyph none)"
render board 48 wihte_board/icon_white_board_h.png "$(look $white "$hover")"
render board 48 wihte_board/icon_white_board_p.png "$(look $white $orange)"
render draw_cursor 32 wihte_board/icon_cusor.png ""

# The screenshot overlay: its pointer mark and its Cancel and OK buttons.
render capture_point 32 icon_cursor.png ""
render capture_cancel 64 icon_capture_cancel_n.png "s/COLOR/#797979/g"
render capture_cancel 64 icon_capture_cancel_p.png "s/COLOR/$orange/g"
render capture_ok 64 icon_capture_ok_p.png "s/COLOR/$orange/g"
