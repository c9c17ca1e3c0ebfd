# Printing through GDI under Wine to the tests' own print system and PDF printers: the pages that
# the document asks for, full ones too, each with its header on A4 and Letter, and a line wider
# than the paper goes on in rows below.
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/../../e2e/print_lib.sh"
print_probe=$2
start_print_system
add_ready_pdf_printer QuilletLetter Letter
add_ready_pdf_printer QuilletPDF
# The prefix finds the print system's printers when it is made.
start_wine

wine "$print_probe" 40 100 >"$work/probe.log" 2>&1 || fail "the probe failed: $(cat "$work/probe.log")"
wait_for_pdfs 1
pdf=$(printed_pdfs)
# Header and 40 lines on the first two pages; header, 20 lines and the wide line in 4 rows on the
# third, at the 85 or more columns of A4 or Letter less the margins.
[ "$(lines_per_page "$pdf")" = "41 41 25" ] || fail "lines per page: $(lines_per_page "$pdf"), want 41 41 25"
# Courier New, or the face with its metrics that stands in for it, in its plain and bold forms.
for face in 'CourierNewPSMT|LiberationMono' 'CourierNewPS-BoldMT|LiberationMono-Bold'; do
    pdffonts "$pdf" | grep -Eq "\+($face) " || fail "no font $face in the document: $(pdffonts "$pdf")"
done
# Tabs stop every 8 columns from the end of the lines' five-column margin, and the rows a wide
# line goes on in start there too.
layout=$(pdftotext -layout "$pdf" -)
tabbed=$(grep -m1 'line 100' <<<"$layout")
[ "${tabbed%%after*}" = "     line 100        " ] || fail "a tab after column 13 ends at [${tabbed%%after*}], want column 21"
rows=$(grep -c '^     x' <<<"$layout")
[ "$rows" -eq 4 ] && ! grep -q '^ \{0,4\}x' <<<"$layout" || fail "the wide line's rows: $(grep 'xxx' <<<"$layout")"

# Pages as full as the print job makes them, on each paper: every one on a sheet of its own,
# under its header, nothing lost.
for paper in A4 Letter; do
    [ "$paper" = A4 ] && printer=QuilletPDF || printer=QuilletLetter
    # Wine takes the print system's default as the default printer at each start.
    lpadmin -d "$printer"
    for per_page in 60 65 70; do
        rm -f "$pdf_dir"/*.pdf
        wine "$print_probe" "$per_page" $((2 * per_page + 5)) >"$work/probe.log" 2>&1 ||
            fail "$paper, $per_page: the probe failed: $(cat "$work/probe.log")"
        wait_for_pdfs 1
        pdf=$(printed_pdfs)
        pdfinfo "$pdf" | grep -qi "^Page size:.*($paper)" || fail "$paper, $per_page: $(pdfinfo "$pdf" | grep "Page size")"
        headers=$(for page in 1 2 3; do pdftotext -f "$page" -l "$page" -layout "$pdf" - | grep -c "quillet.txt   page $page"; done)
        [ "$(pdf_pages "$pdf")" -eq 3 ] && [ "$(echo $headers)" = "1 1 1" ] ||
            fail "$paper, $per_page: $(pdf_pages "$pdf") pages, headers on pages 1 to 3: $(echo $headers)"
        [ "$(pdftotext "$pdf" - | grep -c 'after a tab')" -eq $((2 * per_page + 5)) ] ||
            fail "$paper, $per_page: lines lost: $(pdftotext "$pdf" - | grep -c 'after a tab') of $((2 * per_page + 5))"
    done
done
