# The program takes no arguments: the toolkit's own options on the command line change nothing.
# The title stays "Quillet", the stored layout is the one applied, the menu bar reads from the
# left, and the window comes up on the desktop's own display.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'notes\r\n' >"$notes_file"
# Wide enough that a mirrored menu bar would open the File menu well away from the left edge.
write_settings WindowTop=1500 WindowLeft=3000 WindowHeight=5000 WindowWidth=6000 StayOnTop=No

for arguments in '-title Other' '-qwindowtitle Other' '-geometry 150x120+0+0' \
    '-qwindowgeometry 150x120+0+0' '-reverse' '-platform offscreen' '-display :77' \
    '-style windows -stylesheet /nonexistent' '--help' 'quillet.txt'; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    (cd / && exec "$program_dir/quillet" $arguments) >>"$work/quillet.log" 2>&1 &
    quillet_pid=$!
    started_pids+=("$quillet_pid")
    id=$(patience=10 wait_for_window "$quillet_pid" Quillet) || fail "$arguments: no window titled Quillet"
    menu_bar=$(menu_bar_height "$id" "$quillet_pid")
    expect_layout "$id" "$menu_bar" 1500 3000 5000 6000

    send_keys "$id" alt+f
    wait_until "the File menu to open" menu_of "$quillet_pid" >/dev/null
    read -r menu_x _ _ _ < <(client_geometry "$(menu_of "$quillet_pid")")
    read -r x _ _ _ < <(client_geometry "$id")
    [ $((menu_x - x)) -lt 20 ] || fail "$arguments: the File menu opens $((menu_x - x)) px from the left"
    send_keys "$id" Escape Escape F9
    wait_for_exit "$quillet_pid"
done
