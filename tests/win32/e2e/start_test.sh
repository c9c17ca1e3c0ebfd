# quillet.exe under Wine: the notes file's text in the window by the line rules, the window as
# designed with its icon and menu keys, one copy per program folder even after a copy was killed,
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
# The client area as designed: 3165 x 4365 twips with its corner at 7965, 1125, at 15 twips a
# pixel; the X window holds the menu bar above it.
read -r x y w h < <(client_geometry "$id")
[ "$x" -eq 531 ] && [ "$w" -eq 211 ] && [ "$((y + h))" -eq $((75 + 291)) ] ||
    fail "client area at $x,$y ${w}x$h, want 531,75 211x291 below the menu bar"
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
