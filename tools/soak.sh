#!/usr/bin/env bash
# Builds the soak programs with the sanitizers and runs each: `tools/soak.sh --short` (CI) or --long.
set -euo pipefail
cd "$(dirname "$0")/.."
turn="${1:---long}"
cmake --preset asan >/dev/null
cmake --build --preset asan --target qel_soak -j "${JOBS:-$(nproc)}"
shopt -s nullglob
export QT_QPA_PLATFORM=offscreen
# Leaks of the system libraries are not ours; the rest are reported, as in the tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}"
# The runs make and remove many folders: a quiet temporary folder of their own keeps the engine's
# case-insensitive name lookups from listing a crowded system one again and again.
export TMPDIR="$PWD/build/asan/soak-tmp"
mkdir -p "$TMPDIR"
for program in build/asan/bin/qel_soak_*; do
    echo "==== $(basename "$program") $turn"
    "$program" "$turn"
done
