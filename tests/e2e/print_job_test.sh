# F7 prints the notes on the system's default printer through the print system: each press gives
# one PDF document from the PDF printer with the pages that the layout gives, and no spool file
# is left in the program directory. (The PDF printer's conversions keep the layout of the text
# but not its characters, so lines are counted rather than read.)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/print_lib.sh"
start_desktop
start_print_system
add_ready_pdf_printer QuilletPDF

# With 40 lines per page and the wrap at column 60: 39 short lines and one that wraps into three
# fill the first page with 42 lines; the next 40 lines fill the second, and as the last line
# read fills it, a third page holds the header alone. Each page also has its header line.
write_settings LinesPerPage=40 WordWrapPos=60
{
    seq -f 'line %g' 1 39 | sed 's/$/\r/'
    printf '%s\r\n' "$(seq -f 'word%02g' 1 25 | paste -sd' ')"
    seq -f 'line %g' 40 79 | sed 's/$/\r/'
} >"$notes_file"
want_lines='43 41 1'
spool_file=$program_dir/\$quillet.tmp

start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
for press in 1 2; do
    send_keys "$id" F7
    wait_for_pdfs "$press"
    pdf=$(printed_pdfs | tail -n 1)
    [ "$(pdf_pages "$pdf")" = 3 ] || fail "document $press has $(pdf_pages "$pdf") pages, want 3"
    [ "$(lines_per_page "$pdf")" = "$want_lines" ] ||
        fail "document $press has lines per page $(lines_per_page "$pdf"), want $want_lines"
    [ ! -e "$spool_file" ] && [ ! -L "$spool_file" ] || fail "the spool file is left after job $press"
done
is_running "$quillet_pid" || fail "the program ended"
send_keys "$id" F9
wait_for_exit "$quillet_pid"
