# At a device pixel ratio of 2, asked for with QT_SCALE_FACTOR or given by the X resources as on
# a high-resolution screen (Xft.dpi 192), the window opens at the same logical place and size
# for the same stored twips as at ratio 1, so at twice the device pixels; the text box keeps its
# 30-twip margin; and a save stores the same twips back. The design placement, used when there
# is no notes file, scales alike (at ratio 2 it reaches past the right edge of this small screen).
source "$(dirname "$0")/lib.sh"
start_desktop

# Starts the program at a ratio of 1, or of 2 by the way given.
start_scaled() {
    case $1 in
        none) start_quillet ;;
        QT_SCALE_FACTOR) QT_SCALE_FACTOR=2 start_quillet ;;
        Xft.dpi) echo 'Xft.dpi: 192' | xrdb -merge && start_quillet ;;
    esac
}

# The gaps, in device pixels, between the text box and the right and the bottom edge of the
# client area, from a picture of the window: what lies outside the box is the window's own
# background, the colour of the client area's bottom-right corner.
text_box_gaps() {
    local id=$1 menu_bar=$2 shot=$work/window.png w h background tw th x y
    import -window "$id" "$shot" 2>/dev/null || return 1
    read -r _ _ w h < <(client_geometry "$id")
    background=$(convert "$shot" -format "%[pixel:p{$((w - 1)),$((h - 1))}]" info:)
    read -r tw th x y < <(convert "$shot" -crop "${w}x$((h - menu_bar))+0+$menu_bar" +repage \
        -bordercolor "$background" -border 1 -trim -format '%w %h %X %Y\n' info:)
    echo "$((w + 1 - x - tw)) $((h - menu_bar + 1 - y - th))"
}

# The margin is 30 twips, 2 logical pixels; the style's hairline frame may leave the box's last
# device pixel unpainted.
gaps_fit() {
    local right bottom low=$((2 * $3)) high=$((2 * $3 + 1))
    read -r right bottom < <(text_box_gaps "$1" "$2") || return 1
    [ "$right" -ge "$low" ] && [ "$right" -le "$high" ] && [ "$bottom" -ge "$low" ] && [ "$bottom" -le "$high" ]
}

expect_margin() {
    local id=$1 menu_bar=$2 ratio=$3
    patience=10 poll gaps_fit "$id" "$menu_bar" "$ratio" ||
        fail "ratio $ratio: text box gaps (right bottom, px) $(text_box_gaps "$id" "$menu_bar"), want $((2 * ratio)) each"
}

# The client area below the menu bar as "x y width height" in device pixels.
client_area() {
    local x y w h
    read -r x y w h < <(client_geometry "$1")
    echo "$x $((y + $2)) $w $((h - $2))"
}

printf 'hello\r\n' >"$notes_file"
write_settings WindowTop=1500 WindowLeft=3000 WindowHeight=5040 WindowWidth=4020 StayOnTop=No
settings_before=$(cat "$settings_file")
for way in none QT_SCALE_FACTOR Xft.dpi; do
    ratio=$([ "$way" = none ] && echo 1 || echo 2)
    start_scaled "$way"
    id=$(wait_for_window "$quillet_pid" Quillet)
    menu_bar=$(menu_bar_height "$id" "$quillet_pid")
    # 15 twips to a logical pixel at 96 dpi: the frame's corner at 200, 100 and a client area of
    # 260 x 290 below the menu bar, in logical pixels.
    want="$((200 * ratio)) $((100 * ratio)) $((260 * ratio)) $((290 * ratio))"
    have="$(frame_geometry "$id" | cut -d' ' -f1-2) $(client_area "$id" "$menu_bar" | cut -d' ' -f3-4)"
    [ "$have" = "$want" ] || fail "$way: frame corner and client area size (px): want $want, have $have"
    expect_margin "$id" "$menu_bar" "$ratio"
    notes_before=$(file_stamp "$notes_file")
    send_keys "$id" F2
    wait_for_change "$notes_file" "$notes_before"
    [ "$(stored_layout)" = "1500 3000 5040 4020" ] || fail "$way: stored layout $(stored_layout)"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
    xrdb -remove
done

rm "$notes_file"
for way in none QT_SCALE_FACTOR Xft.dpi; do
    ratio=$([ "$way" = none ] && echo 1 || echo 2)
    start_scaled "$way"
    id=$(wait_for_window "$quillet_pid" Quillet)
    menu_bar=$(menu_bar_height "$id" "$quillet_pid")
    want="$((531 * ratio)) $((75 * ratio)) $((211 * ratio)) $((291 * ratio))"
    [ "$(client_area "$id" "$menu_bar")" = "$want" ] ||
        fail "$way, as designed: client area (px): want $want, have $(client_area "$id" "$menu_bar")"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
    xrdb -remove
done
