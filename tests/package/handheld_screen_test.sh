#!/usr/bin/env bash
# The handheld port's picture on the screens of today's handhelds and of a
# PC: on an X server of each size with no window manager (Xvfb alone, as in
# kiosk set-ups and some firmwares), the port is started in full screen as
# its launch script starts it, inside the minimal aarch64 root, and what the
# screen shows must become the title frame at the largest whole scale,
# centred, black around it; or, where not even 2 fits, at the largest size
# that fits, nearest-neighbour.
#   handheld_screen_test.sh ZIP DEVICE_ROOT TITLE_FRAME.ppm
# TITLE_FRAME.ppm is the title frame the package script drew.
set -euo pipefail
zip=$(realpath "$1")
root=$(realpath "$2")
title=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
sizes=(640x480 720x720 854x480 960x544 1024x768 1280x720 1366x768 480x320)
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "the device test needs root for its chroot"
# shellcheck source=tests/package/device.sh
source "$here/device.sh"
device_binfmt || exit 1
command -v xwd >/dev/null || fail "xwd (x11-apps) is needed to read the screen"

scratch=$(mktemp -d /tmp/holdtheline-screen-XXXXXX)
server=""
port=$root/screen-test
cleanup() {
    stop_game
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$scratch" "$port" "$root/tmp/.X11-unix"
}
# The game's process, among those chrooted in the root.
stop_game() { device_stop "$root" " /screen-test/holdtheline/holdtheline"; }
trap cleanup EXIT
trap "exit 143" TERM INT
rm -rf "$port"
mkdir -p "$port"
unzip -q "$zip" -d "$port"

for size in "${sizes[@]}"; do
    rm -f "$scratch/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
    [ -s "$scratch/display" ] || fail "Xvfb did not start at $size"
    display=$(cat "$scratch/display")
    DEVICE_X_SOCKET=/tmp/.X11-unix/X$display device_run "$root" /usr/bin/env -i HOME=/root PATH=/usr/bin:/bin \
        DISPLAY=":$display" SDL_AUDIODRIVER=dummy "/screen-test/Hold the Line.sh" >"$scratch/said" 2>&1 &
    game=$!
    # The game starts slowly under emulation on a busy machine: the screen is
    # read until it shows the title frame, or the game ends, or 300 s pass.
    wrong="nothing shown"
    for _ in $(seq 100); do
        sleep 3
        kill -0 "$game" 2>/dev/null || fail "at $size the game ended: $(cat "$scratch/said")"
        DISPLAY=":$display" xwd -root -silent >"$scratch/screen.xwd" 2>/dev/null || continue
        wrong=$(python3 "$here/screen_picture.py" "$scratch/screen.xwd" "$title") && break
    done
    [ -z "$wrong" ] || fail "at $size: $wrong"
    stop_game
    status=0
    wait "$game" || status=$?
    [ "$status" -eq 0 ] || fail "at $size the game ended with status $status on a quit request: $(cat "$scratch/said")"
    kill "$server"
    wait "$server" 2>/dev/null || true
    server=""
    echo "handheld screen: at $size the title frame fills the screen as it should"
done
