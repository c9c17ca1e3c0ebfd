# Copy, Cut and Paste go through the desktop's real clipboard: another program reads what Quillet
# copied or cut, and Quillet pastes what another program put there, line breaks included.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'alpha beta\r\ngamma\r\n' >"$notes_file"
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)

send_keys "$id" ctrl+a ctrl+c
wait_until "the copied text on the clipboard" eval '[ "$(clipboard)" = "$(printf "alpha beta\ngamma")" ]'

offer 'from\nxclip'
send_keys "$id" ctrl+End ctrl+v
save_expecting "$id" 'alpha beta\r\ngammafrom\r\nxclip\r\n'

# Cut keeps the removed text on the clipboard; Delete removes without touching it.
send_keys "$id" ctrl+Home shift+End ctrl+x
wait_until "the cut text on the clipboard" eval '[ "$(clipboard)" = "alpha beta" ]'
send_keys "$id" shift+Down shift+Down shift+Delete
[ "$(clipboard)" = "alpha beta" ] || fail "Delete changed the clipboard to [$(clipboard)]"
save_expecting "$id" 'xclip\r\n'
