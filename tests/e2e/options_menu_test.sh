# The Options menu from the keyboard: the chosen face, size and print options are what a save
# stores, and Stay on top toggles the window manager's "above" state in place.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'notes\r\n' >"$notes_file"
write_settings WindowTop=1500 WindowLeft=3000 WindowHeight=5000 WindowWidth=4000 StayOnTop=No
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)

# Opens the Options menu and walks it with the given keys; the last one chooses.
choose() {
    send_keys "$id" alt+o
    wait_until "the Options menu to open" menu_of "$quillet_pid" >/dev/null
    xdotool key "$@"
    wait_until "the menus to close" eval '! menu_of "$quillet_pid" >/dev/null'
}

choose Right Down Return                  # Screen Font > Courier
choose Down Right Down Down Return        # Screen Font size > 12 pt
choose Down Down Right Down Return        # Lines per printed page > 65
choose Down Down Down Right Down Down Down Return # Wordwrap printed pages at character > 75

frame=$(frame_geometry "$id")
choose Up Return                          # Stay on top
wait_until "the window to be above the others" eval 'net_wm_state "$id" | grep -q _NET_WM_STATE_ABOVE'
[ "$(frame_geometry "$id")" = "$frame" ] || fail "stay on top moved the window: $frame to $(frame_geometry "$id")"
is_viewable "$id" || fail "stay on top hid the window"
[ "$(xdotool getactivewindow)" = "$id" ] || fail "stay on top took the focus from the window"

before=$(file_stamp "$settings_file")
send_keys "$id" F2
wait_for_change "$settings_file" "$before"
for expected in Font="Courier New" FontSize=12 LinesPerPage=65 WordWrapPos=75 StayOnTop=Yes; do
    key=${expected%%=*}
    [ "$(setting "$key")" = "${expected#*=}" ] || fail "$key saved as [$(setting "$key")], want [${expected#*=}]"
done

choose Up Return
wait_until "the window to be above no more" eval '! net_wm_state "$id" | grep -q _NET_WM_STATE_ABOVE'
[ "$(frame_geometry "$id")" = "$frame" ] || fail "ending stay on top moved the window"
