# A save that fails says so in a message box and leaves the program running with its text, even
# after Save and Exit (F8); once the obstacle is gone, Save and Exit works. Settings that cannot be
# stored do not keep the notes from being saved.
source "$(dirname "$0")/lib.sh"
start_desktop
as_any_user
config=$XDG_CONFIG_HOME/Quillet

# key, how the save is made to fail after start-up, how the obstacle is removed, and what the
# notes file holds after the failed save
cases=(
    'F2|rm "$notes_file"; mkdir "$notes_file"|rmdir "$notes_file"|'
    'F8|rm "$notes_file"; mkdir "$notes_file"|rmdir "$notes_file"|'
    'F8|rm -rf "$config"; touch "$config"|rm "$config"|hello again\r\n'
    'F2|mkdir -p "$config"; chmod a-w "$config"|chmod u+w "$config"|hello again\r\n'
    'F8|mkdir -p "$config"; chmod a-w "$config"|chmod u+w "$config"|hello again\r\n'
)
for row in "${cases[@]}"; do
    IFS='|' read -r key obstruct clear saved <<<"$row"
    rm -rf "$XDG_CONFIG_HOME"/* "$notes_file"
    printf 'hello\r\n' >"$notes_file"

    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    send_keys "$id" ctrl+End
    type_text "$id" ' again'
    eval "$obstruct"
    send_keys "$id" "$key"
    box=$(wait_for_message_box "$quillet_pid" Quillet)
    press_ok "$box"
    is_running "$quillet_pid" || fail "$key / $obstruct: the program ended"
    is_viewable "$id" || fail "$key / $obstruct: the window went away"
    if [ -n "$saved" ]; then expect_bytes "$notes_file" "$saved"; fi
    # A failed save leaves no temporary files behind.
    leftovers=$(cd "$work" && find program config -mindepth 1 | grep -vx -e program/quillet \
        -e program/quillet.txt -e config/Quillet -e config/Quillet/Quillet.ini || true)
    [ -z "$leftovers" ] || fail "$key / $obstruct: left behind $leftovers"

    eval "$clear"
    send_keys "$id" F8
    wait_for_exit "$quillet_pid"
    expect_bytes "$notes_file" 'hello again\r\n'
    [ -f "$settings_file" ] || fail "$key / $obstruct: no settings after the obstacle went"
done
