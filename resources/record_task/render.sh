#!/usr/bin/env bash
# Renders the Task Scheduler dialog's arrows from svg/ (run by hand after
# editing a source; needs rsvg-convert from librsvg2-bin). Pictures are twice
# the size they are shown at.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
grey=#797979 light=#C5C5C5

# render <source> <width> <height> <output> <sed script>
render() {
    sed "$5" "svg/$1.svg" | rsvg-convert -w "$2" -h "$3" -o "$4"
}

render chevron 20 20 icon_setting_down_d.png "s/COLOR/$light/;s/ANGLE/0/"
render chevron 16 16 icon_spin_down.png "s/COLOR/$grey/;s/ANGLE/0/"
render chevron 16 16 icon_spin_down_d.png "s/COLOR/$light/;s/ANGLE/0/"
render chevron 16 16 icon_spin_up.png "s/COLOR/$grey/;s/ANGLE/180/"
render chevron 16 16 icon_spin_up_d.png "s/COLOR/$light/;s/ANGLE/180/"
