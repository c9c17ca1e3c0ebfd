#!/usr/bin/env bash
# Whole-process figures of the real program beside the floor program, in an X server of their
# own with a window manager: time to the window shown, time to idle with the notes loaded, and
# peak memory, for notes files of 1 KB, 10 MB and 50 MB. The two programs run alternately, RUNS
# times each (5 unless set); medians and the ratios program / floor are printed.
#   usage: startup_bench.sh QUILLET FLOOR STARTUP_PROBE MAKE_NOTES
set -euo pipefail
floor=$2 probe=$3 make_notes=$4
source "$(dirname "$0")/../tests/e2e/lib.sh" "$1"
runs=${RUNS:-5}
start_desktop

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-8s %-8s %12s %12s %14s\n' notes program "shown ms" "idle ms" "peak MiB"
for size in 1024 10485760 52428800; do
    "$make_notes" "$size" "$notes_file"
    : >"$work/quillet.runs"
    : >"$work/floor.runs"
    for _ in $(seq "$runs"); do
        "$probe" "$floor" "$notes_file" >>"$work/floor.runs"
        "$probe" "$program_dir/quillet" >>"$work/quillet.runs"
    done
    for program in floor quillet; do
        shown=$(awk '{ print $1 }' "$work/$program.runs" | median)
        idle=$(awk '{ print $2 }' "$work/$program.runs" | median)
        peak=$(awk '{ print $3 / 1024 }' "$work/$program.runs" | median)
        printf '%-8s %-8s %12.1f %12.1f %14.1f\n' "$size" "$program" "$shown" "$idle" "$peak"
        eval "${program}_shown=$shown ${program}_idle=$idle ${program}_peak=$peak"
    done
    awk -v s="$quillet_shown" -v fs="$floor_shown" -v i="$quillet_idle" -v fi="$floor_idle" \
        -v p="$quillet_peak" -v fp="$floor_peak" -v size="$size" \
        'BEGIN { printf "%-8s %-8s %12.2f %12.2f %14.2f\n", size, "ratio", s / fs, i / fi, p / fp }'
done
