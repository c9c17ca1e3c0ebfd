# The caret starts at the top of the text, after start-up and after Revert; Revert is one step
# that Ctrl+Z takes back, and Ctrl+Y and Ctrl+Shift+Z redo.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'first\r\nsecond\r\n' >"$notes_file"
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)

save_expecting() {
    local before
    before=$(file_stamp "$notes_file")
    send_keys "$id" F2
    wait_for_change "$notes_file" "$before"
    expect_bytes "$notes_file" "$1"
}

type_text "$id" 'A'
save_expecting 'Afirst\r\nsecond\r\n'

send_keys "$id" ctrl+End
type_text "$id" ' unsaved'
printf 'on disk\r\nnow\r\n' >"$notes_file"
send_keys "$id" F4
type_text "$id" 'B'
save_expecting 'Bon disk\r\nnow\r\n'

send_keys "$id" ctrl+z
save_expecting 'on disk\r\nnow\r\n'
send_keys "$id" ctrl+z
save_expecting 'Afirst\r\nsecond unsaved\r\n'
send_keys "$id" ctrl+y
save_expecting 'on disk\r\nnow\r\n'
send_keys "$id" ctrl+shift+z
save_expecting 'Bon disk\r\nnow\r\n'
