# At 192 dots an inch, twice the pixels of 96, the window keeps its design size in twips: the
# client area as designed, 3165 x 4365 twips at 7965, 1125, is twice as many pixels. With no notes
# file the settings are not read, so the window stays as designed.
source "$(dirname "$0")/wine_lib.sh"
start_desktop -screen 0 1920x1200x24
start_wine
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1 ||
    fail "the prefix's resolution cannot be set"

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
read -r x y w h < <(client_geometry "$id")
[ "$x" -eq 1062 ] && [ "$w" -eq 422 ] && [ "$((y + h))" -eq $((150 + 582)) ] ||
    fail "client area at $x,$y ${w}x$h, want 1062,150 422x582 below the menu bar"
