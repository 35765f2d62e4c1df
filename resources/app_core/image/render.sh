#!/bin/sh
# Renders the application pictures from their SVG sources (rsvg-convert, python3).
set -e
cd "$(dirname "$0")"
rsvg-convert -w 64 -h 64 logo.svg -o logo.png
tmp=$(mktemp -d)
for s in 16 32 48 64 128 200; do rsvg-convert -w $s -h $s logo.svg -o "$tmp/$s.png"; done
# An icon file whose entries are PNG pictures.
python3 - "$tmp" <<'PY'
import struct, sys
tmp = sys.argv[1]
sizes = [16, 32, 48, 64, 128, 200]
images = [open(f"{tmp}/{s}.png", "rb").read() for s in sizes]
out = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
for s, data in zip(sizes, images):
    out += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
open("logo_200x200.ico", "wb").write(out + b"".join(images))
PY
rm -rf "$tmp"
