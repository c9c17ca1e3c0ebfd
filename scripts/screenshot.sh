#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture: Quillet's window with a few notes and its File
# menu open, in a real X server (Xvfb with openbox), taken with ImageMagick's import. The
# program runs in a folder and with settings of its own, never the user's.
#
# Usage: scripts/screenshot.sh [PROGRAM]   (by default the program of the default build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/default/src/quillet}
[ -x "$program" ] || { echo "No program at $program: build it first (make build)" >&2; exit 1; }
# Xvfb, openbox, xdotool, x11-utils, x11-xserver-utils and imagemagick are among the tests'.
"$root/scripts/install-deps.sh" "$root/scripts/packages-test.txt"

# The tests' own X set-up: a private server, a program folder and settings in a scratch folder.
source "$root/tests/e2e/lib.sh" "$program"
start_desktop
xsetroot -solid '#3a6ea5'
printf '%s\r\n' 'To do' '- ring the garage about the brakes' '- milk, bread, coffee, apples' \
    "- card for Anna's birthday (Friday)" '- return the library books' '- pay the window cleaner' \
    '' 'Monday' '- 9:30 dentist' '- 14:00 call about the boiler' '' 'Phone' \
    'Dentist: 01632 960418' 'Plumber: 01632 960772' 'Garage: 01632 960105' \
    >"$notes_file"
write_settings WindowTop=1200 WindowLeft=1500 WindowHeight=6690 WindowWidth=5520 StayOnTop=No

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
send_keys "$id" alt+f
wait_until "the File menu to open" menu_of "$quillet_pid" >/dev/null
menu=$(menu_of "$quillet_pid")
# Let both finish painting.
sleep 1

# The frame and the open menu, with a margin of the desktop around them.
read -r fx fy fw fh < <(frame_geometry "$id")
read -r mx my mw mh < <(client_geometry "$menu")
margin=12
left=$(( (fx < mx ? fx : mx) - margin ))
top=$(( (fy < my ? fy : my) - margin ))
right=$(( (fx + fw > mx + mw ? fx + fw : mx + mw) + margin ))
bottom=$(( (fy + fh > my + mh ? fy + fh : my + mh) + margin ))
import -window root "$work/screen.png"
mkdir -p "$root/docs"
convert "$work/screen.png" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -strip \
    "$root/docs/screenshot.png"
echo "Wrote $root/docs/screenshot.png"
