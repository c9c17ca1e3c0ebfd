# Typing and F2 under Wine: the notes file holds the text by the rules (CR LF line ends, the
# encoding it had), the nine settings are string values in Wine's registry, and the next start
# applies them: the layout comes back within a pixel, the face and the options as stored, and
# StayOnTop "Yes" puts the window above.
source "$(dirname "$0")/wine_lib.sh"
start_desktop
start_wine
# Windows-1252 with LF line ends.
printf 'caf\xe9\nsecond\n' >"$notes_file"

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
send_keys "$id" ctrl+End
type_text "$id" $' typed\nthird'
send_keys "$id" F2
# Wine's ReplaceFileW leaves the name empty for a moment, so the file is read until it holds the
# save.
printf 'caf\xe9\r\nsecond typed\r\nthird\r\n' >"$work/saved"
patience=10 poll cmp -s "$work/saved" "$notes_file" || expect_bytes "$notes_file" 'caf\xe9\r\nsecond typed\r\nthird\r\n'
for key in Font FontSize LinesPerPage StayOnTop WindowHeight WindowLeft WindowTop WindowWidth WordWrapPos; do
    registry_value "$key" >/dev/null || fail "no string value $key: $(wine reg query "$settings_key")"
done
[ "$(registry_value StayOnTop)" = No ] || fail "StayOnTop saved as $(registry_value StayOnTop)"
send_keys "$id" F9
wait_for_exit "$quillet_pid"

# name=value; the font's name comes back as the face in effect, so the face is one that Wine has
# here under its own name.
stored=(WindowTop=1500 WindowLeft=3000 WindowHeight=5010 WindowWidth=4020 "Font=Liberation Mono"
    FontSize=12 LinesPerPage=70 WordWrapPos=75 StayOnTop=Yes)
store_settings "${stored[@]}"
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
wait_until "the window above the others" eval 'net_wm_state "$id" | grep -q _NET_WM_STATE_ABOVE'
send_keys "$id" F8
wait_for_exit "$quillet_pid"
for entry in "${stored[@]}"; do
    name=${entry%%=*} want=${entry#*=} have=$(registry_value "${entry%%=*}")
    if [[ $name == Window* ]]; then
        # Within a pixel of 15 twips.
        [ $((have > want ? have - want : want - have)) -lt 15 ] || fail "$name came back as $have, want $want"
    else
        [ "$have" = "$want" ] || fail "$name came back as $have, want $want"
    fi
done
