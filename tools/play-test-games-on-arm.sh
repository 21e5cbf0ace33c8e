#!/usr/bin/env bash
# Plays the recorded test games (tests/data/*.htlgame) back with the desktop
# game built for ARM, under qemu-user: a game recorded on this machine must
# end exactly as recorded on another processor and its C library too.
#   tools/play-test-games-on-arm.sh [armhf|armel|arm64]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/cross-arch.sh
arch=${1:-armhf}
cross_arch "$arch" || { echo "usage: tools/play-test-games-on-arm.sh [$cross_arches]" >&2; exit 2; }
tools/cross-build.sh "$arch" desktop
game="build-$arch-desktop/holdtheline"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
for recording in tests/data/*.htlgame; do
    # No best score or settings of the player's, no window, no sound card.
    if HTL_DATA_DIR=data XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL12COMPAT_WINDOW_SCALING=1 \
        "$qemu" -L / "$game" --timedemo "$recording" 2>"$scratch/said"; then
        echo "on $arch: $recording ends as recorded"
    else
        echo "on $arch: $recording does NOT end as recorded" >&2
        grep -v '^error: XDG_RUNTIME_DIR' "$scratch/said" >&2 || true
        failed=1
    fi
    # And by the rules alone, with no display at all.
    if env -u DISPLAY HTL_DATA_DIR=data XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
        "$qemu" -L / "$game" --check "$recording" 2>"$scratch/said"; then
        echo "on $arch: $recording ends as recorded by the rules alone"
    else
        echo "on $arch: $recording does NOT end as recorded by the rules alone" >&2
        cat "$scratch/said" >&2
        failed=1
    fi
done
exit "$failed"
