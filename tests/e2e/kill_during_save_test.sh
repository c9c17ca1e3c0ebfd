# SIGKILL at random moments while Save (F2) is pressed again and again on a notes file of
# several megabytes: after every kill the notes file holds, byte for byte, either its old or its
# new content, and the settings file is whole. The old file has LF line ends, which a save turns
# into CR LF, so the two contents differ all along the file.
source "$(dirname "$0")/fault_lib.sh"
start_desktop

kills=20
all_keys="Font FontSize LinesPerPage StayOnTop WindowHeight WindowLeft WindowTop WindowWidth WordWrapPos "

awk 'BEGIN { for (i = 1; i <= 50000; i++) printf "line %05d: a notes file of several megabytes, saved again and again\n", i }' \
    >"$work/old"
sed 's/$/\r/' "$work/old" >"$work/new"

# True while the process has a file in the program directory open: the notes file being written,
# under whatever name (an unnamed new file shows as "#inode (deleted)").
writing() {
    find "/proc/$1/fd" -lname "$program_dir/*" 2>/dev/null | grep -q .
}

# The same, without starting a process, for a loop that must be quick.
has_notes_open() {
    local fd
    for fd in "/proc/$1"/fd/*; do
        [[ $fd -ef $notes_file ]] && return 0
    done
    return 1
}

# Returns once the program writes the notes: at once when it has the notes file itself open, a
# random moment up to 50 ms later when it has a new file open beside it; fails when it does
# neither for a while. Most of the time goes to the quick test.
catch_writing() {
    local i
    for ((i = 0; i < 200; i++)); do
        has_notes_open "$1" && return 0
    done
    writing "$1" || return 1
    sleep "$(printf '0.%03d' $((RANDOM % 50)))"
}

old=0 new=0 torn=0 mid_write=0 leftovers=0
for ((round = 1; round <= kills; round++)); do
    cp "$work/old" "$notes_file"
    write_settings WindowTop=300 WindowLeft=1005 WindowHeight=4005 WindowWidth=3495 FontSize=10 \
        "Font=MS Sans Serif" StayOnTop=No LinesPerPage=65 WordWrapPos=70
    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    xdotool windowactivate --sync "$id"
    xdotool key --repeat 500 --delay 20 F2 &
    keys_pid=$!
    started_pids+=("$keys_pid")
    # Every other kill comes at a random moment within 1.5 s; the others while the notes are
    # being written: the moment the program has the notes file itself open (a save that wrote
    # into it would be caught halfway), or a random moment up to 50 ms after it opened a new file
    # beside it.
    if ((round % 2)); then
        sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", r % 1500 / 1000 }')"
        if writing "$quillet_pid"; then
            mid_write=$((mid_write + 1))
        fi
    else
        give_up=$((SECONDS + patience))
        until catch_writing "$quillet_pid"; do
            [ "$SECONDS" -lt "$give_up" ] || fail "kill $round: the program wrote no notes"
        done
        mid_write=$((mid_write + 1))
    fi
    kill -KILL "$quillet_pid"
    wait "$quillet_pid" 2>/dev/null || true
    kill "$keys_pid" 2>/dev/null || true
    wait "$keys_pid" 2>/dev/null || true

    if cmp -s "$notes_file" "$work/old"; then
        old=$((old + 1))
    elif cmp -s "$notes_file" "$work/new"; then
        new=$((new + 1))
    else
        torn=$((torn + 1))
    fi
    [ "$(sed -n 's/=.*//p' "$settings_file" | sort | tr '\n' ' ')" = "$all_keys" ] ||
        fail "kill $round left the settings: $(cat "$settings_file")"
    extra=$(cd "$program_dir" && ls -A | grep -vx -e quillet -e quillet.txt || true)
    if [ -n "$extra" ]; then
        echo "kill $round left" $extra
        leftovers=$((leftovers + 1))
        (cd "$program_dir" && rm -f $extra)
    fi
done

echo "kills: $kills, $mid_write of them while the notes were being written; afterwards the old content $old times," \
    "the new $new times, torn $torn times; temporary files left $leftovers times"
[ "$torn" -eq 0 ] || fail "$torn of $kills kills left a notes file that is neither old nor new"
# The kills must not all come before the first save ends.
[ "$new" -gt 0 ] || fail "no save finished before a kill"

# After the last kill the next start reads the file and saves it whole.
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
send_keys "$id" F8
wait_for_exit "$quillet_pid"
expect_same "$notes_file" "$work/new"
