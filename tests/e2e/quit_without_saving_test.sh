# Quit (F9) and a close by the window manager (alt+F4 under openbox) end the program without
# writing anything, however much was typed or moved.
source "$(dirname "$0")/lib.sh"
start_desktop

for keys in F9 alt+F4; do
    rm -rf "$XDG_CONFIG_HOME"/* "$notes_file"
    printf 'kept\r\n' >"$notes_file"
    write_settings WindowTop=1500 WindowLeft=3000 WindowHeight=5040 WindowWidth=4020 StayOnTop=No
    before=$(program_files_stamp)

    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    type_text "$id" 'unsaved words'
    xdotool windowmove "$id" 400 300
    wait_until "the window to move" eval '[ "$(frame_geometry "$id" | cut -d" " -f1-2)" = "400 300" ]'
    send_keys "$id" "$keys"
    wait_for_exit "$quillet_pid"

    [ "$(program_files_stamp)" = "$before" ] ||
        fail "$keys wrote something: $(program_files_stamp)"
done
