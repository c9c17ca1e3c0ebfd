# F1 and F11 show their boxes under Wine, and F7 prints the notes through Wine to the tests' own
# print system and PDF printer on as many pages as the print job lays them out.
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/../../e2e/print_lib.sh"
start_print_system
add_ready_pdf_printer QuilletPDF
start_desktop
start_wine
# 130 lines at the 60 lines a page that an empty store gives: three pages.
for i in $(seq 1 130); do printf 'line %d\r\n' "$i"; done >"$notes_file"

# A box of the main window's is a dialog of its own, so the About box is not the window of the
# same title.
dialog_titled() {
    windows_of "$1" | awk -v title="$2" '$2 == "dialog" { id = $1; $1 = $2 = ""
        if (substr($0, 3) == title) { print id; found = 1; exit } } END { exit !found }'
}

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
for key in "F1 Quillet v1.6.7" "F11 Quillet"; do
    send_keys "$id" "${key%% *}"
    wait_until "a box titled '${key#* }'" dialog_titled "$quillet_pid" "${key#* }" >/dev/null
    press_ok "$(dialog_titled "$quillet_pid" "${key#* }")"
done

send_keys "$id" F7
wait_for_pdfs 1
[ "$(pdf_pages "$(printed_pdfs)")" -eq 3 ] || fail "printed $(pdf_pages "$(printed_pdfs)") pages, want 3"
[ -z "$(ls "$program_dir" | grep -v '^quillet')" ] || fail "left in the folder: $(ls "$program_dir")"
send_keys "$id" F9
wait_for_exit "$quillet_pid"
