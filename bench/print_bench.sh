#!/usr/bin/env bash
# The print job beside the print system's text-to-PDF filter (see print_bench.cpp), on a print
# system of the benchmark's own with a PDF printer that holds its jobs, so that no conversion
# runs beside the measurement. Needs root, as the printing tests do.
#   usage: print_bench.sh QUILLET PRINT_BENCH
set -euo pipefail
bench=$2
source "$(dirname "$0")/../tests/e2e/lib.sh" "$1"
source "$(dirname "$0")/../tests/e2e/print_lib.sh"
start_print_system
add_ready_pdf_printer QuilletBench
lpadmin -p QuilletBench -o job-hold-until-default=indefinite
QT_QPA_PLATFORM=offscreen "$bench" "$work"
cancel -a -x QuilletBench 2>/dev/null || true
