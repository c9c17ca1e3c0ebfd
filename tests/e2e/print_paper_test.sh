# F7 prints on the default printer's own paper within its printable area, with a header on every
# sheet and the pages the print job counts, for each lines-per-page value of the Options menu on
# A4 and on Letter. Each line read is one row: a tab advances to the next stop of eight columns
# after the margin, a kept CR and a line separator start no row, and a word wider than the paper
# goes on at the margin. The documents are read back as the program handed them over.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/print_lib.sh"
start_desktop
start_print_system

long_word=$(printf 'x%.0s' $(seq 150))
# Writes the notes for that many lines per page: six lines of odd rows, then numbered lines, so
# that pages 1 and 2 hold the lines per page and page 3 the last three lines.
write_notes() {
    local per_page=$1
    {
        printf 'Dentist\t0161 496 0000\r\nDr Li\t0161 496 0001\r\nPlumbers mate\t0161 496 0002\r\n'
        printf 'before\rafter\r\none\xe2\x80\xa8two\r\n%s\r\n' "$long_word"
        seq -f 'line %g' 7 $((2 * per_page + 3)) | sed 's/$/\r/'
    } >"$notes_file"
}

# Checks one document: paper, sheets, headers, and the numbered lines on each page.
check_document() {
    local pdf=$1 paper=$2 per_page=$3 what="$2, $3 lines per page" page rows first last
    pdfinfo "$pdf" | grep -qi "^Page size:.*($paper)" || fail "$what: $(pdfinfo "$pdf" | grep 'Page size')"
    [ "$(pdf_pages "$pdf")" = 3 ] || fail "$what: $(pdf_pages "$pdf") sheets, want 3"
    for page in 1 2 3; do
        page_rows "$pdf" "$page" | head -n 1 | grep -q " - Page $page\$" ||
            fail "$what: page $page begins with [$(page_rows "$pdf" "$page" | head -n 1)]"
        rows=$(page_rows "$pdf" "$page" | grep -c 'line [0-9]*$')
        first=$(((page - 1) * per_page + 1)) last=$((page * per_page))
        [ "$page" = 1 ] && first=7
        [ "$page" = 3 ] && last=$((2 * per_page + 3))
        [ "$rows" = $((last - first + 1)) ] && page_rows "$pdf" "$page" | grep -q "line $first\$" &&
            page_rows "$pdf" "$page" | grep -q "line $last\$" ||
            fail "$what: page $page holds $rows numbered lines, want lines $first to $last"
    done
    # Nothing lies outside the printable area: 5 mm where the printer reports no margin.
    word_boxes "$pdf" 1 | awk -v w="$(pdfinfo "$pdf" | awk '/^Page size/ { print $3 }')" \
        -v h="$(pdfinfo "$pdf" | awk '/^Page size/ { print $5 }')" \
        '$1 < 14 || $2 < 14 || $3 > w - 14 || $4 > h - 14 { print; bad = 1 } END { exit bad }' ||
        fail "$what: words outside the printable area"
}

# The rows of the first page: the list at its tab stops, the odd characters in their rows, the
# long word going on at the margin.
check_rows() {
    local pdf=$1 boxes
    boxes=$(word_boxes "$pdf" 1)
    local margin_x tab_x
    margin_x=$(awk '$5 == "Dentist" { print $1 }' <<<"$boxes")
    read -r -a tab_x < <(awk '$5 == "0161" { printf "%s ", $1 } END { print "" }' <<<"$boxes")
    [ "${#tab_x[@]}" = 3 ] || fail "the phone list has ${#tab_x[@]} numbers on page 1"
    # Seven and five characters go on at column 8 after the margin, thirteen at column 16; a
    # column of 10-point Courier is 6 points.
    awk -v m="$margin_x" -v a="${tab_x[0]}" -v b="${tab_x[1]}" -v c="${tab_x[2]}" 'BEGIN {
        d = 0.3; exit !(a - m > 48 - d && a - m < 48 + d && b == a && c - m > 96 - d && c - m < 96 + d) }' ||
        fail "the phone list is not at its tab stops: margin $margin_x, numbers at ${tab_x[*]}"
    page_rows "$pdf" 1 | grep -q '^ *beforeafter$' || fail "a kept CR started a row: $(page_rows "$pdf" 1 | sed -n 5p)"
    page_rows "$pdf" 1 | grep -q '^ *onetwo$' || fail "a line separator started a row"
    local pieces
    pieces=$(awk '$5 ~ /^x+$/ { print $1, length($5) }' <<<"$boxes")
    [ "$(awk '{ n += $2 } END { print n }' <<<"$pieces")" = 150 ] || fail "the long word is not whole: $pieces"
    [ "$(wc -l <<<"$pieces")" -ge 2 ] || fail "the long word fits one row: $pieces"
    awk -v m="$margin_x" 'NR > 1 && ($1 < m - 0.3 || $1 > m + 0.3) { exit 1 }' <<<"$pieces" ||
        fail "the long word does not go on at the margin ($margin_x): $pieces"
}

write_settings LinesPerPage=60 WordWrapPos=75
start_quillet
id=$(wait_for_window "$quillet_pid" Quillet)
send_keys "$id" F9
wait_for_exit "$quillet_pid"

jobs=0
for paper in A4 Letter; do
    add_ready_pdf_printer "Quillet$paper" "$paper"
    for per_page in 60 65 70; do
        write_settings LinesPerPage=$per_page WordWrapPos=75
        write_notes "$per_page"
        start_quillet
        id=$(wait_for_window "$quillet_pid" Quillet)
        send_keys "$id" F7
        jobs=$((jobs + 1))
        pdf=$(wait_for_handed_over "$jobs")
        ! find_window "$quillet_pid" dialog Quillet >/dev/null || fail "$paper, $per_page: a message after printing"
        check_document "$pdf" "${paper,,}" "$per_page"
        [ "$paper$per_page" != Letter70 ] || check_rows "$pdf"
        send_keys "$id" F9
        wait_for_exit "$quillet_pid"
    done
done
