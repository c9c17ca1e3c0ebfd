# At a scale of 2 on a small screen every box lies wholly on the screen, its OK button in reach:
# the usage text, too tall for the screen, scrolls. Return or a click on OK closes the box.
source "$(dirname "$0")/lib.sh"
start_desktop -screen 0 800x600x24
printf 'hello\r\n' >"$notes_file"

box_of() {
    windows_of "$1" | awk '$2 == "dialog" { print $1; found = 1; exit } END { exit !found }'
}

# The box's frame within the screen's 800 x 600.
on_screen() {
    local x y w h
    read -r x y w h < <(frame_geometry "$1") || return 1
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 800 ] && [ $((y + h)) -le 600 ]
}

# OK sits at the bottom right of the box: a dialog's margin, then half a button, from the corner,
# in logical pixels, twice that on the screen.
click_ok() {
    local x y w h
    read -r x y w h < <(client_geometry "$1")
    xdotool mousemove $((x + w - 2 * 50)) $((y + h - 2 * 24)) click 1
}

# Where the window stands (top left, twips), the key that shows a box, and how to close the box.
while read -r top left key close; do
    write_settings WindowTop="$top" WindowLeft="$left" WindowHeight=4000 WindowWidth=3500
    QT_SCALE_FACTOR=2 start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    send_keys "$id" "$key"
    wait_until "a box after $key" box_of "$quillet_pid" >/dev/null
    box=$(box_of "$quillet_pid")
    wait_until "the box to be framed" frame_geometry "$box" >/dev/null
    patience=5 poll on_screen "$box" ||
        fail "$key with the window at $top, $left: box frame $(frame_geometry "$box") leaves the 800 x 600 screen"
    case $close in
        Return) send_keys "$box" Return ;;
        click) click_ok "$box" ;;
    esac
    wait_until "the box after $key to close by $close" window_gone "$box"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
done <<'LAYOUTS'
300 300 F1 Return
300 300 F1 click
300 300 F11 click
6000 9000 F1 Return
6000 9000 F11 Return
LAYOUTS
