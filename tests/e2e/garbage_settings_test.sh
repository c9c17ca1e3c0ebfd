# Any text in any of the nine settings, and a settings file that is garbage or cannot be read: the
# program starts with its window and every value set, and a save then stores sound values, which
# the next start loads and saves again unchanged. A settings file that is there but is not read
# (one that cannot be read, a FIFO, a device, a huge file) neither holds up the start nor is
# written over: the save stores the notes, reports the settings, and the program runs on.
source "$(dirname "$0")/lib.sh"
start_desktop
as_any_user
printf 'notes\r\n' >"$notes_file"

keys=(WindowTop WindowLeft WindowHeight WindowWidth FontSize Font StayOnTop LinesPerPage WordWrapPos)
number='-?[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?'
positive='[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?'

# Fails unless the saved settings are sound: the numbers numbers (sizes positive), the print
# options the given integer and StayOnTop the given text.
expect_sound() {
    local what=$1 lines=$2 stay=$3 key value
    for key in WindowTop WindowLeft; do
        [[ $(setting "$key") =~ ^$number$ ]] || fail "$what: $key saved as [$(setting "$key")]"
    done
    for key in WindowHeight WindowWidth FontSize; do
        [[ $(setting "$key") =~ ^$positive$ ]] && [[ ! $(setting "$key") =~ ^0(\.0*)?$ ]] ||
            fail "$what: $key saved as [$(setting "$key")]"
    done
    for key in LinesPerPage WordWrapPos; do
        value=$(setting "$key")
        [ "$value" = "$lines" ] || fail "$what: $key saved as [$value], want $lines"
    done
    [ "$(setting StayOnTop)" = "$stay" ] || fail "$what: StayOnTop saved as [$(setting StayOnTop)], want [$stay]"
}

# Starts the program, saves, and checks what it saved; then starts it again on what was saved and
# checks that a second save changes nothing.
start_and_save() {
    local what=$1 lines=$2 stay=$3 before saved
    before=$(file_stamp "$settings_file")
    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    [ "$(windows_of "$quillet_pid")" = "$id main Quillet" ] || fail "$what: shows $(windows_of "$quillet_pid")"
    send_keys "$id" F2
    wait_for_change "$settings_file" "$before"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
    expect_sound "$what" "$lines" "$stay"

    saved=$(cat "$settings_file")
    before=$(file_stamp "$settings_file")
    start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    send_keys "$id" F2
    wait_for_change "$settings_file" "$before"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
    [ "$(cat "$settings_file")" = "$saved" ] || fail "$what: the next save changed [$saved] into [$(cat "$settings_file")]"
}

# the value given to all nine keys (printf %b), and what the print options become
values=(
    '|60'
    '   |60'
    '1e30|60'
    "$(printf '9%.0s' {1..400})|60"
    '-5000|-5000'
    '12.75|13'
    '1e3|1000'
    'NaN|60'
    'inf|60'
    '-inf|60'
    '1,5|60'
    '0x10|60'
    '\x01\xff\xfe\x1b[31m\x7f|60'
    '"quoted" ; comment|60'
)
for row in "${values[@]}"; do
    value=${row%|*}
    lines=${row##*|}
    what="every key [${value:0:20}$([ ${#value} -le 20 ] || echo ...)]"
    echo "$what"
    mkdir -p "$(dirname "$settings_file")"
    {
        printf '[Screen%%20Layout]\n'
        for key in "${keys[@]}"; do
            printf '%s=%b\n' "$key" "$value"
        done
    } >"$settings_file"
    # A stay-on-top text other than Yes and No runs neither routine, so the empty state is saved.
    start_and_save "$what" "$lines" ""
done

# Whole files of garbage, and files that are not read.
garbage=(
    'binary'
    'brackets'
    'nuls'
    'unreadable'
    'write-only'
    'fifo'
    'zero'
    'huge'
)
for kind in "${garbage[@]}"; do
    what="a settings file of $kind"
    echo "$what"
    rm -rf "$(dirname "$settings_file")"
    mkdir -p "$(dirname "$settings_file")"
    case $kind in
        binary) awk 'BEGIN { srand(7); for (i = 0; i < 4096; i++) printf "%c", int(rand() * 256) }' >"$settings_file" ;;
        brackets) printf '[[[\n]]]\n===\n[Screen%%20Layout\nWindowTop\n=300\n%%%%%%=\n' >"$settings_file" ;;
        nuls) head -c 4096 /dev/zero >"$settings_file" ;;
        # A link to /proc/self/mem, whose first page reads fail.
        unreadable) ln -s /proc/self/mem "$settings_file" ;;
        write-only) write_settings WindowTop=1500 && chmod 0200 "$settings_file" ;;
        fifo) mkfifo "$settings_file" ;;
        zero) ln -s /dev/zero "$settings_file" ;;
        huge) write_settings WindowTop=1500 && head -c 1000000 /dev/zero | tr '\0' x >>"$settings_file" ;;
    esac
    case $kind in
        binary | brackets | nuls) start_and_save "$what" 60 No ;;
        *)
            before=$(file_stamp "$settings_file")
            printf 'notes\r\n' >"$notes_file"
            start_quillet
            id=$(wait_for_window "$quillet_pid" Quillet)
            send_keys "$id" ctrl+End
            type_text "$id" ' kept'
            send_keys "$id" F2
            box=$(wait_for_message_box "$quillet_pid" Quillet)
            press_ok "$box"
            is_running "$quillet_pid" || fail "$what: the program ended"
            expect_bytes "$notes_file" 'notes kept\r\n'
            [ "$(file_stamp "$settings_file")" = "$before" ] || fail "$what: the settings file was written over"
            send_keys "$id" F9
            wait_for_exit "$quillet_pid"
            ;;
    esac
done
