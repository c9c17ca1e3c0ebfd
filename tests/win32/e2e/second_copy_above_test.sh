# Under Wine too, with Stay on top on, the "Silly" box of a second copy shows above the running
# window and has the keyboard: a Return typed at once, to no window in particular, closes it.
source "$(dirname "$0")/wine_lib.sh"
start_desktop
start_wine
printf 'notes\r\n' >"$notes_file"
# The running window covers the middle of the screen, where the box opens.
store_settings WindowTop=0 WindowLeft=0 WindowHeight=15000 WindowWidth=19000 StayOnTop=Yes

start_quillet
first=$quillet_pid
first_id=$(wait_for_window "$first" Quillet)
wait_until "the first copy on top" eval 'net_wm_state "$first_id" | grep -q _NET_WM_STATE_ABOVE'
xdotool windowactivate --sync "$first_id"

expect_second_copy_above "$first_id"
