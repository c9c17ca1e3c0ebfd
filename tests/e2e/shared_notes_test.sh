# Notes shared with a second user, through an ACL or a common group, stay shared after a save by
# either user: saved by its owner, the new file keeps the group and the ACL; saved by the other
# user, who cannot give the file its owner, or who may not add a file to the folder, it is
# written in place. Each time the other user can still read the new text. The two users and their group are made by the test and removed after.
source "$(dirname "$0")/lib.sh"
[ "$(id -u)" -eq 0 ] || { echo "skipped: making users needs root"; exit 0; }
command -v setfacl >/dev/null || fail "setfacl is missing (package acl)"

suffix=$$
owner=qlt-own$suffix
other=qlt-oth$suffix
group=qlt-grp$suffix
remove_users() {
    userdel "$owner" 2>/dev/null || true
    userdel "$other" 2>/dev/null || true
    groupdel "$group" 2>/dev/null || true
}
trap 'cleanup; remove_users' EXIT
# Another test may hold the lock of the user database for a moment.
retry() {
    local attempt
    for attempt in $(seq 1 50); do
        "$@" 2>/dev/null && return 0
        sleep 0.2
    done
    fail "$* failed"
}
retry groupadd "$group"
retry useradd -M -N -g "$group" -s /usr/sbin/nologin "$owner"
retry useradd -M -N -g "$group" -s /usr/sbin/nologin "$other"

start_desktop
chmod 0755 "$work"
# Runs a command as the user, in place of the (sub)shell it is called in.
as() {
    local user=$1
    shift
    exec setpriv --reuid="$user" --regid="$group" --init-groups env HOME="$work/home-$user" \
        XDG_CONFIG_HOME="$work/config-$user" "$@"
}
for user in "$owner" "$other"; do
    mkdir -p "$work/config-$user" "$work/home-$user"
    chown "$user:$group" "$work/config-$user" "$work/home-$user"
done
chown "$owner:$group" "$program_dir"

# how the file is shared, who saves it, whether the folder takes new files from both users or
# from the owner alone, whether the save may replace the file
cases=(
    "acl $owner shared replaces"
    "acl $other shared in-place"
    "group $owner shared replaces"
    "group $other shared in-place"
    "acl $other owners in-place"
)
for row in "${cases[@]}"; do
    read -r sharing saver folder how <<<"$row"
    if [ "$folder" = shared ]; then chmod 2775 "$program_dir"; else chmod 0755 "$program_dir"; fi
    if [ "$saver" = "$owner" ]; then reader=$other; else reader=$owner; fi
    echo "shared by $sharing, saved by the $([ "$saver" = "$owner" ] && echo owner || echo other user), $folder folder"
    rm -f "$notes_file"
    printf 'shared notes\r\n' >"$notes_file"
    chown "$owner:$group" "$notes_file"
    if [ "$sharing" = acl ]; then
        chmod 0600 "$notes_file"
        setfacl -m "u:$other:rw" "$notes_file"
    else
        chmod 0660 "$notes_file"
    fi
    acl_before=$(getfacl -cp "$notes_file")
    inode_before=$(stat -c %i "$notes_file")

    (cd / && as "$saver" "$program_dir/quillet") >>"$work/quillet.log" 2>&1 &
    quillet_pid=$!
    started_pids+=("$quillet_pid")
    id=$(wait_for_window "$quillet_pid" Quillet)
    send_keys "$id" ctrl+End
    type_text "$id" ' and more'
    before=$(file_stamp "$notes_file")
    send_keys "$id" F2
    wait_until "the save or a message" eval \
        '[ "$(file_stamp "$notes_file")" != "$before" ] || find_window "$quillet_pid" dialog Quillet >/dev/null'
    ! box=$(find_window "$quillet_pid" dialog Quillet) || fail "$row: the save failed; log: $(cat "$work/quillet.log")"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"

    [ "$(as "$reader" cat "$notes_file" 2>&1)" = $'shared notes and more\r' ] ||
        fail "$row: $reader reads [$(as "$reader" cat "$notes_file" 2>&1)]"
    [ "$(stat -c '%U:%G' "$notes_file")" = "$owner:$group" ] || fail "$row: the file is now $(stat -c '%U:%G' "$notes_file")"
    [ "$(getfacl -cp "$notes_file")" = "$acl_before" ] ||
        fail "$row: the ACL went from [$acl_before] to [$(getfacl -cp "$notes_file")]"
    if [ "$how" = replaces ]; then
        [ "$(stat -c %i "$notes_file")" != "$inode_before" ] || fail "$row: written in place, not replaced"
    else
        [ "$(stat -c %i "$notes_file")" = "$inode_before" ] || fail "$row: replaced, not written in place"
    fi
    entries=$(ls -A "$program_dir" | sort | tr '\n' ' ')
    [ "$entries" = "quillet quillet.txt " ] || fail "$row: the folder holds $entries"
done
