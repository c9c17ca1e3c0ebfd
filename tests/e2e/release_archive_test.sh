# The release archive holds one folder, Quillet, with the program, its icon, the menu entry's
# installer, the README with its screenshot, the licence and the changes, and no notes file.
# Unpacked into a fresh directory, the program starts there and saves its notes beside itself.
source "$(dirname "$0")/lib.sh"
build_dir=${QUILLET_BUILD_DIR:-$(dirname "$quillet_binary")/..}

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
archives=("$work"/package/quillet-*-linux-*.tar.gz)
[ "${#archives[@]}" -eq 1 ] && [ -f "${archives[0]}" ] || fail "cpack made: $(ls "$work/package")"
contents=$(tar -tzf "${archives[0]}" | sed 's|^\./||; s|/$||' | sort | tr '\n' ' ')
want="Quillet Quillet/CHANGELOG.md Quillet/LICENSE Quillet/README.md Quillet/desktop-entry.sh"
want+=" Quillet/docs Quillet/docs/screenshot.png Quillet/quillet Quillet/quillet.svg "
[ "$contents" = "$want" ] || fail "the archive holds: $contents"

fresh=$work/fresh
mkdir "$fresh"
tar -xzf "${archives[0]}" -C "$fresh"
[ -x "$fresh/Quillet/quillet" ] && [ -x "$fresh/Quillet/desktop-entry.sh" ] || fail "unpacked, the programs cannot run"
start_desktop
start_quillet "$fresh/Quillet"
id=$(wait_for_window "$quillet_pid" Quillet)
type_text "$id" 'unpacked'
send_keys "$id" F2
wait_until "the notes file beside the unpacked program" test -f "$fresh/Quillet/quillet.txt"
send_keys "$id" F9
wait_for_exit "$quillet_pid"
expect_bytes "$fresh/Quillet/quillet.txt" 'unpacked\r\n'
