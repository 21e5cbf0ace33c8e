#!/usr/bin/env bash
# Counts the instructions of one mission frame with callgrind, for a quiet
# mission-1 frame and a busy mission-4 frame, with and without the flip, at
# the window scales 1 and 3 (the desktop's default).
#   tools/count-frame-instructions.sh [BUILD_DIR]      (default: build)
# Headless unless SDL_VIDEODRIVER says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
frames=20
command -v valgrind >/dev/null || { echo "count-frame-instructions: needs valgrind" >&2; exit 1; }
[ -x "$build/bench/frame_instructions" ] || cmake --build "$build" --target frame_instructions

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for scale in 1 3; do
for scene in quiet1 busy4; do
    SDL12COMPAT_WINDOW_SCALING=$scale valgrind --tool=callgrind --callgrind-out-file="$out/$scene" --toggle-collect='*playFrames*' \
        "$build/bench/frame_instructions" "$scene" "$frames" >/dev/null 2>"$out/$scene.log"
    # The totals line and SDL_Flip's inclusive count, digits only.
    total=$(callgrind_annotate "$out/$scene" | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
    flip=$(callgrind_annotate --inclusive=yes "$out/$scene" | awk '!f && /[: ]SDL_Flip( |$)/ {gsub(",", "", $1); print $1; f = 1}')
    flip=${flip:-0}
    awk -v s="$scene" -v t="$total" -v f="$flip" -v n="$frames" -v v="$SDL_VIDEODRIVER, ${scale}x" 'BEGIN {
        printf "%-7s (%s) per frame: %.2f M instructions, %.2f M without the flip, flip %.2f M\n",
               s, v, t / n / 1e6, (t - f) / n / 1e6, f / n / 1e6 }'
done
done
