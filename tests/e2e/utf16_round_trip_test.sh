# A notes file in UTF-16 with its byte-order mark, as Windows' notepad saves its "Unicode" files,
# in either byte order: a save with no edit writes it back byte for byte, and a save after typing
# writes UTF-16 of the same order with the mark and CR LF line ends.
source "$(dirname "$0")/lib.sh"
start_desktop

text=$'Einkauf: K\u00e4se\r\n\r\nTermin: \u65e5\u672c \U0001f600'
# byte order, mark (printf %b)
cases=(
    'LE \xff\xfe'
    'BE \xfe\xff'
)
for row in "${cases[@]}"; do
    read -r order mark <<<"$row"
    echo "UTF-16$order"
    utf16() { printf '%b' "$mark"; printf '%s' "$1" | iconv -f UTF-8 -t "UTF-16$order"; }
    utf16 "$text"$'\r\n' >"$notes_file"
    cp "$notes_file" "$work/old"

    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    before=$(file_stamp "$notes_file")
    send_keys "$id" F2
    wait_for_change "$notes_file" "$before"
    cmp -s "$notes_file" "$work/old" ||
        fail "UTF-16$order: a save with no edit wrote [$(od -An -tx1 "$notes_file" | head -3)]"

    send_keys "$id" ctrl+End
    type_text "$id" ' ok'
    before=$(file_stamp "$notes_file")
    send_keys "$id" F2
    wait_for_change "$notes_file" "$before"
    utf16 "$text ok"$'\r\n' >"$work/want"
    cmp -s "$notes_file" "$work/want" ||
        fail "UTF-16$order: after typing, the file holds [$(od -An -tx1 "$notes_file" | head -3)]"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
done
