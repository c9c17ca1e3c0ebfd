# Revert (F4) reloads the notes file from disk; when the file is gone it says so and the text
# stays as it was.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'hello\r\nworld\r\n' >"$notes_file"

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
rm "$notes_file"
send_keys "$id" F4
box=$(wait_for_message_box "$quillet_pid" Quillet)
press_ok "$box"
is_running "$quillet_pid" || fail "the program ended after the missing-file message"
send_keys "$id" F2
wait_until "the notes file" test -f "$notes_file"
expect_bytes "$notes_file" 'hello\r\nworld\r\n'

# Edits are dropped for what is on disk now: an inner empty line survives, and the save ends
# the last line with one CR LF.
send_keys "$id" ctrl+End
type_text "$id" ' unsaved'
printf 'first\r\n\r\nthird' >"$notes_file"
send_keys "$id" F4
notes_before=$(file_stamp "$notes_file")
send_keys "$id" F2
wait_for_change "$notes_file" "$notes_before"
expect_bytes "$notes_file" 'first\r\n\r\nthird\r\n'
send_keys "$id" F9
wait_for_exit "$quillet_pid"
