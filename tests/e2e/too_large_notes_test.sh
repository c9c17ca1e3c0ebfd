# A notes file too large for the memory the program may use (1 GB, sparse, under an 8 GB address
# space limit) is refused at start with a message (the logic tests check its words); the program
# then ends without crashing, without showing its window and without writing anything.
source "$(dirname "$0")/lib.sh"
start_desktop
truncate -s 1G "$notes_file"
before=$(program_files_stamp)

(cd / && exec prlimit --as=$((8 << 30)) "$program_dir/quillet") >>"$work/quillet.log" 2>&1 &
quillet_pid=$!
started_pids+=("$quillet_pid")
watch_for_window "$quillet_pid" Quillet
box=$(wait_for_message_box "$quillet_pid" Quillet)
press_ok "$box"
wait_for_exit "$quillet_pid"
check_never_shown "$quillet_pid" Quillet
[ "$(program_files_stamp)" = "$before" ] || fail "something was written: $(program_files_stamp)"
! grep -q 'bad_alloc\|Segmentation' "$work/quillet.log" || fail "the program crashed: $(cat "$work/quillet.log")"
