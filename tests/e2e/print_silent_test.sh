# A print system that does not answer, or goes away just before the document is handed over,
# ends F7 within a few seconds with a message box titled "Quillet": the window stays usable, its
# text stays as it was, and no document reaches the print system.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/print_lib.sh"
start_desktop
bound=15 # seconds: a few for each question to the print system, and the message

# Presses F7 and waits for the message within the bound; the window then takes typing and saves.
refused_within_bound() {
    local why=$1 start=$SECONDS box before
    send_keys "$id" F7
    box=$(wait_for_message_box "$quillet_pid" Quillet)
    [ $((SECONDS - start)) -le "$bound" ] || fail "$why: the message came after $((SECONDS - start)) s"
    "${after_f7[@]}"
    press_ok "$box"
    is_viewable "$id" || fail "$why: the window went away"
    before=$(file_stamp "$notes_file")
    send_keys "$id" ctrl+Home
    type_text "$id" "$why "
    send_keys "$id" F2
    wait_for_change "$notes_file" "$before"
    head -c "${#why}" "$notes_file" | grep -qxF "$why" || fail "$why: the window did not take typing"
}
after_f7=(true)

# A server that takes each connection and never answers.
silent=$work/silent.sock
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(64)
held = []
while True:
    held.append(server.accept()[0])
' "$silent" &
started_pids+=($!)
wait_until "the silent server" test -S "$silent"
printf 'hello\r\nworld\r\n' >"$notes_file"
CUPS_SERVER=$silent start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
refused_within_bound "silent server"
send_keys "$id" F9
wait_for_exit "$quillet_pid"

# The real print system, stopped (SIGSTOP) once it has said the printer is ready, while the
# document of 7 MB of notes is being made; then, let go again, ended the same way.
start_print_system
add_ready_pdf_printer QuilletPDF
{
    printf 'hello\r\n'
    for _ in $(seq 120000); do printf 'call the plumber about the sink on tuesday at nine, %s\r\n' "$RANDOM"; done
} >"$notes_file"
# The readiness check ends with the printer's attributes (the access log names every request).
printer_asked() {
    grep -c 'POST /printers/.* Get-Printer-Attributes' "$cups_dir/log/access_log" || true
}
readiness_answered() {
    [ "$(printer_asked)" -ge "$1" ]
}
stop_once_ready() {
    patience=60 poll readiness_answered "$1" || fail "the readiness check never reached the print system"
    kill "-$2" "$cupsd_pid"
}
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
stop_once_ready $(($(printer_asked) + 1)) STOP &
started_pids+=($!)
after_f7=(kill -CONT "$cupsd_pid")
refused_within_bound "stopped server"
[ -z "$(handed_over)" ] || fail "a document reached the stopped print system"

stop_once_ready $(($(printer_asked) + 1)) KILL &
started_pids+=($!)
after_f7=(true)
refused_within_bound "ended server"
send_keys "$id" F9
wait_for_exit "$quillet_pid"
