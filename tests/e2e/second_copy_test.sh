# A second copy started from the same program directory is refused with a message box and
# touches nothing; a copy in another directory is a different notepad and starts normally.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'first copy\r\n' >"$notes_file"
write_settings WindowTop=300 WindowLeft=1005 WindowHeight=4005 WindowWidth=3495 StayOnTop=No

start_quillet
first=$quillet_pid
first_id=$(wait_for_window "$first" Quillet)
before=$(program_files_stamp)

start_quillet
second=$quillet_pid
watch_for_window "$second" Quillet
box=$(wait_for_message_box "$second" Silly)
# The message box is all the second copy shows.
[ "$(windows_of "$second")" = "$box dialog Silly" ] || fail "second copy shows: $(windows_of "$second")"
press_ok "$box"
wait_for_exit "$second"
check_never_shown "$second" Quillet
[ "$(program_files_stamp)" = "$before" ] ||
    fail "the refused copy wrote: $(program_files_stamp)"

is_running "$first" || fail "the first copy ended"
is_viewable "$first_id" || fail "the first copy's window went away"

other_dir=$work/other
mkdir "$other_dir"
cp "$program_dir/quillet" "$other_dir/"
start_quillet "$other_dir"
other=$quillet_pid
wait_for_window "$other" Quillet >/dev/null
[ -z "$(windows_of "$other" | grep -v ' main Quillet$')" ] || fail "other copy shows: $(windows_of "$other")"

# The first copy still works.
send_keys "$first_id" ctrl+End
type_text "$first_id" ' still works'
send_keys "$first_id" F8
wait_for_exit "$first"
expect_bytes "$notes_file" 'first copy still works\r\n'
