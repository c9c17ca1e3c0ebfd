#!/bin/sh
# Adds Quillet to this user's application menu: writes a desktop entry that starts the program
# in FOLDER (by default the folder that holds this script) with its icon, as
# $XDG_DATA_HOME/applications/quillet.desktop (~/.local/share/applications by default).
# With --remove, takes that entry away again, unless it starts the Quillet of another folder.
# The program folder itself is never changed.
set -eu

usage() {
    echo "Usage: $0 [--remove] [FOLDER]"
}

fail() {
    echo "desktop-entry.sh: $*" >&2
    exit 1
}

remove=
case ${1-} in
    --remove) remove=1; shift ;;
    -h | --help) usage; exit 0 ;;
    -*) usage >&2; exit 2 ;;
esac
[ $# -le 1 ] || { usage >&2; exit 2; }
folder=${1:-$(dirname "$0")}
# Absolute, as the entry is used from anywhere; a folder already gone is taken as written.
if [ -d "$folder" ]; then
    folder=$(cd "$folder" && pwd -P)
fi

case ${XDG_DATA_HOME-} in
    /*) data_home=$XDG_DATA_HOME ;;
    *) [ -n "${HOME-}" ] || fail "neither XDG_DATA_HOME nor HOME is set"
       data_home=$HOME/.local/share ;;
esac
applications=$data_home/applications
entry=$applications/quillet.desktop

# A value of the entry's string type: a backslash is written as two.
string_value() {
    printf '%s' "$1" | sed 's/\\/\\\\/g'
}

# The program as the Exec key's one argument: quoted, with the characters that are special in
# quotes escaped by a backslash, and then written as a string value.
exec_value() {
    string_value "\"$(printf '%s' "$1" | sed 's/[\\"`$]/\\&/g')\""
}

folder_value=$(string_value "$folder")

if [ "$remove" ]; then
    [ -f "$entry" ] || exit 0
    owner=$(sed -n 's/^X-Quillet-Folder=//p' "$entry")
    if [ "$owner" = "$folder_value" ]; then
        rm -f "$entry"
        echo "Removed $entry"
    else
        echo "Left $entry: it starts the Quillet in $owner"
    fi
    exit 0
fi

program=$folder/quillet
[ -x "$program" ] || fail "no program at $program"
# A line break cannot be written in an entry, and desktops built on GLib cannot start a program
# whose path holds a "%" (the Exec key's field codes).
case $folder in
    *"
"* | *%*) fail "cannot add $folder to the menu: its path holds a line break or a %" ;;
esac
if printf '%s' "$folder" | LC_ALL=C grep -q '[[:cntrl:]]'; then
    fail "cannot add $folder to the menu: its path holds a control character"
fi

# Written and checked aside, then moved into place in one step.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
new=$scratch/quillet.desktop
cat >"$new" <<EOF
[Desktop Entry]
Type=Application
Version=1.4
Name=Quillet
GenericName=Notes
Comment=A small always-at-hand notes window
Keywords=notes;notepad;to-do;
Categories=Utility;TextEditor;
Icon=$(string_value "$folder/quillet.svg")
TryExec=$(string_value "$program")
Exec=$(exec_value "$program")
Terminal=false
StartupWMClass=Quillet
X-Quillet-Folder=$folder_value
EOF
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$new" || fail "the new entry is not valid; $entry is left as it was"
fi
chmod 644 "$new"
mkdir -p "$applications"
cp "$new" "$entry.new"
mv -f "$entry.new" "$entry"
echo "Quillet is in the application menu: $entry starts $program"
