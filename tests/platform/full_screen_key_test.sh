#!/usr/bin/env bash
# F11 on an X server with no window manager (Xvfb alone, as in kiosk set-ups
# and some handhelds' firmwares): the game started in a window must then fill
# the screen as a full-screen start does, the title frame at the largest
# whole scale, centred, black around it.
#   full_screen_key_test.sh GAME_BINARY REFERENCE_FRAMES_BINARY GAMES_FOLDER [EMULATOR...]
# REFERENCE_FRAMES_BINARY (web_reference_frames) draws the title frame to
# compare with; a cross build's game runs through its emulator.
set -euo pipefail
game=$(realpath "$1")
frames=$(realpath "$2")
games=$(realpath "$3")
shift 3
emulator=("$@")
here=$(cd "$(dirname "$0")" && pwd)
data=$(realpath "$here/../../data")
scratch=$(mktemp -d /tmp/holdtheline-f11-XXXXXX)
server=""
game_run=""
cleanup() {
    [ -n "$game_run" ] && kill "$game_run" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HTL_DATA_DIR="$data" "${emulator[@]}" "$frames" "$scratch" \
    "$games/mission1.htlgame" >/dev/null || fail "the title frame could not be drawn"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"

# A window, as the default settings start it; the title menu waits there.
# Under the sanitizers the game takes the fast unwinder, as in
# killed_window_test.sh: the slow one deadlocks in Mesa's software OpenGL.
gameAsan="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}fast_unwind_on_malloc=1"
(cd "$scratch" && exec env -u SDL_VIDEODRIVER ASAN_OPTIONS="$gameAsan" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
    HTL_DATA_DIR="$data" SDL_AUDIODRIVER=dummy timeout -k 5 120 "${emulator[@]}" "$game" 2>"$scratch/said") &
game_run=$!

# The window shows, takes the keyboard and F11, and the screen is read until
# it shows the title frame full screen (or 300 looks pass). SDL may replace
# its first window while it sets up, so each look finds the newest again,
# and F11 is pressed again, every 30 looks, while the screen is not yet
# right.
wrong="the game's window never showed"
for try in $(seq 300); do
    kill -0 "$game_run" 2>/dev/null || fail "the game ended: $(cat "$scratch/said")"
    window=$(timeout 10 xdotool search --name "^Hold the Line$" 2>/dev/null | tail -n 1) || true
    if [ -n "$window" ] && [ $((try % 30)) -eq 1 ] && timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null; then
        timeout 5 xdotool key F11 || true
    fi
    sleep 0.3
    timeout 10 xwd -root -silent >"$scratch/screen.xwd" 2>/dev/null || continue
    wrong=$(python3 "$here/../package/screen_picture.py" "$scratch/screen.xwd" "$scratch/title.ppm") && break
done
[ -z "$wrong" ] || fail "after F11: $wrong"
echo "F11 with no window manager: the title frame fills the 1024 x 768 screen at 3x"
