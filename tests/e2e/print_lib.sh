# A print system of the test's own, for the printing tests, sourced after lib.sh: a cupsd with its
# configuration, spool and socket under the test's work folder, and a PDF printer on it. The
# PDF printer's backend reads its settings from a fixed system path, so cupsd runs in a mount
# namespace of its own in which that path shows the test's settings; the system's print system
# and its files are never touched. The program and the CUPS tools reach this cupsd alone, through
# CUPS_SERVER. cupsd is stopped by lib.sh's EXIT trap, by its process id.

cups_dir=$work/cups
pdf_dir=$work/pdf
cups_pdf_settings=/etc/cups/cups-pdf.conf
pdf_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

[ "$(id -u)" -eq 0 ] || fail "the printing tests need root: the PDF printer's backend runs only as root"
for needed in cupsd lpadmin cupsenable cupsaccept lpstat pdfinfo unshare; do
    command -v "$needed" >/dev/null || fail "$needed is missing (scripts/packages-test.txt)"
done
for needed in "$cups_pdf_settings" "$pdf_ppd" /usr/lib/cups/backend/cups-pdf; do
    [ -e "$needed" ] || fail "$needed is missing (printer-driver-cups-pdf)"
done

# Filters run as the user lp, which must reach the spool and temporary folders.
chmod 711 "$work"
mkdir -p "$cups_dir"/{root,spool,cache,state,log,client} "$pdf_dir" "$work/home"
mkdir -m 1777 "$cups_dir/tmp"
chmod 755 "$cups_dir"

export CUPS_SERVER=$cups_dir/cups.sock
# No client settings, no personal default printer: the server's default is the one in force.
export CUPS_SERVERROOT=$cups_dir/client
export HOME=$work/home
unset PRINTER LPDEST

cat >"$cups_dir/cups-files.conf" <<EOF
ServerRoot $cups_dir/root
RequestRoot $cups_dir/spool
CacheDir $cups_dir/cache
StateDir $cups_dir/state
TempDir $cups_dir/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $cups_dir/log/access_log
ErrorLog $cups_dir/log/error_log
PageLog $cups_dir/log/page_log
SystemGroup root
FileDevice No
EOF
cat >"$cups_dir/cupsd.conf" <<EOF
Listen $CUPS_SERVER
LogLevel info
Browsing Off
DefaultAuthType None
WebInterface No
ErrorPolicy abort-job
PreserveJobFiles Yes
AccessLogLevel all
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$cups_dir/cups-pdf.conf" <<EOF
Out $pdf_dir
AnonDirName $pdf_dir
Spool $cups_dir/cups-pdf-spool
Log $cups_dir/log
LogType 3
EOF

print_system_running() {
    lpstat -r 2>/dev/null | grep -q 'is running'
}

# Starts the test's cupsd, with no printer yet.
start_print_system() {
    unshare --mount --propagation private sh -c \
        'mount --bind "$1" "$2" && exec cupsd -f -c "$3" -s "$4"' sh \
        "$cups_dir/cups-pdf.conf" "$cups_pdf_settings" "$cups_dir/cupsd.conf" "$cups_dir/cups-files.conf" \
        >>"$cups_dir/log/cupsd.out" 2>&1 &
    cupsd_pid=$!
    started_pids+=("$cupsd_pid")
    wait_until "the test's cupsd to start" print_system_running
}

# Adds a PDF printer, stopped and rejecting jobs until it is enabled and accepts them, and makes
# it the default destination; a second argument names its default paper size (A4 unless given),
# set as an administrator sets it.
add_pdf_printer() {
    lpadmin -p "$1" -v cups-pdf:/ -P "$pdf_ppd" -o "PageSize=${2:-A4}" 2>>"$cups_dir/log/lpadmin.out"
    lpadmin -d "$1"
}

# A PDF printer of that paper, ready and the default.
add_ready_pdf_printer() {
    add_pdf_printer "$@"
    cupsenable "$1"
    cupsaccept "$1"
}

# The documents as the program handed them over, kept by the print system, one path a line in
# the order of the jobs.
handed_over() {
    find "$cups_dir/spool" -name 'd*-001' | sort
}

# Waits until the print system holds the given number of handed-over documents and has no job
# left; prints the path of the last.
wait_for_handed_over() {
    local count=$1
    wait_until "$count documents handed to the print system" eval \
        '[ "$(handed_over | wc -l)" -ge "$count" ] && ! jobs_pending'
    [ "$(handed_over | wc -l)" -eq "$count" ] ||
        fail "the print system holds $(handed_over | wc -l) documents, want $count"
    handed_over | tail -n 1
}

# The PDF files the printer has written, one a line.
printed_pdfs() {
    find "$pdf_dir" -name '*.pdf' | sort
}

jobs_pending() {
    [ -n "$(lpstat -o 2>/dev/null)" ]
}

# Waits until the print system has written the given number of PDF files and has no job left.
wait_for_pdfs() {
    local count=$1
    wait_until "$count PDF files from the print system" eval \
        '[ "$(printed_pdfs | wc -l)" -ge "$count" ] && ! jobs_pending'
    [ "$(printed_pdfs | wc -l)" -eq "$count" ] ||
        fail "the print system wrote $(printed_pdfs | wc -l) PDF files, want $count"
}

pdf_pages() {
    pdfinfo "$1" | sed -n 's/^Pages: *//p'
}

# The number of lines with text on each page, in order.
lines_per_page() {
    local page have=()
    for ((page = 1; page <= $(pdf_pages "$1"); page++)); do
        have+=("$(pdftotext -f "$page" -l "$page" -layout "$1" - | tr -d '\f' | grep -c '[^[:space:]]')")
    done
    echo "${have[*]}"
}

# The words of a page of a PDF file with their boxes in points from the top left, one
# "xMin yMin xMax yMax word" a line.
word_boxes() {
    pdftotext -bbox -f "$2" -l "$2" "$1" - |
        sed -n 's/.*xMin="\([0-9.]*\)" yMin="\([0-9.]*\)" xMax="\([0-9.]*\)" yMax="\([0-9.]*\)">\(.*\)<\/word>/\1 \2 \3 \4 \5/p'
}

# The text rows of a page, blank rows left out.
page_rows() {
    pdftotext -layout -f "$2" -l "$2" "$1" - | tr -d '\f' | grep '[^[:space:]]'
}
