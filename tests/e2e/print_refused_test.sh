# Printing needs a default printer that is running and accepting jobs. Without a print system,
# without a default printer, or with one that is stopped or rejects jobs, F7 shows a message box
# titled "Quillet", the program goes on with its text, no spool file is left behind and nothing
# is printed; once the printer is ready, the same F7 prints.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/print_lib.sh"
start_desktop
printf 'hello\r\nworld\r\n' >"$notes_file"
spool_file=$program_dir/\$quillet.tmp

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)

refused() {
    local why=$1 box
    send_keys "$id" F7
    box=$(wait_for_message_box "$quillet_pid" Quillet)
    press_ok "$box"
    is_running "$quillet_pid" || fail "$why: the program ended"
    is_viewable "$id" || fail "$why: the window went away"
    [ ! -e "$spool_file" ] && [ ! -L "$spool_file" ] || fail "$why: the spool file is left behind"
    [ -z "$(printed_pdfs)" ] || fail "$why: something was printed"
}

refused "no print system"
start_print_system
refused "no default printer"
add_pdf_printer QuilletPDF
cupsaccept QuilletPDF
refused "a stopped printer"
cupsenable QuilletPDF
cupsreject QuilletPDF
refused "a printer that rejects jobs"

cupsaccept QuilletPDF
send_keys "$id" F7
wait_for_pdfs 1
[ "$(pdf_pages "$(printed_pdfs)")" = 1 ] || fail "the document has $(pdf_pages "$(printed_pdfs)") pages, want 1"
[ ! -e "$spool_file" ] || fail "the spool file is left after printing"
# The text is the same as before the refusals.
notes_before=$(file_stamp "$notes_file")
send_keys "$id" F2
wait_for_change "$notes_file" "$notes_before"
expect_bytes "$notes_file" 'hello\r\nworld\r\n'
send_keys "$id" F9
wait_for_exit "$quillet_pid"
