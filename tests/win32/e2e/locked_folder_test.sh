# A writable quillet.txt in a folder that takes no new file (immutable: not even root may add a
# file) is saved in place with the whole new text; where the file refuses too (immutable itself),
# the save fails, names the file and leaves the old text whole.
source "$(dirname "$0")/wine_lib.sh"
save_probe=$3
folder=$work/locked
mkdir "$folder"
printf 'old text\r\n' >"$folder/quillet.txt"
immutable=()
set_immutable() {
    chattr +i "$1" || { echo "skipped: this file system cannot make $1 immutable"; exit 0; }
    immutable+=("$1")
}
trap 'for path in "${immutable[@]}"; do chattr -i "$path"; done; cleanup' EXIT
start_desktop
start_wine
notes=$(winepath -w "$folder/quillet.txt")

set_immutable "$folder"
wine "$save_probe" "$notes" $'a new text, longer than the old one\r\n' >"$work/probe.log" 2>&1 ||
    fail "the save in place failed: $(cat "$work/probe.log")"
expect_bytes "$folder/quillet.txt" 'a new text, longer than the old one\r\n'
[ "$(ls -A "$folder")" = quillet.txt ] || fail "the folder holds: $(ls -A "$folder")"

set_immutable "$folder/quillet.txt"
! wine "$save_probe" "$notes" 'lost' >"$work/probe.log" 2>&1 || fail "a save into an immutable file succeeded"
grep -Fq 'quillet.txt' "$work/probe.log" || fail "the failure names no file: $(cat "$work/probe.log")"
expect_bytes "$folder/quillet.txt" 'a new text, longer than the old one\r\n'
