# Characters the text box keeps as visible symbols (a lone CR, U+2028, U+2029) are never changed
# by moving the caret or selecting: after selecting everything and moving back, a save writes
# the file byte for byte as it was, in its own encoding.
source "$(dirname "$0")/lib.sh"
start_desktop

# the file (printf %b); the keys pressed before F2
cases=(
    'Einkauf: K\xe4se\r\r\nTermin: Gr\xfc\xdfe\r\r\n|ctrl+Home ctrl+shift+End ctrl+Home'
    'Einkauf: K\xe4se\r\r\nTermin: Gr\xfc\xdfe\r\r\n|ctrl+Home shift+End Down shift+End shift+Up Right'
    'old\rmac\rlines\r\r\n|ctrl+a Left shift+Page_Down ctrl+shift+Home Page_Down'
    'line\xe2\x80\xa8sep\xe2\x80\xa9par \xef\xb7\x90\r\n|ctrl+Home shift+End shift+Right ctrl+End'
)
for row in "${cases[@]}"; do
    file=${row%|*}
    keys=${row#*|}
    echo "[$file] $keys"
    printf '%b' "$file" >"$notes_file"
    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    # shellcheck disable=SC2086
    send_keys "$id" $keys
    before=$(file_stamp "$notes_file")
    send_keys "$id" F2
    wait_for_change "$notes_file" "$before"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
    expect_bytes "$notes_file" "$file"
done
