#!/usr/bin/env bash
# The desktop game started where no display answers: a DISPLAY naming no X
# server, and no DISPLAY at all. It must end at once with status 1 and its
# line, not play on in SDL's invisible fallback; an invisible driver asked
# for by name (SDL_VIDEODRIVER=dummy) is still used.
#   no_display_test.sh GAME_BINARY RECORDED_GAME [EMULATOR...]
# A cross build's game runs through its emulator.
set -euo pipefail
game=$(realpath "$1")
recorded=$(realpath "$2")
shift 2
emulator=("$@")
scratch=$(mktemp -d /tmp/holdtheline-nodisplay-XXXXXX)
lock=""
cleanup() { [ -n "$lock" ] && rm -f "$lock"; rm -rf "$scratch"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display number no X server has, kept from any that starts meanwhile by
# its lock file, which X servers respect while the process it names lives.
display=""
for n in $(seq 20 400); do
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    if (set -o noclobber; printf '%10d\n' $$ >"/tmp/.X$n-lock") 2>/dev/null; then
        lock="/tmp/.X$n-lock"
        display=":$n"
        break
    fi
done
[ -n "$display" ] || fail "no free display number"

# Runs the game for at most `limit` seconds with the given changes to its
# environment (env's); its status and stderr land in the scratch folder.
runGame() {
    (cd "$scratch" && env -u SDL_VIDEODRIVER "$@" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
        SDL_AUDIODRIVER=dummy timeout -k 5 "$limit" "${emulator[@]}" "$game" ${options:-} 2>"$scratch/said" >/dev/null &&
        echo 0 || echo $?) >"$scratch/status"
}

# Without a display the game ends at once: no end within a minute is a game
# that plays on unseen.
limit=60
for where in "DISPLAY=$display" "-u DISPLAY"; do
    # shellcheck disable=SC2086
    runGame $where
    status=$(cat "$scratch/status")
    [ "$status" -eq 1 ] || fail "with $where the game ended with status $status: $(cat "$scratch/said")"
    grep -c "^holdtheline: cannot open the 320x240 screen: " "$scratch/said" | grep -qx 1 ||
        fail "with $where the game said: $(cat "$scratch/said")"
    echo "with $where: status 1 and $(grep "^holdtheline:" "$scratch/said")"
done

# SDL's invisible dummy driver, asked for by name, plays a recorded game
# through; that takes minutes under the sanitizers or an emulator on a busy
# machine. (Its offscreen one, asked for by name, plays too, but took more
# than eight minutes for this game under the sanitizers.)
options="--timedemo $recorded"
limit=500
runGame -u DISPLAY SDL_VIDEODRIVER=dummy
status=$(cat "$scratch/status")
[ "$status" -eq 0 ] || fail "with SDL_VIDEODRIVER=dummy the game ended with status $status: $(cat "$scratch/said")"
echo "with SDL_VIDEODRIVER=dummy: the recorded game played through"
