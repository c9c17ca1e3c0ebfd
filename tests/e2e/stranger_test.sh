# Another local user cannot block the guard or switch it off. Before this user's copy starts, a
# user of the test's own takes every socket name a copy was seen to listen on (with a queue kept
# full, so that a connect to it would wait for ever) and the private folder's name in the
# temporary folder (with a lock file of the program folder's name, held). The copy still shows
# its window, and a second copy of this user is still refused.
source "$(dirname "$0")/fault_lib.sh"
[ "$(id -u)" -eq 0 ] || skip "making another user needs root"
stranger=quillet-stranger-$$
useradd --system --no-create-home --shell /usr/sbin/nologin "$stranger" || fail "cannot make a user"
trap 'fault_cleanup; userdel "$stranger" 2>/dev/null || true' EXIT
start_desktop
printf 'notes\r\n' >"$notes_file"
# The temporary folder and home of this test's own, and no session runtime folder, so that the
# lock goes where another user can make folders too.
unset XDG_RUNTIME_DIR
export TMPDIR=$work/tmp HOME=$work/home
mkdir -p "$TMPDIR" "$HOME"
chmod 1777 "$TMPDIR"
chmod 711 "$work"

# The names a copy listens on, as /proc/net/unix gives them (an abstract name starts with @).
listened_names() {
    local inodes
    inodes=$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n')
    [ -n "$inodes" ] || return 0
    # Columns: Num RefCount Protocol Flags Type St Inode Path; flags 00010000 is a listening one.
    awk -v inodes="$inodes" 'BEGIN { n = split(inodes, list, "\n"); for (i = 1; i <= n; i++) mine[list[i]] = 1 }
        $4 == "00010000" && ($7 in mine) && NF == 8 { print $8 }' /proc/net/unix
}

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
names=$(listened_names "$quillet_pid")
echo "names a copy listens on: ${names:-none}"
send_keys "$id" F9
wait_for_exit "$quillet_pid"
# The other user comes first, before this user's first start.
rm -rf "${TMPDIR:?}"/* "${HOME:?}"/.cache

setpriv --reuid="$stranger" --regid="$stranger" --clear-groups perl -e '
    use Socket; use Fcntl qw(:flock F_SETFL O_NONBLOCK);
    my ($program, $folder, @names) = @ARGV;
    my @held;
    for my $name (@names) {
        (my $address = $name) =~ s/^@/\0/;
        socket(my $listener, AF_UNIX, SOCK_STREAM, 0) or die "socket: $!";
        bind($listener, pack_sockaddr_un($address)) or die "bind $name: $!";
        listen($listener, 0) or die "listen: $!";
        push @held, $listener;
        while (1) {
            socket(my $client, AF_UNIX, SOCK_STREAM, 0) or die "socket: $!";
            fcntl($client, F_SETFL, O_NONBLOCK);
            last unless connect($client, pack_sockaddr_un($address));
            push @held, $client;
        }
    }
    mkdir $folder or die "mkdir $folder: $!";
    chmod 0777, $folder;
    my @status = stat($program) or die "stat $program: $!";
    my $lock = sprintf("%s/quillet-%x-%x.lock", $folder, $status[0], $status[1]);
    open(my $file, ">", $lock) or die "open $lock: $!";
    flock($file, LOCK_EX) or die "flock: $!";
    chmod 0666, $lock;
    print "ready\n";
    close STDOUT;
    sleep;
' "$program_dir" "$TMPDIR/quillet-$(id -u)" $names >"$work/stranger.log" 2>&1 &
started_pids+=($!)
wait_until "the other user to take the names" grep -qs ready "$work/stranger.log"

start_quillet
first=$quillet_pid
patience=10 wait_for_window "$first" Quillet >/dev/null || fail "no window while another user holds the names"
start_quillet
second=$quillet_pid
box=$(patience=10 wait_for_message_box "$second" Silly) || fail "a second copy was not refused"
press_ok "$box"
wait_for_exit "$second"
is_running "$first" || fail "the first copy ended"
