# The stored StayOnTop option is in force from the start, and the window opens exactly where the
# settings put it.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'notes\r\n' >"$notes_file"

for stay in Yes No; do
    write_settings WindowTop=1500 WindowLeft=3000 WindowHeight=5000 WindowWidth=4000 "StayOnTop=$stay"
    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    menu_bar=$(menu_bar_height "$id" "$quillet_pid")
    expect_layout "$id" "$menu_bar" 1500 3000 5000 4000
    above=No
    net_wm_state "$id" | grep -q _NET_WM_STATE_ABOVE && above=Yes
    [ "$above" = "$stay" ] || fail "StayOnTop=$stay: $(net_wm_state "$id")"

    send_keys "$id" F8
    wait_for_exit "$quillet_pid"
    [ "$(setting StayOnTop)" = "$stay" ] || fail "StayOnTop=$stay saved as $(setting StayOnTop)"
done
