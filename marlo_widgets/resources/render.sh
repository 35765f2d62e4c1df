#!/usr/bin/env bash
# Renders the widgets library's pictures from their SVG sources (needs rsvg-convert,
# Debian package librsvg2-bin). Run after changing an SVG; the PNGs are committed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src="$here/images"
out="$here/images"
mkdir -p "$out"

# png name, svg source, width, height
pictures=(
    "app_logo@2x.png logo.svg 40 40"
    "logo@2x.png logo.svg 128 128"
    "close.png close.svg 16 16"
    "nav_close.png close.svg 32 32"
    "dialog_close@2x.png dialog_close.svg 40 40"
    "x.png x.svg 24 24"
    "msg_failed_icon@2x.png msg_failed_icon.svg 64 64"
    "msg_success_icon@2x.png msg_success_icon.svg 64 64"
    "std_dropdown.png std_dropdown.svg 16 10"
    "std_dropup.png std_dropup.svg 16 10"
    # the update windows' pictures, twice the size shown for sharp high-DPI screens
    "upgrade/close.png upgrade/close.svg 22 22"
    "upgrade/icon_upgrade.png upgrade/icon_upgrade.svg 372 284"
)
for entry in "${pictures[@]}"; do
    read -r png svg w h <<<"$entry"
    rsvg-convert -w "$w" -h "$h" -o "$out/$png" "$src/$svg"
done
