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

cleanup() {
    local pid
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

# Starts Xvfb on a display it picks itself, then openbox.
start_desktop() {
    local fifo=$work/display
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
    started_pids+=($!)
    local number
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=:$number
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    started_pids+=($!)
    local tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || fail "openbox did not start"
        sleep 0.1
    done
}

# Starts the copy in the program directory; its pid is in quillet_pid.
start_quillet() {
    (cd / && exec "$program_dir/quillet") >"$work/quillet.log" 2>&1 &
    quillet_pid=$!
    started_pids+=("$quillet_pid")
}

# Waits for a window of the given process with the given title; prints its id.
wait_for_window() {
    local pid=$1 title=$2 id tries=0
    while :; do
        id=$(xdotool search --all --pid "$pid" --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        tries=$((tries + 1))
        [ "$tries" -lt 150 ] || fail "no window titled '$title' from process $pid"
        sleep 0.1
    done
}

wait_for_exit() {
    local pid=$1 tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || fail "process $pid did not end"
        sleep 0.1
    done
    wait "$pid" 2>/dev/null || true
}

# The window's inner geometry (Qt's window: menu bar and client area) as "x y width height",
# in root coordinates (xdotool's figures for a reparented window include the decorations).
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# The frame's outer geometry as "x y width height", from the window manager's frame extents.
frame_geometry() {
    local id=$1 left right top bottom x y w h
    IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')
    read -r x y w h < <(client_geometry "$id")
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

net_wm_state() {
    xprop -id "$1" _NET_WM_STATE
}

setting() {
    sed -n "s/^$1=//p" "$settings_file"
}
