# Save and Exit (F8) writes the text and the settings, then ends the program.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'first\r\n' >"$notes_file"

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
menu_bar=$(menu_bar_height "$id" "$quillet_pid")
send_keys "$id" ctrl+End
type_text "$id" $'\nsecond'
layout=$(window_layout "$id" "$menu_bar")
send_keys "$id" F8
wait_for_exit "$quillet_pid"

expect_bytes "$notes_file" 'first\r\nsecond\r\n'
[ "$(stored_layout)" = "$layout" ] || fail "stored layout $(stored_layout), window had $layout"
[ "$(setting StayOnTop)" = No ] || fail "StayOnTop=$(setting StayOnTop)"
