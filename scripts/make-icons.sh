#!/usr/bin/env bash
# Remakes the window icon's pictures, data/icons/quillet-32.png and quillet-16.png, from their
# pixel drawings (quillet-32.xpm, quillet-16.xpm) with ImageMagick: indexed PNGs of at most 16
# colours, 4 bits a pixel, with no date or other metadata, so that an unchanged drawing gives
# the same bytes. The scalable quillet.svg is drawn by hand and needs no step.
set -euo pipefail

icons=$(cd "$(dirname "$0")/../data/icons" && pwd)
command -v convert >/dev/null || {
    echo "make-icons.sh needs ImageMagick: apt-get install imagemagick" >&2
    exit 1
}
for size in 32 16; do
    convert "$icons/quillet-$size.xpm" -strip \
        -define png:bit-depth=4 -define png:color-type=3 -define png:exclude-chunks=date,time \
        "PNG8:$icons/quillet-$size.png"
done
