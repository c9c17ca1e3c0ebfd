# Twenty copies started at the same moment from one program directory: exactly one shows its main
# window, every other one shows the "Silly" message and ends once it is closed. After the running
# copy is killed with SIGKILL, the next copy starts at once. Run for a few rounds.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'notes\r\n' >"$notes_file"

copies=20
rounds=3

# Counts the visible main windows titled Quillet and "Silly" boxes: "mains boxes". The X server
# is the test's own, so every window in it is one of the copies'.
census() {
    local id mains=0 boxes=0
    for id in $(xdotool search --all --onlyvisible --name '^(Quillet|Silly)$' 2>/dev/null || true); do
        case "$(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) $(xdotool getwindowname "$id" 2>/dev/null)" in
            *_DIALOG*Silly) boxes=$((boxes + 1)) ;;
            *_NORMAL*Quillet) mains=$((mains + 1)) ;;
        esac
    done
    echo "$mains $boxes"
}

all_at_gate() {
    local pid
    for pid in "${pids[@]}"; do
        [[ /proc/$pid/fd/0 -ef $gate ]] || return 1
    done
}

for ((round = 1; round <= rounds; round++)); do
    # The copies wait at a gate, a fifo: each has it open for reading, and they all go on together
    # when its one writer closes it.
    gate=$work/gate.$round
    mkfifo "$gate"
    pids=()
    for ((i = 0; i < copies; i++)); do
        (cd / && { read -r _ <"$gate" || true; } && exec "$program_dir/quillet") >>"$work/quillet.log" 2>&1 &
        pids+=($!)
        started_pids+=($!)
    done
    exec 3>"$gate"
    wait_until "every copy at the gate" all_at_gate
    exec 3>&-
    started=$EPOCHREALTIME
    wait_until "one window and $((copies - 1)) messages" eval '[ "$(census)" = "1 $((copies - 1))" ]'
    echo "round $round: one window and $((copies - 1)) messages after" \
        "$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }') s"

    # What a copy shows: its message box, else its main window. A busy machine can keep a window
    # out of a query for a moment, so each copy is asked again for a while.
    shows() {
        find_window "$1" dialog Silly >/dev/null || find_window "$1" main Quillet >/dev/null
    }
    for pid in "${pids[@]}"; do
        patience=10 poll shows "$pid" || fail "round $round: copy $pid shows neither"
        if box=$(find_window "$pid" dialog Silly); then
            find_window "$pid" main Quillet >/dev/null && fail "round $round: copy $pid shows a window and the message"
            press_ok "$box"
        else
            [ -z "${running:-}" ] || fail "round $round: copies $running and $pid show no message"
            running=$pid
            window=$(find_window "$pid" main Quillet) || fail "round $round: copy $pid shows neither"
        fi
    done
    for pid in "${pids[@]}"; do
        [ "$pid" = "$running" ] || wait_for_exit "$pid"
    done
    [ "$(census)" = "1 0" ] || fail "round $round: after the messages: $(census)"
    is_running "$running" || fail "round $round: the running copy ended"
    is_viewable "$window" || fail "round $round: the running copy's window went away"

    kill -KILL "$running"
    wait "$running" 2>/dev/null || true
    running=
    # A copy that took the killed one for a running copy would show the message, never its window.
    start_quillet
    started=$EPOCHREALTIME
    patience=10 wait_for_window "$quillet_pid" Quillet >/dev/null
    echo "round $round: the copy after the kill showed its window after" \
        "$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }') s"
    kill -KILL "$quillet_pid"
    wait "$quillet_pid" 2>/dev/null || true
done
echo "rounds: $rounds of $copies copies at once: one window and $((copies - 1)) messages each time"
