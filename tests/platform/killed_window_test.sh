#!/usr/bin/env bash
# The game's window taken away from outside: the game must end with status 1
# and one line, not crash, and a game being recorded keeps what was played.
#   killed_window_test.sh GAME_BINARY HOW WHERE [EMULATOR...]
# HOW is `kill` (the X connection cut, as `xdotool windowkill` does) or
# `close` (the window destroyed, as `xdotool windowclose` does, which leaves
# the connection up and makes the game's next requests fail); WHERE is
# `title` (the title menu) or `mission` (mission 1 running, reached with the
# keyboard). The game records what it plays; the recording must play back.
# A cross build's game runs through its emulator.
set -euo pipefail
game=$(realpath "$1")
how=$2
where=$3
shift 3
emulator=("$@")
scratch=$(mktemp -d /tmp/holdtheline-killed-XXXXXX)
server=""
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$scratch"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
recording="$scratch/game.htlgame"

# A private X server on the first free display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"
echo "X server on $DISPLAY"

# The tests run with SDL's dummy video driver; this one needs the real X11 one.
# Under the sanitizers, the slow unwinder that ./test.sh --sanitize asks for
# deadlocks inside libgcc when Mesa's software OpenGL, which SDL draws the
# window with, registers the code it compiles (a malloc within
# _Unwind_Find_FDE unwinds again and waits on the lock it holds). The game
# ends through _exit here, so no leak check runs that the fast one would
# weaken.
gameAsan="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}fast_unwind_on_malloc=1"
# The game's window, the newest of its name: SDL may replace its first window
# with another while it sets up its renderer (slowly under an emulator, on a
# busy machine), even after the first was found.
currentWindow() { timeout 10 xdotool search --name "^Hold the Line$" 2>/dev/null | tail -n 1; }

startGame() {
    (cd "$scratch" && { env -u SDL_VIDEODRIVER ASAN_OPTIONS="$gameAsan" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" SDL_AUDIODRIVER=dummy timeout -k 5 90 "${emulator[@]}" "$game" --record "$recording" 2>"$scratch/said" && echo 0 || echo $?; } >"$scratch/status") &
    game_run=$!
    window=""
    # A busy machine may take a while to start the game; look up to 300 times.
    for _ in $(seq 300); do
        window=$(currentWindow) && [ -n "$window" ] && break
        sleep 0.1
    done
}
startGame
if [ -z "$window" ]; then
    # Now and then a sanitized start-up stalls before its window opens (while
    # SDL's software OpenGL starts, before the game draws anything). What this
    # test checks comes after the window, so that start-up is ended and the
    # game started once more.
    echo "the game's window did not show; starting it once more: $(cat "$scratch/said")"
    pkill -KILL -f -- "--record $recording" || true
    wait "$game_run" || true
    rm -f "$recording" "$scratch/said" "$scratch/status"
    startGame
fi
[ -n "$window" ] || fail "the game's window never showed (status $(cat "$scratch/status" 2>/dev/null)): $(cat "$scratch/said")"

# Gives the game's current window the keyboard, looking it up again for as
# long as the one found is replaced before it could take it.
focusWindow() {
    for _ in $(seq 50); do
        window=$(currentWindow) || true
        if [ -n "$window" ] && timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null &&
            [ "$(timeout 5 xdotool getwindowfocus 2>/dev/null)" = "$window" ]; then
            return 0
        fi
        sleep 0.2
    done
    fail "xdotool could not give the window the keyboard"
}

recorded() { stat -c %s "$recording" 2>/dev/null || echo 0; }

# Until the recording has grown `times` times from `size`: the game took that
# many inputs (or, in a mission, wrote its checkpoints). Looks up to 600 times.
waitForRecord() {
    local size=$1 times=$2 grown=0 now
    for _ in $(seq 600); do
        now=$(recorded)
        if [ "$now" -gt "$size" ]; then
            size=$now
            grown=$((grown + 1))
            [ "$grown" -ge "$times" ] && return 0
        fi
        sleep 0.1
    done
    fail "the game took no input from $1 bytes on (the recording has $(recorded))"
}

# Until the game took a press (the recording grew from `size`): 0, or 1 as
# soon as another window took the place of the one that had the keyboard,
# which loses the press. Looks up to 600 times.
waitForPress() {
    local size=$1 tries now
    for tries in $(seq 600); do
        [ "$(recorded)" -gt "$size" ] && return 0
        if [ $((tries % 10)) -eq 0 ]; then
            # Nothing found is a look-up too slow to answer, not a new window.
            now=$(currentWindow) || true
            [ -n "$now" ] && [ "$now" != "$window" ] && return 1
        fi
        sleep 0.1
    done
    fail "the game took no input from $size bytes on (the recording has $(recorded))"
}

# A key held until the game took it (its press is in the recording), then
# let go; pressed again on the new window when the old one went first.
pressKey() {
    local size
    size=$(recorded)
    for _ in $(seq 5); do
        focusWindow
        timeout 5 xdotool keydown "$1" || fail "xdotool could not press $1"
        if waitForPress "$size"; then
            timeout 5 xdotool keyup "$1" || fail "xdotool could not let go of $1"
            return 0
        fi
        timeout 5 xdotool keyup "$1" || true
        # Taken after all, just as the window was looked up.
        sleep 0.5
        [ "$(recorded)" -gt "$size" ] && return 0
        echo "the window was replaced before it took $1; pressing it again"
    done
    fail "the game's window was replaced five times while $1 was pressed"
}

# The title menu waits once it moved its cursor down and back up.
pressKey Down
pressKey Up
if [ "$where" = mission ]; then
    pressKey Return  # START on the title menu
    pressKey space   # fire on the briefing starts mission 1
    # A mission writes a checkpoint every 32 frames: two more, and it runs.
    waitForRecord "$(recorded)" 2
fi

# The window taken is the one there now, looked up again should it have
# been replaced since.
case "$how" in
    kill) action=windowkill ;;
    close) action=windowclose ;;
    *) fail "unknown way to take the window: $how" ;;
esac
# A look-up that found nothing (xdotool slow to answer on a loaded machine)
# is tried again too.
taken=""
for _ in $(seq 10); do
    window=$(currentWindow) || true
    if [ -n "$window" ] && timeout 5 xdotool "$action" "$window" 2>/dev/null; then
        taken=yes
        break
    fi
    sleep 0.5
done
[ -n "$taken" ] || fail "xdotool could not take the window away ($how, window '$window', game status" \
    "$(cat "$scratch/status" 2>/dev/null)): $(cat "$scratch/said")"
echo "took window $window away ($how) on the $where"
wait "$game_run"
status=$(cat "$scratch/status")
[ "$status" -eq 1 ] || fail "the game ended with status $status: $(cat "$scratch/said")"
# When the X server is too slow to take SDL's first connection (an emulator
# on a loaded machine), SDL tries its Wayland driver, whose library complains
# on stderr, before the window opens at SDL's next try: that complaint is the
# library's, not the game's, and the only other line allowed.
waylandComplaint="error: XDG_RUNTIME_DIR is invalid or not set in the environment."
[ "$(grep -vxF "$waylandComplaint" "$scratch/said")" = "holdtheline: the display connection was lost; the game ends" ] ||
    fail "the game said: $(cat "$scratch/said")"
grep -qxF "$waylandComplaint" "$scratch/said" && echo "(SDL tried Wayland once: the first X connection failed)"
echo "the game ended with status 1 and one line"

# What was played is kept whole: the recording has its end and plays back
# as it was played.
played=$(cd "$scratch" && env -u DISPLAY XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 "${emulator[@]}" "$game" --timedemo "$recording" 2>&1) ||
    fail "the recording does not play back (status $?): $played"
echo "the recording plays back: $played"
