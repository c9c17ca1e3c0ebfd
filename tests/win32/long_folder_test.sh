#!/usr/bin/env bash
# The Win32 backend's tests of the running program, run from a folder whose path is longer than
# MAX_PATH: the program finds its folder and reads its version resource there too.
# Usage: long_folder_test.sh WIN32_TESTS_EXE
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-long.XXXXXX")
trap 'rm -rf "$work"' EXIT
folder=$work
while [ "${#folder}" -le 300 ]; do folder+="/a folder of a rather long name"; done
mkdir -p "$folder"
cp "$1" "$folder/"
wine "$folder/$(basename "$1")" --gtest_filter='Win32Application.*'
