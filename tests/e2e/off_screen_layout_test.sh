# A stored layout that leaves the window out of reach (off every screen, larger than the screen,
# or on a second monitor since unplugged) opens the window wholly on the nearest screen; one
# within reach opens exactly as stored. Starting writes nothing; a save stores the layout the
# window has.
source "$(dirname "$0")/lib.sh"
start_desktop -screen 0 2080x1024x24
# Two monitors side by side: 1280 x 1024 on the left, 800 x 600 on the right.
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 800/211x600/158+1280+0 none >/dev/null
printf 'hello\r\n' >"$notes_file"

# Whether the window's frame lies wholly within the rectangle "x y width height".
frame_within() {
    local id=$1 ax=$2 ay=$3 aw=$4 ah=$5 x y w h
    read -r x y w h < <(frame_geometry "$id") || return 1
    [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ]
}

# Starts with the layout stored, checks the window against it ("as-stored", or "within" a screen
# given as "x y width height"), that nothing was written, and that a save stores what it shows.
check_layout() {
    local what=$1 top=$2 left=$3 height=$4 width=$5 expect=$6 screen=${7:-} settings_before notes_before
    write_settings WindowTop="$top" WindowLeft="$left" WindowHeight="$height" WindowWidth="$width" StayOnTop=No
    settings_before=$(file_stamp "$settings_file")
    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    [ -n "${menu_bar:-}" ] || menu_bar=$(menu_bar_height "$id" "$quillet_pid")
    wait_until "the window to be framed" frame_geometry "$id" >/dev/null
    # shellcheck disable=SC2086
    if [ "$expect" = as-stored ]; then
        expect_layout "$id" "$menu_bar" "$top" "$left" "$height" "$width"
    elif ! patience=5 poll frame_within "$id" $screen; then
        fail "$what: frame $(frame_geometry "$id") not within the screen $screen"
    fi
    [ "$(file_stamp "$settings_file")" = "$settings_before" ] || fail "$what: starting wrote the settings"
    notes_before=$(file_stamp "$notes_file")
    send_keys "$id" F2
    wait_for_change "$notes_file" "$notes_before"
    [ "$(stored_layout)" = "$(window_layout "$id" "$menu_bar")" ] ||
        fail "$what: saved $(stored_layout), the window has $(window_layout "$id" "$menu_bar")"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
}

left_screen="0 0 1280 1024"
check_layout "on the left monitor" 1500 3000 5040 4020 as-stored
check_layout "on the right monitor" 1500 24000 5040 4020 as-stored
check_layout "reaching past the right monitor, title bar in reach" 1500 28500 5040 4020 as-stored

xrandr --delmonitor right >/dev/null
check_layout "on the right monitor, since unplugged" 1500 24000 5040 4020 within "$left_screen"
check_layout "reaching past the right edge, title bar in reach" 1500 17700 5040 4020 as-stored
check_layout "far right" 1500 150000 5040 4020 within "$left_screen"
check_layout "far below" 60000 3000 5040 4020 within "$left_screen"
check_layout "negative" -30000 -30000 5040 4020 within "$left_screen"
check_layout "larger than the screen" 0 0 40000 40000 within "$left_screen"
