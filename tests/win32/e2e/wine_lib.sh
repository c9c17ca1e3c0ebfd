# Shared set-up for the end-to-end tests of quillet.exe: the Linux tests' desktop and window
# helpers (../../e2e/lib.sh), with a Wine prefix of the test's own in place of the settings
# folder. Everything started here is stopped by the EXIT trap: the processes by their ids, and
# the prefix's own wineserver by its prefix.

source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib.sh"

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No offer to install Wine's .NET and browser engines into the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
mv "$program_dir/quillet" "$program_dir/quillet.exe"
settings_key='HKCU\Software\Quillet\Screen Layout'

stop_wine_server() {
    [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null || true
}
before_cleanup=stop_wine_server

# Makes the prefix once the desktop runs, and keeps its server up between the programs.
start_wine() {
    mkdir -p "$WINEPREFIX"
    wineserver -p
    wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$work/wineboot.log")"
}

# Starts the copy in the program directory, or in the directory given; its pid is in quillet_pid.
start_quillet() {
    local dir=${1:-$program_dir}
    (cd "$dir" && exec wine "$dir/quillet.exe") >>"$work/quillet.log" 2>&1 &
    quillet_pid=$!
    started_pids+=("$quillet_pid")
}

# The id of the process's visible window with that title, of any kind.
titled_window() {
    windows_of "$1" | awk -v title="$2" '{ id = $1; $1 = $2 = "" } substr($0, 3) == title { print id; found = 1; exit }
        END { exit !found }'
}

# Wine gives a message box without an owner the window type of a main window, so a box is
# found by its title alone.
wait_for_message_box() {
    wait_until "a message box titled '$2' from process $1" titled_window "$1" "$2" >/dev/null
    titled_window "$1" "$2"
}

# A value of the settings key as Wine's registry holds it; fails when there is none.
registry_value() {
    wine reg query "$settings_key" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v key="$1" '$1 == key && $2 == "REG_SZ" { sub(/^[^R]*REG_SZ +/, ""); print; found = 1 }
            END { exit !found }'
}

# True when the start wrote no settings at all.
no_settings() {
    ! wine reg query 'HKCU\Software\Quillet' >/dev/null 2>&1
}
