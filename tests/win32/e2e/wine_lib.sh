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

# Settings as the program would find them, "name=value" each; an empty value takes the value
# away, so that its default applies.
store_settings() {
    local entry
    for entry in "$@"; do
        if [ -n "${entry#*=}" ]; then
            wine reg add "$settings_key" /v "${entry%%=*}" /t REG_SZ /d "${entry#*=}" /f >/dev/null
        else
            wine reg delete "$settings_key" /v "${entry%%=*}" /f >/dev/null 2>&1 || true
        fi
    done
}

# True when the start wrote no settings at all.
no_settings() {
    ! wine reg query 'HKCU\Software\Quillet' >/dev/null 2>&1
}

# The two faces the program names and every Windows has, which Wine lacks here and would give
# as its first sans-serif face: in the prefix as Wine's own replacements, "MS Sans Serif" drawn
# with Liberation Sans and "Courier New" with the fixed-pitch Liberation Mono, each reported under
# its own name.
add_windows_faces() {
    local replacements='HKCU\Software\Wine\Fonts\Replacements'
    wine reg add "$replacements" /v "MS Sans Serif" /t REG_SZ /d "Liberation Sans" /f >/dev/null &&
        wine reg add "$replacements" /v "Courier New" /t REG_SZ /d "Liberation Mono" /f >/dev/null ||
        fail "the prefix's font replacements cannot be set"
}

# The process's open menus: Wine draws each as an override-redirect window of its own.
menus_of() {
    local id
    for id in $(xdotool search --all --pid "$1" --onlyvisible --name '' 2>/dev/null || true); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$id"
    done
    return 0
}

# Where each caption row of an open menu begins, from the top, in pixels from the menu's left: the
# first ink of the row, its check mark or else its caption; separators are no rows. Each pixel row
# is read against its colour in the first column inside the menu's frame, which Wine leaves to the
# item's background, highlighted or not.
menu_rows() {
    import -window "$1" png:- 2>/dev/null | convert - -colorspace gray -depth 8 -compress none pgm:- 2>/dev/null |
        awk '{ for (i = 1; i <= NF; i++) token[++n] = $i }
        END {
            if (token[1] != "P2") exit 1
            w = token[2]; h = token[3]
            for (y = 3; y < h - 3; y++) {
                background = token[5 + y * w + 3]; left[y] = -1
                for (x = 4; x < w - 4 && left[y] < 0; x++) {
                    v = token[5 + y * w + x]
                    if (v - background > 60 || background - v > 60) left[y] = x
                }
            }
            # Pixel rows with ink, a few blank ones apart at most, are one band; a band of one or
            # two rows is a separator.
            bands = 0; last = -10
            for (y = 3; y < h - 3; y++) {
                if (left[y] < 0) continue
                if (y - last > 3) { bands++; top[bands] = y; edge[bands] = left[y] }
                if (left[y] < edge[bands]) edge[bands] = left[y]
                bottom[bands] = y; last = y
            }
            for (b = 1; b <= bands; b++) if (bottom[b] - top[b] >= 2) printf "%d ", edge[b]
            print ""
        }'
}

# Waits until the menu shows that many caption rows, the same in two looks in a row, and prints
# where they begin.
settled_rows() {
    local menu=$1 rows=$2 now= last=
    patience=10 poll eval 'now=$(menu_rows "$menu"); [ "$(wc -w <<<"$now")" -eq "$rows" ] && [ "$now" = "$last" ] || { last=$now; false; }' ||
        fail "menu $menu never showed $rows rows steadily: last seen [$last]"
    echo "$now"
}

# The marks of rows beginning where given, with the captions beginning at the first argument: x
# for a row whose ink begins well in front of them, at its check mark, - for one without.
marks_of_rows() {
    local captions=$1 left marks=
    shift
    for left in "$@"; do
        if [ "$left" -lt $((captions - 4)) ]; then marks+=x; else marks+=-; fi
    done
    echo "$marks"
}
