# A notes file of old Mac lines (each ended by a lone CR) opens in seconds, not minutes, and a
# save writes it back unchanged.
source "$(dirname "$0")/lib.sh"
start_desktop
for i in $(seq 20000); do
    printf 'Line %d of the old notes\r' "$i"
done >"$notes_file"
wanted=$work/wanted
{ cat "$notes_file"; printf '\r\n'; } >"$wanted"
echo "$(stat -c %s "$notes_file") bytes"

start_quillet
patience=20 wait_for_window "$quillet_pid" Quillet >/dev/null
id=$(find_window "$quillet_pid" main Quillet)
before=$(file_stamp "$notes_file")
send_keys "$id" F2
wait_for_change "$notes_file" "$before"
cmp -s "$wanted" "$notes_file" || fail "the save changed the file"
