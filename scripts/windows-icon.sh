#!/usr/bin/env bash
# Makes the Windows program's icon: the 16-colour drawings at 16 and 32 pixels, and the scalable
# drawing at the larger sizes of today's desktops, in one .ico file.
# Usage: windows-icon.sh ICONS-FOLDER OUTPUT.ico
set -euo pipefail

icons=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 48 64 256; do
    rsvg-convert -w "$size" -h "$size" "$icons/quillet.svg" -o "$work/$size.png"
done
# A palette image of at most 16 colours is stored at 4 bits a pixel, its transparency in the mask.
convert \( "$icons/quillet-16.xpm" -type PaletteAlpha \) \( "$icons/quillet-32.xpm" -type PaletteAlpha \) \
    "$work/48.png" "$work/64.png" "$work/256.png" "$output"
