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

expect_second_copy_above "$first_id"
