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
