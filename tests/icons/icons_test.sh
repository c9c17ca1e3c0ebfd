# The window icon's pictures are their pixel drawings, 4 bits a pixel with at most 16 colours,
# so that a drawing changed without running scripts/make-icons.sh shows here; and the scalable
# icon draws, as the desktop's menu draws it, into a picture that is not empty.
set -euo pipefail
icons=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-icons.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for size in 32 16; do
    png=$icons/quillet-$size.png
    form=$(identify -format '%w %h %[png:IHDR.bit-depth-orig] %[png:IHDR.color-type-orig] %k' "$png")
    [ "$form" = "$size $size 4 3 $(identify -format %k "$icons/quillet-$size.xpm")" ] ||
        fail "quillet-$size.png is $form (width height bit-depth colour-type colours)"
    [ "$(compare -metric AE "$icons/quillet-$size.xpm" "$png" null: 2>&1)" = 0 ] ||
        fail "quillet-$size.png is not its drawing quillet-$size.xpm: run scripts/make-icons.sh"
done

for size in 48 256; do
    rsvg-convert -w "$size" -h "$size" "$icons/quillet.svg" -o "$work/icon.png" || fail "quillet.svg does not draw"
    [ "$(identify -format '%w %h' "$work/icon.png")" = "$size $size" ] || fail "quillet.svg drew at another size"
    # The sheet is white: some of the picture must be.
    white=$(convert "$work/icon.png" -alpha off -fill black +opaque white -format '%[fx:mean]' info:)
    awk -v white="$white" 'BEGIN { exit !(white > 0.2) }' || fail "quillet.svg at $size px is $white white"
done
