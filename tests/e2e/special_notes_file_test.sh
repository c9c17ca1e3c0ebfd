# Where quillet.txt is, or links to, a device, a FIFO or a folder, a save writes nothing there and
# says why in a message box; the program runs on with its text (the logic tests add a socket).
# Last, as root, a link to the real /dev/null, once a device of the test's own has shown that the
# save leaves a device alone: /dev/null must keep its inode, or the test stops.
source "$(dirname "$0")/lib.sh"
start_desktop

others=$work/others
mkdir "$others"
mkfifo "$others/fifo"
mkdir "$others/folder"
# how quillet.txt is made
cases=(
    'mkfifo "$notes_file"'
    'mkdir "$notes_file"'
    'ln -s "$others/fifo" "$notes_file"'
    'ln -s "$others/folder" "$notes_file"'
)
if [ "$(id -u)" -eq 0 ]; then
    mknod "$others/device" c 1 3
    cases+=('ln -s "$others/device" "$notes_file"' 'ln -s /dev/null "$notes_file"')
fi
null_before=$(stat -c '%F %i %t:%T' /dev/null)
for make in "${cases[@]}"; do
    echo "$make"
    rm -rf "$notes_file"
    eval "$make"
    target=$(readlink -f "$notes_file")
    if [ "$target" = /dev/null ] && [ "$(stat -c '%F %i' "$others/device")" != "$device_before" ]; then
        fail "a device of the test's own was replaced: the real /dev/null is not tried"
    fi
    before=$(stat -c '%F %i' "$target")
    [ "$target" = "$others/device" ] && device_before=$before
    entries_before=$(ls -A "$program_dir" "$others")

    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    type_text "$id" 'words'
    send_keys "$id" F2
    box=$(wait_for_message_box "$quillet_pid" Quillet)
    press_ok "$box"
    is_running "$quillet_pid" || fail "$make: the program ended"
    [ "$(stat -c '%F %i' "$target")" = "$before" ] || fail "$make: $target is now $(stat -c '%F %i' "$target")"
    [ "$(stat -c '%F %i %t:%T' /dev/null)" = "$null_before" ] || fail "$make: /dev/null was replaced"
    [ "$(ls -A "$program_dir" "$others")" = "$entries_before" ] || fail "$make: left $(ls -A "$program_dir" "$others")"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
done
