# The caret starts at the top of the text, after start-up and after Revert; Revert is one step
# that Ctrl+Z takes back, and Ctrl+Y and Ctrl+Shift+Z redo.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'first\r\nsecond\r\n' >"$notes_file"
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)

type_text "$id" 'A'
save_expecting "$id" 'Afirst\r\nsecond\r\n'

send_keys "$id" ctrl+End
type_text "$id" ' unsaved'
printf 'on disk\r\nnow\r\n' >"$notes_file"
send_keys "$id" F4
type_text "$id" 'B'
save_expecting "$id" 'Bon disk\r\nnow\r\n'

send_keys "$id" ctrl+z
save_expecting "$id" 'on disk\r\nnow\r\n'
send_keys "$id" ctrl+z
save_expecting "$id" 'Afirst\r\nsecond unsaved\r\n'
send_keys "$id" ctrl+y
save_expecting "$id" 'on disk\r\nnow\r\n'
send_keys "$id" ctrl+shift+z
save_expecting "$id" 'Bon disk\r\nnow\r\n'
