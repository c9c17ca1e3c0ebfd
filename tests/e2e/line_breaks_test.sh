# Shift+Enter, Ctrl+Enter and Shift+keypad Enter break the line as Enter does: the file gets
# CR LF, and a Windows-1252 file stays Windows-1252.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'K\xe4se\r\n' >"$notes_file"
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
send_keys "$id" ctrl+End
for key in Return shift+Return ctrl+Return shift+KP_Enter ctrl+shift+Return; do
    xdotool type --delay 20 "$key"
    xdotool key "$key"
done
save_expecting "$id" 'K\xe4seReturn\r\nshift+Return\r\nctrl+Return\r\nshift+KP_Enter\r\nctrl+shift+Return\r\n\r\n'
