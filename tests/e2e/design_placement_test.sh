# Without a notes file the settings are not loaded: the window takes its designed place, a
# client area of 3165 x 4365 twips below the menu bar with its top-left corner at 7965, 1125.
source "$(dirname "$0")/lib.sh"
start_desktop
write_settings WindowTop=1500 WindowLeft=3000 WindowHeight=5040 WindowWidth=4020 StayOnTop=Yes

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
menu_bar=$(menu_bar_height "$id" "$quillet_pid")
read -r x y w h < <(client_geometry "$id")
client_area="$x $((y + menu_bar)) $w $((h - menu_bar))"
[ "$client_area" = "531 75 211 291" ] ||
    fail "client area (x y width height, px): want 531 75 211 291, have $client_area"
! net_wm_state "$id" | grep -q _NET_WM_STATE_ABOVE || fail "stays on top: $(net_wm_state "$id")"
