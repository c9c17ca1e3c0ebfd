# A notes file that exists but cannot be read is reported at start, and the program then ends
# without showing its window, so nothing can be saved over the file. As root no permission stops
# a read, so the file is a link to /proc/self/mem, whose first page reads fail (EIO).
source "$(dirname "$0")/lib.sh"
start_desktop
ln -s /proc/self/mem "$notes_file"
before=$(program_files_stamp)

start_quillet
watch_for_window "$quillet_pid" Quillet
box=$(wait_for_message_box "$quillet_pid" Quillet)
[ "$(windows_of "$quillet_pid")" = "$box dialog Quillet" ] || fail "shows: $(windows_of "$quillet_pid")"
press_ok "$box"
wait_for_exit "$quillet_pid"
check_never_shown "$quillet_pid" Quillet
[ "$(program_files_stamp)" = "$before" ] ||
    fail "something was written: $(program_files_stamp)"
