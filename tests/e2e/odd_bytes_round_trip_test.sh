# A notes file of odd bytes opens in the real window, and a save writes it back changed only as
# the line-end rules say: lines end at CR LF or LF, empty lines at the top are dropped, and each
# line is written with CR LF.
source "$(dirname "$0")/lib.sh"
start_desktop

long_line=$(head -c 100000 /dev/zero | tr '\0' w)
# the file (printf %b), what a save writes
cases=(
    'caf\xe9|caf\xe9\r\n'
    'nul\x00byte\x1aend\r\n|nul\x00byte\x1aend\r\n'
    'lone\rcr\r\r\n\r|lone\rcr\r\r\n\r\r\n'
    '\r\n\nfirst\nlf\n\nlast|first\r\nlf\r\n\r\nlast\r\n'
    '\xef\xbb\xbf\r\nbom\r\n|\xef\xbb\xbf\r\nbom\r\n'
    'legacy \x80\x81\x8d\x8f\x90\x9d\xff\r\n|legacy \x80\x81\x8d\x8f\x90\x9d\xff\r\n'
    'separators \xe2\x80\xa9 \xe2\x80\xa8 frames \xef\xb7\x90\xef\xb7\x91\r\n|separators \xe2\x80\xa9 \xe2\x80\xa8 frames \xef\xb7\x90\xef\xb7\x91\r\n'
    'invalid \xc3( \xed\xa0\x80|invalid \xc3( \xed\xa0\x80\r\n'
    "$long_line|$long_line\\r\\n"
)
for row in "${cases[@]}"; do
    file=${row%|*}
    saved=${row#*|}
    echo "[${file:0:40}]"
    printf '%b' "$file" >"$notes_file"
    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    before=$(file_stamp "$notes_file")
    send_keys "$id" F2
    wait_for_change "$notes_file" "$before"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
    expect_bytes "$notes_file" "$saved"
done
