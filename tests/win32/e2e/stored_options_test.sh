# The stored options, applied by the next start under Wine and seen from outside: each Options
# submenu, opened from the keyboard, marks the item of the stored value and none of its
# neighbours; the text box shows the stored face (ten l's as wide as ten W's in a fixed-pitch
# face, far narrower in the default one), and F8 writes that face back as the one in effect.
source "$(dirname "$0")/wine_lib.sh"
start_desktop
start_wine
add_windows_faces
printf 'llllllllll\r\nWWWWWWWWWW\r\n' >"$notes_file"

# The open menus other than the one given.
other_menus() {
    menus_of "$quillet_pid" | grep -vx "$1"
}

# Opens the Options menu, walks it with the keys given, and prints the marks of the menu the walk
# opens (the Options menu itself without keys), once its rows are drawn; then closes the menus.
# Captions begin where that of Screen Font does, the Options menu's first row, which opens a
# submenu and so never carries a mark.
marks_of() {
    local rows=$1 options menu captions lefts open
    shift
    send_keys "$id" alt+o
    wait_until "the Options menu to open" eval '[ -n "$(menus_of "$quillet_pid")" ]'
    options=$(menus_of "$quillet_pid")
    menu=$options
    captions=$(settled_rows "$options" 5)
    if [ $# -gt 0 ]; then
        xdotool key "$@"
        wait_until "the submenu to open" eval '[ -n "$(other_menus "$options")" ]'
        menu=$(other_menus "$options")
    fi
    lefts=$(settled_rows "$menu" "$rows")
    marks_of_rows ${captions%% *} $lefts
    until [ -z "$(menus_of "$quillet_pid")" ]; do
        open=$(menus_of "$quillet_pid" | wc -l)
        xdotool key Escape
        wait_until "a menu to close" eval '[ "$(menus_of "$quillet_pid" | wc -l)" -lt "$open" ]'
    done
    # The menu bar gives the keyboard back to the text.
    xdotool key Escape
}

# Screen Font, Screen Font size, Lines per printed page, Wordwrap printed pages at character and
# the Options menu itself (four submenus, then Stay on top), as the marks of their rows.
expect_marks() {
    local want=("$@") have=()
    have+=("$(marks_of 2 Right)")
    have+=("$(marks_of 3 Down Right)")
    have+=("$(marks_of 3 Down Down Right)")
    have+=("$(marks_of 4 Down Down Down Right)")
    have+=("$(marks_of 5)")
    [ "${have[*]}" = "${want[*]}" ] || fail "the marks of font, size, lines, wrap and Options: ${have[*]}, want ${want[*]}"
}

# The widths in pixels of the text box's first two lines of text, black on its grey.
line_widths() {
    import -window "$id" png:- 2>/dev/null | convert - -depth 8 -compress none ppm:- 2>/dev/null |
        awk '{ for (i = 1; i <= NF; i++) token[++n] = $i }
        END {
            w = token[2]; h = token[3]
            # The text box is where its grey fills most rows and columns: not the scroll bar,
            # where a little of that grey shades the buttons.
            for (y = 0; y < h; y++) for (x = 0; x < w; x++) {
                p = 5 + 3 * (y * w + x)
                if (token[p] == 192 && token[p + 1] == 192 && token[p + 2] == 192) { column[x]++; row[y]++ }
            }
            for (x = 0; x < w; x++) if (column[x] > wide) wide = column[x]
            for (y = 0; y < h; y++) if (row[y] > tall) tall = row[y]
            left = w; right = -1; top = h; bottom = -1
            for (x = 0; x < w; x++) if (column[x] > wide / 2) { if (x < left) left = x; right = x }
            for (y = 0; y < h; y++) if (row[y] > tall / 2) { if (y < top) top = y; bottom = y }
            lines = 0; inside = 0
            for (y = top; y <= bottom; y++) {
                from = -1; to = -1
                for (x = left; x <= right; x++) {
                    p = 5 + 3 * (y * w + x)
                    if (token[p] < 96 && token[p + 1] < 96 && token[p + 2] < 96) { if (from < 0) from = x; to = x }
                }
                if (from < 0) { inside = 0; continue }
                if (!inside) { lines++; inside = 1; start[lines] = from; end[lines] = to }
                if (from < start[lines]) start[lines] = from
                if (to > end[lines]) end[lines] = to
            }
            print end[1] - start[1] + 1, end[2] - start[2] + 1
        }'
}

# Waits until the two lines are drawn with the ten l's at least (ge) or at most (le) the share of
# the ten W's width given in per cent.
expect_face() {
    local compare=$1 share=$2 what=$3
    send_keys "$id" ctrl+End # the caret away from the lines measured
    patience=10 poll eval 'read -r i w < <(line_widths) && [ "$w" -gt 0 ] && [ $((100 * i / w)) -$compare "$share" ]' ||
        fail "$what: ten l's and ten W's drawn $(line_widths) pixels wide"
}

start_stored() {
    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
}

# Leaves by the key given, F8 or F9.
leave() {
    send_keys "$id" "$1"
    wait_for_exit "$quillet_pid"
}

# The default face, MS Sans Serif; 12 pt, 65 lines a page, wrap at 70, on top.
store_settings Font= FontSize=12 LinesPerPage=65 WordWrapPos=70 StayOnTop=Yes
start_stored
expect_marks x- --x -x- --x- ----x
expect_face le 50 "MS Sans Serif"
leave F9

# Courier New; 10 pt, which is 13 pixels at 96 dots an inch and so 9.75 points in effect, still
# marking 10 pt; 70 lines, wrap at 75, not on top.
store_settings Font="Courier New" FontSize=10 LinesPerPage=70 WordWrapPos=75 StayOnTop=No
start_stored
expect_marks -x -x- --x ---x -----
expect_face ge 80 "Courier New"
leave F8
[ "$(registry_value Font)" = "Courier New" ] || fail "Font came back as $(registry_value Font)"

# A face that Wine has here of its own and Windows lacks marks neither face item; 8 pt, 60 lines,
# wrap at 60.
store_settings Font="Liberation Mono" FontSize=8 LinesPerPage=60 WordWrapPos=60
start_stored
expect_marks -- x-- x-- x--- -----
expect_face ge 80 "Liberation Mono"
leave F8
[ "$(registry_value Font)" = "Liberation Mono" ] || fail "Font came back as $(registry_value Font)"
