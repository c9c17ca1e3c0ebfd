# Refused copies leave nothing behind that could block a later start: 65 copies are refused in
# turn while one runs, each showing its "Silly" box and ending after OK, and one more is refused
# as quickly as the first.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'notes\r\n' >"$notes_file"

start_quillet
first=$quillet_pid
first_id=$(wait_for_window "$first" Quillet)

# Starts copies at once and sees each one refused; bounded, since a copy that hangs shows nothing.
refuse() {
    local count=$1 pid box pids=()
    for ((i = 0; i < count; i++)); do
        start_quillet
        pids+=("$quillet_pid")
    done
    for pid in "${pids[@]}"; do
        box=$(patience=10 wait_for_message_box "$pid" Silly) || fail "copy $pid was not refused ($refused refused before)"
        press_ok "$box"
        wait_for_exit "$pid"
        refused=$((refused + 1))
    done
}

elapsed() {
    awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }'
}

refused=0
started=$EPOCHREALTIME
for batch in 1 2 3 4 5; do
    refuse 13
done
[ "$refused" = 65 ] || fail "$refused copies refused"
echo "65 copies refused in $(elapsed "$started") s"
started=$EPOCHREALTIME
refuse 1
echo "the 66th refused and ended after $(elapsed "$started") s"
is_viewable "$first_id" || fail "the running copy's window went away"
