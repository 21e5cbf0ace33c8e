#!/usr/bin/env bash
# Measures the game's real pace in a window, at the window scales 1 and 3
# (the desktop's default), on a virtual display: the mission frame period over
# 300 frames and the results screen's share of a core. Installs xvfb when
# missing (as root or through sudo).
#   tools/measure-pacing.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
if ! command -v xvfb-run >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends xvfb xauth
fi
cmake --build "$build" --target frame_pace_check >/dev/null

# The results screen saves the best score in the working directory.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for scale in 1 3; do
    SDL12COMPAT_WINDOW_SCALING=$scale SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/frame_pace_check"
done
