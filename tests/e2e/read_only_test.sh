# A save into a read-only place, the program directory, the settings folder or one of the two
# files, fails with a message box and loses nothing: the file keeps its whole old content, no
# temporary file is left, and the program runs on with its text; the notes are saved all the same
# when only the settings cannot be; once the place is writable again, Save and Exit writes the
# whole new content.
source "$(dirname "$0")/fault_lib.sh"
require_mounting
start_desktop

binary_size=$(stat -c %s "$program_dir/quillet")
mount_tmpfs "$program_dir" $((binary_size + 1024 * 1024))
settings_dir=$(dirname "$settings_file")
all_keys="Font FontSize LinesPerPage StayOnTop WindowHeight WindowLeft WindowTop WindowWidth WordWrapPos "

# what is made read-only, how, and which file the failed save leaves as it was
cases=(
    "program remount notes"
    "$(basename "$notes_file") bind notes"
    "config bind settings"
    "$(basename "$settings_file") bind settings"
)
for row in "${cases[@]}"; do
    read -r name how untouched <<<"$row"
    case $name in
        program) target=$program_dir ;;
        config) target=$settings_dir ;;
        quillet.txt) target=$notes_file ;;
        *) target=$settings_file ;;
    esac
    what="read-only $name ($how)"
    echo "$what"
    printf 'first line\r\nsecond line\r\n' >"$notes_file"
    write_settings WindowTop=300 WindowLeft=1005 WindowHeight=4005 WindowWidth=3495 StayOnTop=No \
        LinesPerPage=65 WordWrapPos=70
    cp "$notes_file" "$work/old-notes"
    cp "$settings_file" "$work/old-settings"

    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    send_keys "$id" ctrl+End
    type_text "$id" ' and more'
    if [ "$how" = remount ]; then remount "$target" ro; else bind_read_only "$target"; fi

    send_keys "$id" F2
    box=$(wait_for_message_box "$quillet_pid" Quillet)
    press_ok "$box"
    is_running "$quillet_pid" || fail "$what: the program ended"
    is_viewable "$id" || fail "$what: the window went away"
    if [ "$untouched" = settings ]; then
        expect_same "$settings_file" "$work/old-settings"
        expect_bytes "$notes_file" 'first line\r\nsecond line and more\r\n'
    else
        expect_same "$notes_file" "$work/old-notes"
        [ "$(sed -n 's/=.*//p' "$settings_file" | sort | tr '\n' ' ')" = "$all_keys" ] ||
            fail "$what: settings not whole: $(cat "$settings_file")"
    fi
    expect_entries "$program_dir" quillet quillet.txt
    expect_entries "$settings_dir" Quillet.ini

    # Writable again: the same window saves its text whole.
    if [ "$how" = remount ]; then remount "$target" rw; else unmount "$target"; fi
    send_keys "$id" F8
    wait_for_exit "$quillet_pid"
    expect_bytes "$notes_file" 'first line\r\nsecond line and more\r\n'
    [ "$(setting LinesPerPage)" = 65 ] || fail "$what: settings after the obstacle went: $(cat "$settings_file")"
    expect_entries "$program_dir" quillet quillet.txt
    expect_entries "$settings_dir" Quillet.ini
done
