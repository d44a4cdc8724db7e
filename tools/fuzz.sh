#!/usr/bin/env bash
# Runs the fuzz targets of build/fuzz for FUZZ_SECONDS each (60 by default), FUZZ_JOBS at a time (4),
# from their seeds, their kept findings and what earlier runs added; fails on any finding.
# `tools/fuzz.sh [READER...]` runs only those. Findings are left in build/fuzz/fuzzing/findings/READER/.
set -euo pipefail
cd "$(dirname "$0")/.."
export FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
parallel="${FUZZ_JOBS:-4}"
# FUZZ_BIN: the targets may be copied elsewhere, so that a rebuild leaves a long run alone.
export bin="${FUZZ_BIN:-build/fuzz/bin}"
export work="${FUZZ_WORK:-build/fuzz/fuzzing}"
mkdir -p "$work/logs"
# The readers copy an installation to a temporary folder; one that a crash left behind goes next time.
# It is in memory where the machine has a shared-memory folder: the settings reader writes Qel.ini
# some thirty times an input, and each write waits for the disk.
default_tmp="$PWD/build/fuzz/tmp"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    default_tmp="/dev/shm/qel-fuzz-$(id -u)-$(printf '%s' "$PWD" | cksum | cut -d' ' -f1)"
fi
export TMPDIR="${FUZZ_TMPDIR:-$default_tmp}"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
export QT_QPA_PLATFORM=offscreen
# A small quarantine lets the many large pictures and windows reuse their memory instead of mapping
# new pages for each; ten frames of each allocation's stack are enough to find it again.
export ASAN_OPTIONS="quarantine_size_mb=16:malloc_context_size=10"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ $# -gt 0 ]; then
    readers=("$@")
else
    readers=()
    for program in "$bin"/qel_fuzz_*; do readers+=("${program#"$bin"/qel_fuzz_}"); done
fi

dictionary_of() {
    case "$1" in
        event_files | expressions) echo script ;;
        maps) echo maps ;;
        intermission_saves | suspend_saves) echo saves ;;
        settings) echo settings ;;
        pictures) echo pictures ;;
        *) echo data ;;
    esac
}
export -f dictionary_of

# The limits of runaway work are the fuzzer's: 10 s for one input, 2 GiB of memory.
run_reader() {
    local reader=$1
    local corpus="$work/corpus/$reader" findings="$work/findings/$reader" log="$work/logs/$reader.log"
    # What an earlier run found is tried again first, so that a finding not yet mended fails at once.
    local previous="$work/previous/$reader"
    mkdir -p "$corpus" "$findings" "$previous"
    find "$findings" -type f -exec mv -t "$previous" {} +
    local inputs=("$corpus" "fuzz/corpus/$reader" "$previous")
    [ -d "fuzz/regressions/$reader" ] && inputs+=("fuzz/regressions/$reader")
    local status=0
    "$bin/qel_fuzz_$reader" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 \
        -malloc_limit_mb=2048 -close_fd_mask=3 -print_final_stats=1 \
        -dict="fuzz/dictionaries/$(dictionary_of "$reader").dict" -artifact_prefix="$findings/" \
        "${inputs[@]}" >"$log" 2>&1 || status=$?
    local start end runs
    start=$(grep -m1 -oE 'INITED cov: [0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
    end=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$' || echo "?")
    runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
    local found
    found=$(find "$findings" -type f | wc -l)
    printf '%-20s %10s runs, cov %6s -> %6s, %d finding(s)%s\n' "$reader" "$runs" "$start" "$end" "$found" \
        "$([ "$status" -ne 0 ] && echo ", exit $status: see $log")"
    [ "$status" -eq 0 ] && [ "$found" -eq 0 ]
}
export -f run_reader

printf '%s\n' "${readers[@]}" | xargs -P "$parallel" -I{} bash -c 'run_reader {}'
