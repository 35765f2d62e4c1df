#!/usr/bin/env bash
# Renders the common widgets' pictures from svg/ (run by hand after editing a
# source; needs rsvg-convert from librsvg2-bin). Sizes are twice the size shown.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
grey=#797979 orange=#FF7D38 dark=#E46D2E ink=#5C5C5C light=#C5C5C5

# render <source> <colour> <pixels> <output>
render() {
    mkdir -p "$(dirname "$4")"
    sed "s/COLOR/$2/g" "svg/$1.svg" | rsvg-convert -w "$3" -h "$3" -o "$4"
}

for glyph in setting help more min close; do
    render "$glyph" "$grey" 48 "icon_${glyph}_n.png"
    render "$glyph" "$orange" 48 "icon_${glyph}_h.png"
    render "$glyph" "$dark" 48 "icon_${glyph}_p.png"
done
render close "$ink" 40 dialog_close@2x.png
render timer "$orange" 32 icon_timer.png
render logo "$orange" 48 nav_logo.png
render radio_off "$light" 40 icon_unradio.png
render radio_on "$orange" 40 icon_radio.png
render check_off "$light" 32 icon_uncheck.png
render check_on "$orange" 32 icon_check.png
for glyph in play edit file rename delete; do
    render "$glyph" "$ink" 32 "file_manage/icon_${glyph}_n.png"
    render "$glyph" "$orange" 32 "file_manage/icon_${glyph}_p.png"
done
