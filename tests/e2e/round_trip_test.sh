# Save (F2) writes the text and the window layout; a later start brings both back exactly, and a
# second round trip changes nothing.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'hello\r\nworld\r\n' >"$notes_file"

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
menu_bar=$(menu_bar_height "$id" "$quillet_pid")
# With no settings yet, the stored defaults are applied.
expect_layout "$id" "$menu_bar" 300 1000 4000 3500

send_keys "$id" ctrl+End
type_text "$id" $' and more\nthird line'
notes_before=$(file_stamp "$notes_file")
send_keys "$id" F2
wait_for_change "$notes_file" "$notes_before"
wait_until "the settings file" test -f "$settings_file"
expect_bytes "$notes_file" 'hello\r\nworld and more\r\nthird line\r\n'
grep -qx '\[Screen%20Layout\]' "$settings_file" || fail "no [Screen%20Layout] group in the settings"
keys=$(sed -n 's/=.*//p' "$settings_file" | sort | tr '\n' ' ')
[ "$keys" = "Font FontSize LinesPerPage StayOnTop WindowHeight WindowLeft WindowTop WindowWidth WordWrapPos " ] ||
    fail "settings keys: $keys"
[ "$(stored_layout)" = "$(window_layout "$id" "$menu_bar")" ] ||
    fail "stored layout $(stored_layout), window has $(window_layout "$id" "$menu_bar")"

# The user moves and resizes the window; the next save records where it is now.
xdotool windowsize "$id" 300 400
xdotool windowmove "$id" 150 120
wait_until "the window to move" eval '[ "$(frame_geometry "$id" | cut -d" " -f1-2)" = "150 120" ]'
wait_until "the window to resize" eval '[ "$(client_geometry "$id" | cut -d" " -f3-4)" = "300 400" ]'
settings_before=$(file_stamp "$settings_file")
notes_before=$(file_stamp "$notes_file")
send_keys "$id" F2
wait_for_change "$settings_file" "$settings_before"
wait_for_change "$notes_file" "$notes_before"
[ "$(stored_layout)" = "1800 2250 $(((400 - menu_bar) * 15 + 690)) 4620" ] ||
    fail "stored layout after moving: $(stored_layout)"
send_keys "$id" F9
wait_for_exit "$quillet_pid"

notes_saved=$(md5sum <"$notes_file")
settings_saved=$(cat "$settings_file")
read -r top left height width < <(stored_layout)
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
expect_layout "$id" "$menu_bar" "$top" "$left" "$height" "$width"
notes_before=$(file_stamp "$notes_file")
send_keys "$id" F2
wait_for_change "$notes_file" "$notes_before"
[ "$(md5sum <"$notes_file")" = "$notes_saved" ] || fail "text after restart: [$(bytes_of "$notes_file")]"
[ "$(cat "$settings_file")" = "$settings_saved" ] || fail "settings drifted: $(cat "$settings_file")"
send_keys "$id" F9
wait_for_exit "$quillet_pid"
