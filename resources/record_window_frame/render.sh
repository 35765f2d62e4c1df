#!/usr/bin/env bash
# Renders the window chooser's pictures from svg/ (run by hand after editing a
# source; needs rsvg-convert from librsvg2-bin). Pictures are twice the size
# they are shown at.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
grey=#9C9C9C orange=#FF7D38 dark=#E46D2E pale=#F1F4F8

# render <source> <width> <height> <output> <sed script>
render() {
    sed "$5" "svg/$1.svg" | rsvg-convert -w "$2" -h "$3" -o "$4"
}

render refresh 48 48 icon_refresh_n.png "s/COLOR/$grey/g;s/BG/none/"
render refresh 48 48 icon_refresh_h.png "s/COLOR/$orange/g;s/BG/$pale/"
render refresh 48 48 icon_refresh_p.png "s/COLOR/$dark/g;s/BG/$pale/"
