# The Edit keys work on the text while the menu bar holds the keyboard, after a tap of Alt or a
# menu closed with Escape; and a Cut with nothing selected leaves the clipboard alone.
source "$(dirname "$0")/lib.sh"
start_desktop
printf 'alpha beta\r\ngamma\r\n' >"$notes_file"
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)

expect_clipboard() {
    local want=$1
    poll eval '[ "$(clipboard)" = "$want" ]' || fail "clipboard ($way): want [$want], have [$(clipboard)]"
}

# The menu bar takes the keyboard in one of the ways ($way), the key is pressed, then Escape gives
# the keyboard back to the text for the next selection.
press_after_menu_bar() {
    # shellcheck disable=SC2086
    send_keys "$id" $way
    if [ "$way" = "alt+e Escape" ]; then
        wait_until "the Edit menu to close" eval '! menu_of "$quillet_pid" >/dev/null'
    fi
    send_keys "$id" "$1" Escape
}

for way in alt "alt+e Escape"; do
    send_keys "$id" ctrl+Home shift+End
    press_after_menu_bar ctrl+c
    expect_clipboard "alpha beta"
    press_after_menu_bar shift+Delete
    press_after_menu_bar ctrl+v
    send_keys "$id" ctrl+Home shift+Right shift+Right shift+Right shift+Right shift+Right
    press_after_menu_bar ctrl+x
    expect_clipboard alpha
    save_expecting "$id" ' beta\r\ngamma\r\n'

    offer kept
    send_keys "$id" ctrl+End
    press_after_menu_bar ctrl+x
    send_keys "$id" ctrl+x
    save_expecting "$id" ' beta\r\ngamma\r\n'
    [ "$(clipboard)" = kept ] || fail "a Cut of nothing ($way) changed the clipboard to [$(clipboard)]"

    send_keys "$id" ctrl+Home shift+End
    type_text "$id" "alpha beta"
    save_expecting "$id" 'alpha beta\r\ngamma\r\n'
    ! windows_of "$quillet_pid" | grep -q ' dialog ' || fail "a message box showed ($way): $(windows_of "$quillet_pid")"
done
