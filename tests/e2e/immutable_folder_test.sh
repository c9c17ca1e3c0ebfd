# A writable quillet.txt in a folder that takes no new file (immutable: not even root may add a
# file) is saved in place: the same file gets the whole new text. On a full disk, the room for the
# new text is reserved before an old byte is overwritten, so the save fails with a message and the
# old text whole. Where the file refuses too (immutable itself), the save fails and loses nothing.
source "$(dirname "$0")/fault_lib.sh"
require_mounting
start_desktop

binary_size=$(stat -c %s "$program_dir/quillet")
mount_tmpfs "$program_dir" $((binary_size + 1024 * 1024))
immutable=()
set_immutable() {
    chattr +i "$1" || skip "this file system cannot make $1 immutable"
    immutable+=("$1")
}
clear_immutable() {
    local path
    for path in "${immutable[@]}"; do
        chattr -i "$path"
    done
    immutable=()
}
trap 'clear_immutable; fault_cleanup' EXIT

for i in $(seq 1 4000); do
    printf 'line %04d of the notes, with enough words to make it long\r\n' "$i"
done >"$work/large"
# what refuses besides the folder, the room left on the disk, whether the save succeeds
cases=(
    "nothing room saves"
    "nothing full fails"
    "file room fails"
)
for row in "${cases[@]}"; do
    read -r also disk outcome <<<"$row"
    what="immutable folder, immutable $also, disk $disk"
    echo "$what"
    printf 'a few words\r\n' >"$notes_file"
    cp "$notes_file" "$work/old"
    inode=$(stat -c %i "$notes_file")
    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    # The new text is far longer than the old one: it needs room the full disk does not have.
    xclip -i -selection clipboard "$work/large" >/dev/null 2>&1
    send_keys "$id" ctrl+End ctrl+v
    [ "$disk" = full ] && fill_up "$program_dir"
    set_immutable "$program_dir"
    [ "$also" = file ] && set_immutable "$notes_file"
    before=$(file_stamp "$notes_file")
    send_keys "$id" F2
    wait_until "a message or the notes to be saved" eval \
        'find_window "$quillet_pid" dialog Quillet >/dev/null || [ "$(file_stamp "$notes_file")" != "$before" ]'
    if box=$(find_window "$quillet_pid" dialog Quillet); then
        [ "$outcome" = fails ] || fail "$what: the save failed"
        press_ok "$box"
        is_running "$quillet_pid" || fail "$what: the program ended"
        expect_same "$notes_file" "$work/old"
    else
        [ "$outcome" = saves ] || fail "$what: the save reported no failure"
        { printf 'a few words'; cat "$work/large"; printf '\r\n'; } >"$work/new"
        expect_same "$notes_file" "$work/new"
    fi
    [ "$(stat -c %i "$notes_file")" = "$inode" ] || fail "$what: the file was replaced"
    expect_entries "$program_dir" quillet quillet.txt $([ "$disk" = full ] && echo filler)
    clear_immutable
    rm -f "$program_dir/filler"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
done
