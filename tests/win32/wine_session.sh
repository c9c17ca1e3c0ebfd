#!/usr/bin/env bash
# Runs a command with a Wine of its own: a fresh 64-bit prefix in a temporary folder and a private
# X server for the programs that need a display, both gone when the command ends.
# Usage: wine_session.sh COMMAND [ARGUMENTS...]
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-wine.XXXXXX")
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No offer to install Wine's .NET and browser engines into the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
# No print system: the prefix finds no printers, whatever this machine has.
export CUPS_SERVER=$work/no-print-system.sock
xvfb_pid=

cleanup() {
    # Only this session's own wineserver, found by its prefix.
    [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 number <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number

mkdir "$WINEPREFIX"
# The server stays up between the command's programs, so each of them starts quickly.
wineserver -p
wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }
"$@"
