#!/usr/bin/env bash
# Builds the soak programs with the sanitizers and runs each: `tools/soak.sh --short` (CI) or --long.
set -euo pipefail
cd "$(dirname "$0")/.."
turn="${1:---long}"
cmake --preset asan >/dev/null
cmake --build --preset asan --target qel_soak -j "${JOBS:-$(nproc)}"
shopt -s nullglob
export QT_QPA_PLATFORM=offscreen
for program in build/asan/bin/qel_soak_*; do
    echo "==== $(basename "$program") $turn"
    "$program" "$turn"
done
