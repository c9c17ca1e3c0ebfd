# Every way out of the text box gives what Edit > Copy gives, plain text alone with the real
# characters: Ctrl+Insert, the box's context menu and the selection that a drag or a middle click
# takes. The context menu's Cut, Paste and Delete are the Edit commands, and Shift+Insert pastes
# once, as Ctrl+V does.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'alpha\rbeta\r\ngamma\r\n' >"$notes_file"
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
menu_bar=$(menu_bar_height "$id" "$quillet_pid")

targets() {
    xclip -o -selection "${1:-clipboard}" -t TARGETS 2>/dev/null | sort
}

# Opens the text box's context menu over its first line and presses the keys in it.
context_menu() {
    local menu
    xdotool windowactivate --sync "$id"
    xdotool mousemove --window "$id" 12 $((menu_bar + 8)) click 3
    wait_until "the context menu" menu_of "$quillet_pid" >/dev/null
    menu=$(menu_of "$quillet_pid")
    xdotool key "$@"
    wait_until "the context menu to close" window_gone "$menu"
}

whole=$(printf 'alpha\rbeta\ngamma')
send_keys "$id" ctrl+a ctrl+c
wait_until "Edit > Copy's text" eval '[ "$(clipboard)" = "$whole" ]'
menu_targets=$(targets)
echo "Edit > Copy offers: $(echo $menu_targets)"
if grep -Eiq 'html|markdown|odf|opendocument' <<<"$menu_targets"; then
    fail "Edit > Copy offers more than plain text: $menu_targets"
fi

expect_as_edit_copy() {
    local how=$1 selection=${2:-clipboard}
    wait_until "$how's text" eval '[ "$(clipboard "$selection")" = "$whole" ]'
    [ "$(targets "$selection")" = "$menu_targets" ] ||
        fail "$how offers [$(echo $(targets "$selection"))], Edit > Copy [$(echo $menu_targets)]"
}

offer 'other'
send_keys "$id" ctrl+a ctrl+Insert
expect_as_edit_copy Ctrl+Insert

offer 'other'
send_keys "$id" ctrl+a
context_menu c
expect_as_edit_copy "the context menu's Copy"
expect_as_edit_copy "the selection" primary

offer 'X'
send_keys "$id" ctrl+End shift+Insert
save_expecting "$id" 'alpha\rbeta\r\ngammaX\r\n'
offer 'Y'
send_keys "$id" ctrl+End
context_menu p
save_expecting "$id" 'alpha\rbeta\r\ngammaXY\r\n'

send_keys "$id" ctrl+Home shift+Right shift+Right
context_menu t
wait_until "the cut text" eval '[ "$(clipboard)" = al ]'
save_expecting "$id" 'pha\rbeta\r\ngammaXY\r\n'
send_keys "$id" ctrl+Home shift+Right
context_menu Up Up Return
[ "$(clipboard)" = al ] || fail "the context menu's Delete changed the clipboard to [$(clipboard)]"
save_expecting "$id" 'ha\rbeta\r\ngammaXY\r\n'
