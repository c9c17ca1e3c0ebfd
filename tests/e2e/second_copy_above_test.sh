# With Stay on top on, the "Silly" box of a second copy shows above the running window and has
# the keyboard: a Return typed at once, to no window in particular, closes it.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'notes\r\n' >"$notes_file"
# The running window covers the middle of the screen, where the box opens.
write_settings WindowTop=0 WindowLeft=0 WindowHeight=15000 WindowWidth=19000 StayOnTop=Yes

start_quillet
first=$quillet_pid
first_id=$(wait_for_window "$first" Quillet)
net_wm_state "$first_id" | grep -q _NET_WM_STATE_ABOVE || fail "the first copy is not on top"
xdotool windowactivate --sync "$first_id"

start_quillet
second=$quillet_pid
box=$(wait_for_message_box "$second" Silly)
patience=5 poll is_above "$first_id" "$box" ||
    fail "the box is below the running window: stacking $(stacking), box $box, window $first_id"
patience=5 poll has_keyboard "$box" ||
    fail "the box has not the keyboard: active $(xdotool getactivewindow 2>/dev/null), box $((box))"
xdotool key Return
wait_until "the box to close" window_gone "$box"
wait_for_exit "$second"
is_viewable "$first_id" || fail "the first copy's window went away"
