# Shared set-up for the end-to-end tests: a private X server with a window manager, a program
# directory and a settings location of the test's own, and helpers to drive the real window.
# Everything started here is stopped by the EXIT trap, by process id.

set -euo pipefail

quillet_binary=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-e2e.XXXXXX")
program_dir=$work/program
export XDG_CONFIG_HOME=$work/config
settings_file=$XDG_CONFIG_HOME/Quillet/Quillet.ini
notes_file=$program_dir/quillet.txt
mkdir -p "$program_dir" "$XDG_CONFIG_HOME"
cp "$quillet_binary" "$program_dir/quillet"
started_pids=()
# How long to wait for anything the program or the X server should do; generous, as the tests
# run in parallel on small machines.
patience=30

# A test's own last words (a Wine prefix's server, say), run before its processes are stopped.
before_cleanup=true

cleanup() {
    local pid
    "$before_cleanup"
    for pid in "${started_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command until it succeeds, for up to $patience seconds; returns whether it did.
poll() {
    local deadline=$((SECONDS + patience))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

wait_until() {
    local what=$1
    shift
    poll "$@" || fail "timed out waiting for $what"
}

# Starts Xvfb on a display it picks itself, then openbox. Arguments, if any, are Xvfb's screen
# options in place of one screen of 1280 x 1024.
start_desktop() {
    local fifo=$work/display screens=("$@")
    [ $# -gt 0 ] || screens=(-screen 0 1280x1024x24)
    mkfifo "$fifo"
    Xvfb -displayfd 3 "${screens[@]}" -dpi 96 -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
    started_pids+=($!)
    local number
    read -r -t "$patience" number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=:$number
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    started_pids+=($!)
    wait_until "openbox to start" eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
}

# What the program is started through, if anything (see as_any_user).
quillet_launcher=()

# From here on the program starts without the two capabilities that let root pass any file's
# mode, so that a mode stops it as it stops any other user.
as_any_user() {
    if [ "$(id -u)" -eq 0 ]; then quillet_launcher=(setpriv --bounding-set=-dac_override,-dac_read_search --); fi
}

# Starts the copy in the program directory, or in the directory given; its pid is in quillet_pid.
start_quillet() {
    local dir=${1:-$program_dir}
    (cd / && exec "${quillet_launcher[@]}" "$dir/quillet") >>"$work/quillet.log" 2>&1 &
    quillet_pid=$!
    started_pids+=("$quillet_pid")
}

# The visible windows of a process, one "id kind title" line each; kind is main, dialog or menu.
# Menus are the windows the window manager does not manage (Qt does not always mark a menu shown
# again with a menu type).
windows_of() {
    local pid=$1 id type kind
    for id in $(xdotool search --all --pid "$pid" --onlyvisible --name '' 2>/dev/null || true); do
        type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
        case $type in
            *_NET_WM_WINDOW_TYPE_DIALOG*) kind=dialog ;;
            *_MENU*) kind=menu ;;
            *) kind=main ;;
        esac
        if [ "$kind" = main ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            kind=menu
        fi
        echo "$id $kind $(xdotool getwindowname "$id" 2>/dev/null || true)"
    done
}

# Prints the id of the process's visible window of that kind and title, if there is one.
find_window() {
    local pid=$1 kind=$2 title=$3 id k t
    while read -r id k t; do
        [ "$k" = "$kind" ] && [ "$t" = "$title" ] && { echo "$id"; return 0; }
    done < <(windows_of "$pid")
    return 1
}

# Waits for a main window of the given process with the given title; prints its id.
wait_for_window() {
    wait_until "a window titled '$2' from process $1" find_window "$1" main "$2" >/dev/null
    find_window "$1" main "$2"
}

# Waits for a message box of the given process with the given title; prints its id.
wait_for_message_box() {
    wait_until "a message box titled '$2' from process $1" find_window "$1" dialog "$2" >/dev/null
    find_window "$1" dialog "$2"
}

is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

window_gone() {
    ! is_viewable "$1"
}

# Presses keys in the window the way a user does: the window is made active first.
send_keys() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id"
    xdotool key "$@"
}

# Types the text; each line break is a press of Return (xdotool would type a Linefeed key).
type_text() {
    local line first=1
    xdotool windowactivate --sync "$1"
    while IFS= read -r line; do
        [ "$first" ] || xdotool key Return
        first=
        [ -z "$line" ] || xdotool type --delay 20 "$line"
    done <<<"$2"
}

# Presses OK (Return) in a message box and waits for it to go away.
press_ok() {
    send_keys "$1" Return
    wait_until "message box $1 to close" window_gone "$1"
}

is_running() {
    kill -0 "$1" 2>/dev/null
}

wait_for_exit() {
    local pid=$1
    wait_until "process $pid to end" eval "! is_running $pid"
    wait "$pid" 2>/dev/null || true
}

# Watches, until the process ends, for a main window titled as given; check_never_shown tells.
watch_for_window() {
    local pid=$1 title=$2
    (
        trap - EXIT
        while is_running "$pid"; do
            find_window "$pid" main "$title" >/dev/null && touch "$work/shown.$pid"
            sleep 0.05
        done
    ) &
    started_pids+=($!)
    watcher_pid=$!
}

check_never_shown() {
    wait "$watcher_pid" 2>/dev/null || true
    [ ! -e "$work/shown.$1" ] || fail "process $1 showed a window titled '$2'"
}

# The clipboard's plain text, as another program reads it (or that of the selection named).
clipboard() {
    xclip -o -selection "${1:-clipboard}" 2>/dev/null
}

# Another program owns the clipboard with this text (printf %b text) until something else
# takes it.
offer() {
    offered=$(printf '%b' "$1")
    printf '%s' "$offered" | xclip -i -quiet -selection clipboard >/dev/null 2>&1 &
    started_pids+=($!)
    wait_until "xclip to own the clipboard" eval '[ "$(clipboard)" = "$offered" ]'
}

# The window's inner geometry (Qt's window: menu bar and client area) as "x y width height",
# in root coordinates (xdotool's figures for a reparented window include the decorations).
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# The frame's outer geometry as "x y width height", from the window manager's frame extents;
# fails while the window manager has not framed the window yet.
frame_geometry() {
    local id=$1 extents left right top bottom x y w h
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
    [[ $extents == *=* ]] || return 1
    IFS=', ' read -r left right top bottom <<<"${extents#*= }"
    read -r x y w h < <(client_geometry "$id")
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# The process's open drop-down menu, if there is one.
menu_of() {
    windows_of "$1" | awk '$2 == "menu" { print $1; found = 1; exit } END { exit !found }'
}

net_wm_state() {
    xprop -id "$1" _NET_WM_STATE
}

# Bottom to top, the windows the window manager stacks.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g'
}

# True when the second window given stands above the first in the window manager's stacking.
is_above() {
    local below=$(($1)) above=$(($2)) id seen=
    for id in $(stacking); do
        [ $((id)) = "$below" ] && seen=1
        [ $((id)) = "$above" ] && [ "$seen" ] && return 0
    done
    return 1
}

has_keyboard() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]
}

# Starts a second copy while the running window given stays on top and has the keyboard: the
# copy's "Silly" box stacks above that window and has the keyboard, a Return typed at once, to no
# window in particular, closes it, the copy ends and the running window stays.
expect_second_copy_above() {
    local first_id=$1 second box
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
}

# The menu bar's height in pixels, measured where the File menu drops down. The second Escape
# takes the keyboard back from the menu bar to the text.
menu_bar_height() {
    local id=$1 pid=$2 menu y menu_y
    send_keys "$id" alt+f
    wait_until "the File menu to open" menu_of "$pid" >/dev/null
    menu=$(menu_of "$pid")
    read -r _ y _ _ < <(client_geometry "$id")
    read -r _ menu_y _ _ < <(client_geometry "$menu")
    send_keys "$id" Escape
    wait_until "the File menu to close" window_gone "$menu"
    send_keys "$id" Escape
    echo $((menu_y - y))
}

twips_to_pixels() {
    awk -v t="$1" 'BEGIN { printf "%d\n", int(t / 15 + 0.5) }'
}

# The layout the window has, in the settings' terms (twips): "top left height width", where top
# and left are the frame's corner and height is that of the client area below the menu bar.
window_layout() {
    local id=$1 menu_bar=$2 fx fy cx cy cw ch
    read -r fx fy _ _ < <(frame_geometry "$id") || return 1
    read -r cx cy cw ch < <(client_geometry "$id")
    echo "$((fy * 15)) $((fx * 15)) $(((ch - menu_bar) * 15 + 690)) $((cw * 15 + 120))"
}

# Waits until the window shows the layout "top left height width" given in twips, to the pixel.
expect_layout() {
    local id=$1 menu_bar=$2 top=$3 left=$4 height=$5 width=$6 want
    want="$(($(twips_to_pixels "$top") * 15)) $(($(twips_to_pixels "$left") * 15))"
    want+=" $(($(twips_to_pixels $((height - 690))) * 15 + 690)) $(($(twips_to_pixels $((width - 120))) * 15 + 120))"
    if ! patience=10 poll eval '[ "$(window_layout "$id" "$menu_bar")" = "$want" ]'; then
        fail "window layout (top left height width, twips): want $want, have $(window_layout "$id" "$menu_bar")"
    fi
}

# The stored layout as "top left height width".
stored_layout() {
    echo "$(setting WindowTop) $(setting WindowLeft) $(setting WindowHeight) $(setting WindowWidth)"
}

setting() {
    sed -n "s/^$1=//p" "$settings_file"
}

# What identifies one version of a file: type, inode, size, time and content (a save replaces
# the file, so even an identical rewrite shows).
file_stamp() {
    local file=$1
    if [ -L "$file" ]; then
        echo "link $(stat -c '%i %y' "$file") $(readlink "$file")"
    elif [ -e "$file" ]; then
        echo "$(stat -c '%F %i %s %y' "$file") $( [ -f "$file" ] && md5sum <"$file")"
    else
        echo absent
    fi
}

wait_for_change() {
    local file=$1 before=$2
    wait_until "$file to change" eval '[ "$(file_stamp "$file")" != "$before" ]'
}

# Saves with F2 in the window and fails unless the notes file then holds exactly the bytes given
# as printf %b text.
save_expecting() {
    local id=$1 before
    before=$(file_stamp "$notes_file")
    send_keys "$id" F2
    wait_for_change "$notes_file" "$before"
    expect_bytes "$notes_file" "$2"
}

# A file's bytes as one line, with CR and LF written \r and \n (for messages).
bytes_of() {
    sed -z 's/\\/\\\\/g; s/\r/\\r/g; s/\n/\\n/g' "$1"
}

# Fails unless the file holds exactly the bytes given as printf %b text.
expect_bytes() {
    local file=$1 want=$work/want
    printf '%b' "$2" >"$want"
    cmp -s "$want" "$file" || fail "$file holds [$(bytes_of "$file")], want [$2]"
}

# Files in a directory tree with their stamps, to show that nothing was written there.
tree_stamp() {
    local file
    find "$1" -mindepth 1 | sort | while read -r file; do
        echo "$file $(file_stamp "$file")"
    done
}

# Every file the program could write: those beside it and its settings.
program_files_stamp() {
    tree_stamp "$program_dir"
    tree_stamp "$XDG_CONFIG_HOME"
}

# A settings file as the program would find it; arguments are "Key=value" lines.
write_settings() {
    mkdir -p "$(dirname "$settings_file")"
    printf '[Screen%%20Layout]\n' >"$settings_file"
    printf '%s\n' "$@" >>"$settings_file"
}
