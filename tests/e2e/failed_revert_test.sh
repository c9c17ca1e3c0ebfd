# A Revert that cannot read the notes file says so and leaves the text as it was, so the next
# Save writes the notes, not an empty file. As root no permission stops a read, so the file is
# made a link to /proc/self/mem, whose first page reads fail (EIO).
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'Einkauf: K\xe4se\r\nTermin\r\n' >"$notes_file"
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
send_keys "$id" ctrl+End
type_text "$id" ' 9:00'

rm "$notes_file"
ln -s /proc/self/mem "$notes_file"
send_keys "$id" F4
box=$(wait_for_message_box "$quillet_pid" Quillet)
press_ok "$box"
rm "$notes_file"
send_keys "$id" F2
wait_until "the notes file" test -f "$notes_file"
expect_bytes "$notes_file" 'Einkauf: K\xe4se\r\nTermin 9:00\r\n'
