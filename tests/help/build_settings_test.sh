#!/usr/bin/env bash
# Configures the project with other addresses for the web page and the e-mail, builds only the
# help texts' test, and runs it expecting those addresses in the usage text.
set -euo pipefail
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-settings.XXXXXX")
trap 'rm -rf "$work"' EXIT
web=https://notes.example.net/quillet
mail=someone@example.com
cmake -S "$source_dir" -B "$work" -G Ninja -DQUILLET_WEB_PAGE="$web" -DQUILLET_EMAIL="$mail" >/dev/null
cmake --build "$work" --target help_texts_test >/dev/null
QUILLET_EXPECTED_WEB_PAGE=$web QUILLET_EXPECTED_EMAIL=$mail "$work/tests/help_texts_test"
