# quillet.exe under Wine: the notes file's text in the window by the line rules, the window where
# an empty settings store puts it, with its icon and menu keys, one copy per program folder even after a copy was killed,
# and nothing written by starting.
source "$(dirname "$0")/wine_lib.sh"
start_desktop
start_wine
# Leading empty lines go, LF and CR LF both end a line, and the last line end adds no line.
printf '\n\r\nfirst line\nsecond line\r\n' >"$notes_file"
before=$(tree_stamp "$program_dir")

start_quillet
first=$quillet_pid
id=$(wait_for_window "$first" Quillet)
# The frame where an empty store puts it, 3500 x 4000 twips at 1000, 300, at 15 twips a pixel:
# 233 x 267 pixels at 67, 20, within which Wine's frame takes a border of 4 pixels and a title
# bar of 19; the X window holds the menu bar and the client area.
read -r x y w h < <(client_geometry "$id")
[ "$x $y $w $h" = "71 43 225 240" ] || fail "the window's inside at $x,$y ${w}x$h, want 71,43 225x240"
# The edit control's own keys select all and copy it (Ctrl+Insert belongs to no menu item); Wine
# hands the clipboard to X with LF line ends.
send_keys "$id" ctrl+Home ctrl+shift+End ctrl+Insert
wait_until "the text on the clipboard" eval '[ "$(clipboard)" = "$(printf "first line\nsecond line")" ]'
for size in 16 32; do
    xprop -id "$id" _NET_WM_ICON | grep -q "Icon ($size x $size)" || fail "the window has no $size x $size icon"
done

start_quillet
second=$quillet_pid
watch_for_window "$second" Quillet
box=$(wait_for_message_box "$second" Silly)
press_ok "$box"
wait_for_exit "$second"
check_never_shown "$second" Quillet
is_running "$first" || fail "the first copy ended"

# A copy that was killed leaves nothing that blocks the next one.
kill -KILL "$first"
wait_for_exit "$first"
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)

# F9 reaches the menu, not the text box, and ends the program without a word.
send_keys "$id" F9
wait_for_exit "$quillet_pid"
[ "$(tree_stamp "$program_dir")" = "$before" ] || fail "the program folder changed: $(tree_stamp "$program_dir")"
no_settings || fail "starting wrote settings: $(wine reg query 'HKCU\Software\Quillet' /s)"
