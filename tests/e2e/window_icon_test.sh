# The window shows the program's own icon: both its pictures, 16 x 16 and 32 x 32, pixel for
# pixel as drawn (the window manager reads them from _NET_WM_ICON).
source "$(dirname "$0")/lib.sh"
icons=$(cd "$(dirname "$0")/../../data/icons" && pwd)

# One picture of the window's icon, a pixel a line as ARGB; fully transparent pixels are 0,
# whatever colour they hide. The property holds pictures one after another: width, height, pixels.
icon_picture() {
    xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr ',' '\n' | awk -v size="$2" '
        NF == 0 { next }
        left == 0 && !header { w = $1; header = 1; next }
        left == 0 && header == 1 { h = $1; left = w * h; header = 0; wanted = (w == size && h == size); next }
        { left--; if (wanted) print ($1 < 16777216 ? 0 : $1) }'
}

png_pixels() {
    convert "$1" -depth 8 RGBA:- | od -An -v -tu1 -w4 |
        awk '{ if ($4 == 0) print 0; else printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
}

start_desktop
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
for size in 16 32; do
    have=$(icon_picture "$id" "$size")
    [ -n "$have" ] || fail "the window's icon has no $size x $size picture"
    [ "$have" = "$(png_pixels "$icons/quillet-$size.png")" ] ||
        fail "the window's $size x $size icon is not quillet-$size.png"
done
