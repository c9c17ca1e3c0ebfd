# A save onto a full disk, of the program directory or of the settings, fails with a message box
# and loses nothing: the file keeps its whole old content, no temporary file is left, the program
# runs on with its text, and once there is room again the next save writes the whole new content.
# Where the room left holds the new file, the save writes it whole and says nothing. Settings that
# find no room do not keep the notes from being saved.
source "$(dirname "$0")/fault_lib.sh"
require_mounting
start_desktop

binary_size=$(stat -c %s "$program_dir/quillet")
mount_tmpfs "$program_dir" $((binary_size + 1024 * 1024))
mount_tmpfs "$XDG_CONFIG_HOME" 256k

# Large notes (230 kB, more than the room left in the cases that leave some) are written
# straight through; small ones stay in a buffer until the file is complete.
for i in $(seq 1 4000); do
    printf 'line %04d of the notes, with enough words to make it long\r\n' "$i"
done >"$work/large"
printf 'a few words\r\n' >"$work/small"
for size in large small; do
    { head -c -2 "$work/$size"; printf ' again\r\n'; } >"$work/$size-new"
done

all_keys="Font FontSize LinesPerPage StayOnTop WindowHeight WindowLeft WindowTop WindowWidth WordWrapPos "
settings_keys() { sed -n '/^\[Screen%20Layout\]$/,/^$/s/=.*//p' "$settings_file" | grep -v '^\[' | sort | tr '\n' ' '; }

# which disk is full, how many bytes it leaves free, the save key, the size of the notes and the
# settings, and whether the save fails or finds room enough
cases=(
    "program 0 F2 large fails"
    "program 65536 F2 large fails"
    "program 0 F2 small fails"
    "program 0 F8 small fails"
    "config 0 F2 small fails"
    "config 0 F8 small fails"
    "config 4096 F2 large fails"
    "config 4096 F2 small saves"
)
for row in "${cases[@]}"; do
    read -r disk room key size outcome <<<"$row"
    what="$key with $room bytes free for the $disk, $size files"
    echo "$what"
    rm -f "$program_dir/filler" "$XDG_CONFIG_HOME/filler"
    cp "$work/$size" "$work/old"
    cp "$work/$size-new" "$work/new"
    cp "$work/old" "$notes_file"
    write_settings WindowTop=300 WindowLeft=1005 WindowHeight=4005 WindowWidth=3495 FontSize=10 \
        "Font=MS Sans Serif" StayOnTop=No LinesPerPage=65 WordWrapPos=70
    # Large settings: a group of the user's own, which a save keeps, makes them 20 kB.
    [ "$size" = small ] || printf '[Own]\nPadding=%s\n' "$(head -c 20000 /dev/zero | tr '\0' x)" >>"$settings_file"
    cp "$settings_file" "$work/old-settings"

    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    send_keys "$id" ctrl+End
    # The notes end with a line break, so the text ends with its last line.
    type_text "$id" ' again'
    if [ "$disk" = program ]; then full=$program_dir; else full=$XDG_CONFIG_HOME; fi
    fill_up "$full" "$room"
    notes_before=$(file_stamp "$notes_file")

    send_keys "$id" "$key"
    if [ "$outcome" = fails ]; then
        box=$(wait_for_message_box "$quillet_pid" Quillet)
        press_ok "$box"
        is_running "$quillet_pid" || fail "$what: the program ended"
        is_viewable "$id" || fail "$what: the window went away"
        # The settings are saved first; when they fail, the notes are saved all the same, and
        # when the notes fail, the settings hold the new values whole.
        if [ "$disk" = config ]; then
            expect_same "$settings_file" "$work/old-settings"
            expect_same "$notes_file" "$work/new"
        else
            expect_same "$notes_file" "$work/old"
            [ "$(settings_keys)" = "$all_keys" ] || fail "$what: settings not whole: $(cat "$settings_file")"
        fi
    else
        wait_for_change "$notes_file" "$notes_before"
        # A failure of the settings would be reported right after the notes were written.
        ! patience=1 poll find_window "$quillet_pid" dialog Quillet >/dev/null || fail "$what: the save failed"
        expect_same "$notes_file" "$work/new"
        [ "$(settings_keys)" = "$all_keys" ] || fail "$what: settings not whole: $(cat "$settings_file")"
    fi
    expect_entries "$program_dir" quillet quillet.txt $([ "$disk" = program ] && echo filler)
    expect_entries "$XDG_CONFIG_HOME" Quillet $([ "$disk" = config ] && echo filler)
    expect_entries "$XDG_CONFIG_HOME/Quillet" Quillet.ini

    # Room again: the same window saves its text whole.
    rm "$full/filler"
    send_keys "$id" F8
    wait_for_exit "$quillet_pid"
    expect_same "$notes_file" "$work/new"
    [ "$(setting LinesPerPage)" = 65 ] && [ "$(setting WordWrapPos)" = 70 ] ||
        fail "$what: settings after the obstacle went: $(cat "$settings_file")"
    [ "$size" = small ] || grep -q '^Padding=x\{20000\}$' "$settings_file" || fail "$what: the user's own group was lost"
    expect_entries "$program_dir" quillet quillet.txt
    expect_entries "$XDG_CONFIG_HOME/Quillet" Quillet.ini
done
