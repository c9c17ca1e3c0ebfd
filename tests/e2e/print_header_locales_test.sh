# The printed header's time in the user's locale, its time zone field gone with the brackets or
# the comma around it: the header read back from the document handed over ends in the time's
# last digit (or its AM/PM), " - Page 1", with no stray punctuation.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/print_lib.sh"
start_desktop
start_print_system
add_ready_pdf_printer QuilletPDF
printf 'hello\r\n' >"$notes_file"

jobs=0
for locale in es_ES ca_ES eu_ES zh_TW be_BY sq_AL en_US de_DE fr_FR; do
    LC_ALL=$locale.UTF-8 start_quillet
    id=$(wait_for_window "$quillet_pid" Quillet)
    send_keys "$id" F7
    jobs=$((jobs + 1))
    pdf=$(wait_for_handed_over "$jobs")
    header=$(page_rows "$pdf" 1 | head -n 1)
    [[ $header =~ \ at\ [^\]\[\(\),]*[0-9a-z.]\ -\ Page\ 1$ ]] || fail "$locale: the header reads [$header]"
    send_keys "$id" F9
    wait_for_exit "$quillet_pid"
done
