# `make install` puts the program in the user's folder and a valid menu entry in the user's
# applications folder; the desktop starts the program from that entry, and it keeps its notes in
# that folder; `make uninstall` takes the program and the entry away and leaves the notes. Once
# in the default places, once in a folder whose path holds characters that the entry has to
# quote or escape, with XDG_DATA_HOME set.
source "$(dirname "$0")/lib.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${QUILLET_BUILD_DIR:-$(dirname "$quillet_binary")/..}
export HOME=$work/home
unset XDG_DATA_HOME
mkdir -p "$HOME"
start_desktop

run_make() {
    make -s -C "$source_dir" -o deps -o release RELEASE_DIR="$build_dir" "$@" >"$work/make.log" 2>&1 ||
        fail "make $*: $(cat "$work/make.log")"
}

# A value of the entry as the desktop reads it: a doubled backslash is one.
entry_value() {
    sed -n "s/^$2=//p" "$1" | sed 's/\\\\/\\/g'
}

# Starts the program the way the desktop's menu does and waits for its window; sets quillet_pid.
launch_from_menu() {
    local id
    gio launch "$1" >>"$work/gio.log" 2>&1 || fail "gio launch $1: $(cat "$work/gio.log")"
    wait_until "a window titled Quillet" eval 'xdotool search --onlyvisible --name "^Quillet\$" >/dev/null'
    id=$(xdotool search --onlyvisible --name '^Quillet$' | head -n1)
    quillet_pid=$(xdotool getwindowpid "$id")
    started_pids+=("$quillet_pid")
}

# The entry is valid, names an icon that is there, and starts this folder's program, which keeps
# its notes in the folder.
check_menu_entry() {
    local folder=$1 entry=$2 id
    [ -f "$entry" ] || fail "no menu entry at $entry"
    desktop-file-validate "$entry" || fail "desktop-file-validate found fault with $entry"
    [ -f "$(entry_value "$entry" Icon)" ] || fail "the entry's icon $(entry_value "$entry" Icon) is not there"

    launch_from_menu "$entry"
    id=$(wait_for_window "$quillet_pid" Quillet)
    [ "$(readlink "/proc/$quillet_pid/exe")" = "$folder/quillet" ] ||
        fail "the menu started $(readlink "/proc/$quillet_pid/exe"), not $folder/quillet"
    type_text "$id" 'from the menu'
    send_keys "$id" F2
    wait_until "the notes file in $folder" test -f "$folder/quillet.txt"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
    expect_bytes "$folder/quillet.txt" 'from the menu\r\n'
}

check_install_and_uninstall() {
    local folder=$1 entry=$2
    shift 2
    run_make install "$@"
    check_menu_entry "$folder" "$entry"

    # Uninstalling another folder leaves this folder's entry alone.
    run_make uninstall PREFIX="$work/elsewhere"
    [ -f "$entry" ] || fail "uninstalling another folder removed $entry"

    run_make uninstall "$@"
    [ ! -e "$entry" ] || fail "the menu entry $entry is still there"
    [ "$(ls -A "$folder")" = quillet.txt ] || fail "after uninstalling, $folder holds: $(ls -A "$folder")"
    expect_bytes "$folder/quillet.txt" 'from the menu\r\n'
}

check_install_and_uninstall "$HOME/Quillet" "$HOME/.local/share/applications/quillet.desktop"

export XDG_DATA_HOME=$work/data
entry=$XDG_DATA_HOME/applications/quillet.desktop
odd="$HOME/my notes \$HOME \"quoted\" 'single' \`tick\` ;&(x)"
# make reads "$$" on its command line as "$".
check_install_and_uninstall "$odd" "$entry" PREFIX="${odd//\$/\$\$}"

# A program folder moved where the user likes, as one unpacks the release archive, is added to
# the menu and taken off it by its own desktop-entry.sh, even with a backslash in its path (which
# CMake would take for a separator).
cmake --install "$build_dir" --prefix "$work/staging" >"$work/cmake.log" || fail "cmake --install: $(cat "$work/cmake.log")"
moved="$odd back\\slash"
mv "$work/staging" "$moved"
"$moved/desktop-entry.sh" >"$work/entry.log" || fail "desktop-entry.sh: $(cat "$work/entry.log")"
check_menu_entry "$moved" "$entry"
"$moved/desktop-entry.sh" --remove >"$work/entry.log" || fail "desktop-entry.sh --remove: $(cat "$work/entry.log")"
[ ! -e "$entry" ] || fail "desktop-entry.sh --remove left $entry"

# No launcher built on GLib can start a program whose path holds a "%": no entry is written.
mv "$moved" "$HOME/100%"
if "$HOME/100%/desktop-entry.sh" >"$work/entry.log" 2>&1; then
    fail "desktop-entry.sh added a folder with a % in its path"
fi
[ ! -e "$entry" ] || fail "an entry was written for $HOME/100%"
