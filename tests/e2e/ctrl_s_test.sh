# Ctrl+S saves exactly as F2 does: the text and the settings.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'first\r\n' >"$notes_file"
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)

send_keys "$id" ctrl+End
type_text "$id" $' and more\nsecond line'
before=$(file_stamp "$notes_file")
send_keys "$id" ctrl+s
wait_for_change "$notes_file" "$before"
expect_bytes "$notes_file" 'first and more\r\nsecond line\r\n'
[ "$(setting LinesPerPage)" = 60 ] || fail "settings after Ctrl+S: $(cat "$settings_file" 2>&1)"
is_running "$quillet_pid" || fail "the program ended after Ctrl+S"
