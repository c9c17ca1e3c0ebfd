# A program folder whose name is not UTF-8 (Latin-1 "caf\xe9" from an old archive) is the
# program's folder: the quillet.txt inside it is read and saved, and nothing appears at the root
# of the file system or in a folder of a similar name.
source "$(dirname "$0")/lib.sh"
start_desktop

latin1=$work/$'caf\xe9'
mkdir "$latin1" "$work/café"
cp "$program_dir/quillet" "$latin1/quillet"
printf 'read from the folder\r\n' >"$latin1/quillet.txt"
root_before=$(file_stamp /quillet.txt)

start_quillet "$latin1"
id=$(wait_for_window "$quillet_pid" Quillet)
send_keys "$id" ctrl+End
type_text "$id" ' and saved'
before=$(file_stamp "$latin1/quillet.txt")
send_keys "$id" F2
wait_for_change "$latin1/quillet.txt" "$before"
expect_bytes "$latin1/quillet.txt" 'read from the folder and saved\r\n'
[ "$(file_stamp /quillet.txt)" = "$root_before" ] || fail "/quillet.txt was written"
[ -z "$(ls -A "$work/café")" ] || fail "the UTF-8 folder of a similar name holds $(ls -A "$work/café")"
[ "$(ls -A "$latin1" | sort | tr '\n' ' ')" = "quillet quillet.txt " ] || fail "the folder holds $(ls -A "$latin1")"
send_keys "$id" F9
wait_for_exit "$quillet_pid"
