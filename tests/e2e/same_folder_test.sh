# The program folder reached by another path is the same folder: while a copy runs, a copy
# started through a link to the folder, or through a bind mount of it, is refused.
source "$(dirname "$0")/fault_lib.sh"
start_desktop
printf 'notes\r\n' >"$notes_file"

start_quillet
first=$quillet_pid
first_id=$(wait_for_window "$first" Quillet)

ln -s "$program_dir" "$work/link"
paths=("$work/link")
if [ "$(id -u)" -eq 0 ] && mkdir "$work/bound" && mount --bind "$program_dir" "$work/bound" 2>/dev/null; then
    mounted+=("$work/bound")
    paths+=("$work/bound")
else
    echo "skipped the bind mount: mounting needs root, or is not permitted here"
fi
for path in "${paths[@]}"; do
    start_quillet "$path"
    box=$(patience=10 wait_for_message_box "$quillet_pid" Silly) || fail "a copy started from $path was not refused"
    press_ok "$box"
    wait_for_exit "$quillet_pid"
done
is_viewable "$first_id" || fail "the running copy's window went away"
