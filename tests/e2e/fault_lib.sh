# Shared set-up for the fault tests, on top of lib.sh: file systems of the test's own (a small
# tmpfs, a read-only mount) that the EXIT trap unmounts after the programs it started have been
# stopped, and helpers to fill them.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

mounted=()

skip() {
    echo "skipped: $*"
    exit 0
}

fault_cleanup() {
    local pid i
    # A running copy keeps its binary open, which would keep the mount busy.
    for pid in "${started_pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    for pid in "${started_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
    done
    cleanup
}
trap fault_cleanup EXIT

# Skips the test unless it may mount: as root, where the kernel lets it.
require_mounting() {
    [ "$(id -u)" -eq 0 ] || skip "mounting needs root"
    local probe=$work/mount-probe
    mkdir -p "$probe"
    mount -t tmpfs -o size=64k quillet-probe "$probe" 2>/dev/null || skip "mounting is not permitted here"
    umount "$probe"
    rmdir "$probe"
}

# Mounts a tmpfs of the given size (as mount's size=) on the directory, keeping what was in it.
mount_tmpfs() {
    local dir=$1 size=$2 keep=$work/keep.$RANDOM
    mkdir -p "$dir"
    mv "$dir" "$keep"
    mkdir "$dir"
    mount -t tmpfs -o "size=$size,mode=0755" quillet-test "$dir" || fail "cannot mount a tmpfs on $dir"
    mounted+=("$dir")
    cp -a "$keep/." "$dir/"
    rm -rf "$keep"
}

# Makes a mount of the test's own read-only, or writable again.
remount() {
    mount -o "remount,$2" "$1" || fail "cannot remount $1 $2"
}

# Bind-mounts a file or directory read-only onto itself.
bind_read_only() {
    mount --bind "$1" "$1" || fail "cannot bind-mount $1"
    mounted+=("$1")
    mount -o remount,bind,ro "$1" || fail "cannot make $1 read-only"
}

unmount() {
    umount "$1" || fail "cannot unmount $1"
    local kept=() dir
    for dir in "${mounted[@]}"; do
        [ "$dir" = "$1" ] || kept+=("$dir")
    done
    mounted=("${kept[@]}")
}

# Fills the file system that holds the directory, leaving the given number of bytes free (0 by
# default); the filler is the file "filler" there.
fill_up() {
    local dir=$1 leave=${2:-0}
    dd if=/dev/zero of="$dir/filler" bs=64k 2>/dev/null || true
    [ "$leave" -eq 0 ] || truncate -s "-$leave" "$dir/filler"
    sync "$dir/filler"
}

# Fails unless the directory holds exactly the names given (a leftover temporary file shows).
expect_entries() {
    local dir=$1 have want
    shift
    have=$(cd "$dir" && find . -mindepth 1 -maxdepth 1 -printf '%P\n' | sort | tr '\n' ' ')
    want=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
    [ "$have" = "$want" ] || fail "$dir holds [$have], want [$want]"
}

# Fails unless the file holds the same bytes as the reference copy.
expect_same() {
    cmp -s "$1" "$2" || fail "$1 ($(stat -c %s "$1" 2>/dev/null || echo no) bytes) differs from $2 ($(stat -c %s "$2") bytes)"
}
