#!/usr/bin/env bash
# The game's window killed from outside (the X connection cut, as
# `xdotool windowkill` does): the game must end with status 1 and one line,
# not crash.
#   killed_window_test.sh GAME_BINARY [EMULATOR...]
# (a cross build's game runs through its emulator)
set -euo pipefail
game=$(realpath "$1")
shift
emulator=("$@")
scratch=$(mktemp -d /tmp/holdtheline-killed-XXXXXX)
server=""
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$scratch"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A private X server on the first free display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"
echo "X server on $DISPLAY"

# The tests run with SDL's dummy video driver; this one needs the real X11 one.
(cd "$scratch" && { env -u SDL_VIDEODRIVER XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" SDL_AUDIODRIVER=dummy timeout 90 "${emulator[@]}" "$game" 2>"$scratch/said" && echo 0 || echo $?; } >"$scratch/status") &
game_run=$!
window=""
# A busy machine may take a while to start the game; wait up to 60 s.
for _ in $(seq 600); do
    window=$(timeout 5 xdotool search --name "^Hold the Line$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the game's window never showed"
sleep 0.5
# SDL may still replace its first window with another while it sets up its
# renderer (slowly under an emulator): a window gone by the time it is
# killed is looked up again.
killed=""
for _ in $(seq 20); do
    window=$(timeout 5 xdotool search --name "^Hold the Line$" 2>/dev/null | head -n 1) || true
    echo "killing window $window"
    [ -n "$window" ] && timeout 5 xdotool windowkill "$window" 2>/dev/null && killed=yes && break
    sleep 0.5
done
[ -n "$killed" ] || fail "xdotool could not kill the window"
wait "$game_run"
status=$(cat "$scratch/status")
[ "$status" -eq 1 ] || fail "the game ended with status $status: $(cat "$scratch/said")"
[ "$(cat "$scratch/said")" = "holdtheline: the display connection was lost; the game ends" ] ||
    fail "the game said: $(cat "$scratch/said")"
echo "the killed window ended the game with status 1 and one line"
