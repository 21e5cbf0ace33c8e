#!/usr/bin/env bash
# The handheld port as a device runs it: unzipped into a minimal aarch64
# root (Debian bullseye's minbase and its SDL2, glibc 2.31) and started
# there through its launch script inside a chroot, every program of it run by
# qemu-user through binfmt_misc, so that no library of this machine can be
# reached. Once with a stand-in PortMaster (control.txt and what it defines),
# once on its own from another folder whose path has spaces. Each time the
# script must reach the title menu and quit with status 0, play the six test
# games to their recorded ends, and write nothing but conf/ and log.txt; the
# music of a mission must reach SDL's disk audio driver.
#   handheld_package_test.sh ZIP DEVICE_ROOT
# Needs root (chroot, mounts in a namespace of its own) and binfmt_misc.
set -euo pipefail
zip=$(realpath "$1")
root=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
games=("$here"/../data/mission*.htlgame)
fail() { echo "FAIL: $*" >&2; exit 1; }
say() { echo "handheld package: $*"; }

[ "$(id -u)" -eq 0 ] || fail "the device test needs root for its chroot"
[ ${#games[@]} -eq 6 ] || fail "expected the six test games in tests/data, found ${#games[@]}"
# shellcheck source=tests/package/device.sh
source "$here/device.sh"
device_binfmt || exit 1

# What the test brings into the root lives in /test; the port's folders are
# made anew each run; the rest of the root stays as it was made.
test_files=$root/test
cleanup() {
    device_stop "$root" "/holdtheline/holdtheline"
    rm -rf "$test_files" "$root/roms" "$root/mnt/SD card"
}
trap cleanup EXIT
trap "exit 143" TERM INT
cleanup
mkdir -p "$test_files/games"
cp "${games[@]}" "$test_files/games/"
# Starts the game and notes its process, for the quit request.
cat >"$test_files/note-pid" <<'SH'
#!/bin/sh
echo $$ >/test/game.pid
exec "$@"
SH
chmod 755 "$test_files/note-pid"

# PortMaster as its documentation describes it, recording what the port asks
# of it.
standin=$root/roms/ports/PortMaster
mkdir -p "$standin"
cat >"$standin/control.txt" <<'SH'
directory="roms"
controlfolder="/roms/ports/PortMaster"
ESUDO=""
GPTOKEYB="$controlfolder/gptokeyb"
DEVICE_ARCH="aarch64"
CFW_NAME="StandIn"
DISPLAY_WIDTH=640
DISPLAY_HEIGHT=480
get_controls() {
    sdl_controllerconfig="03000000de2800000112000001000000,Stand-in pad,a:b1,b:b0,platform:Linux,"
    echo "get_controls" >>/test/portmaster.log
}
pm_platform_helper() { echo "pm_platform_helper $*" >>/test/portmaster.log; }
pm_finish() { echo "pm_finish" >>/test/portmaster.log; }
SH
echo 'echo "mod_StandIn.txt" >>/test/portmaster.log' >"$standin/mod_StandIn.txt"
cat >"$standin/gptokeyb" <<'SH'
#!/bin/sh
echo "gptokeyb $*" >>/test/portmaster.log
SH
chmod 755 "$standin/gptokeyb"

# Runs the launch script in the device with a bare environment.
launch() {
    local script=$1 folder=$2
    shift 2
    device_run "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER="${audio:-dummy}" SDL_DISKAUDIOFILE=/test/sound.raw \
        HTL_WRAPPER="${wrapper:-}" /bin/sh -c 'cd "$1" && shift && exec "$@"' sh "$folder" "$script" "$@"
}

# The title menu: its start-up is over once the recording holds its header
# and the touch panel's record (15 bytes, the version, 2 more); a quit
# request there ends the game with status 0.
title_and_quit() {
    local script=$1 folder=$2 version=$3 status=0
    local recording=$test_files/quit.htlgame started=$((15 + ${#version} + 2))
    rm -f "$recording" "$test_files/game.pid"
    wrapper=/test/note-pid launch "$script" "$folder" --record /test/quit.htlgame >"$test_files/said" 2>&1 &
    local game=$!
    for _ in $(seq 3000); do
        [ "$(stat -c %s "$recording" 2>/dev/null || echo 0)" -ge "$started" ] && break
        kill -0 "$game" 2>/dev/null || fail "the game ended before its title menu: $(cat "$test_files/said")"
        sleep 0.1
    done
    [ "$(stat -c %s "$recording" 2>/dev/null || echo 0)" -ge "$started" ] || { kill "$game"; fail "no title menu in 300 s"; }
    kill -TERM "$(cat "$test_files/game.pid")"
    wait "$game" || status=$?
    [ "$status" -eq 0 ] || fail "the game ended with status $status on a quit request: $(cat "$test_files/said")"
    [ ! -s "$test_files/said" ] || fail "the game said: $(cat "$test_files/said")"
}

# The six test games, as fast as they go, to their recorded ends, two at
# a time; the first with the disk audio driver, whose file must hold more
# than silence.
test_games() {
    local script=$1 folder=$2 game name running=()
    rm -f "$test_files/sound.raw"
    for game in "${games[@]}"; do
        name=$(basename "$game")
        local audio=dummy
        [ "$name" = mission1.htlgame ] && audio=disk
        { audio=$audio launch "$script" "$folder" --timedemo "/test/games/$name" >"$test_files/$name.said" 2>&1 &&
            echo 0 || echo $?; } >"$test_files/$name.status" &
        running+=($!)
        if [ ${#running[@]} -ge 2 ]; then
            wait "${running[0]}"
            running=("${running[@]:1}")
        fi
    done
    wait
    for game in "${games[@]}"; do
        name=$(basename "$game")
        [ "$(cat "$test_files/$name.status")" = 0 ] || fail "$name did not play to its end: $(cat "$test_files/$name.said")"
        grep -q "^timedemo /test/games/$name: [0-9]* frames in" "$test_files/$name.said" ||
            fail "$name played back to: $(cat "$test_files/$name.said")"
    done
    [ -s "$test_files/sound.raw" ] || fail "the disk audio driver wrote nothing"
    [ -n "$(tr -d '\0' <"$test_files/sound.raw" | head -c 64)" ] || fail "the mission's sound is silence"
}

# Every file of the root but the test's own (/test), the port's conf/ and
# log.txt: its name, type, size and time; folders by name alone, as adding
# conf/ or log.txt changes the time of the folder holding them.
snapshot() {
    local port=$1
    (cd "$root" && find . -xdev \( -path ./test -o -path "./${port#/}/holdtheline/conf" \
        -o -path "./${port#/}/holdtheline/log.txt" \) -prune -o \
        \( -type d -printf '%p/\n' \) -o -printf '%p %y %s %T@\n' | LC_ALL=C sort)
}

version=$(unzip -p "$zip" holdtheline/INSTALL.txt | awk 'NR == 1 { print $4 }')
try_port() {
    local port=$1 folder=$2 how=$3 changed
    mkdir -p "$root$port"
    unzip -q "$zip" -d "$root$port"
    snapshot "$port" >"$test_files/before"
    title_and_quit "$port/Hold the Line.sh" "$folder" "$version"
    test_games "$port/Hold the Line.sh" "$folder"
    changed=$(snapshot "$port" | diff "$test_files/before" - | grep '^[<>]' || true)
    [ -z "$changed" ] || fail "$how, the game wrote outside conf/ and log.txt: $changed"
    cmp -s "$root$port/holdtheline/settings.ini" "$root$port/holdtheline/conf/holdtheline/settings.ini" ||
        fail "$how, the handheld's settings were not put in conf/"
    [ -s "$root$port/holdtheline/log.txt" ] || fail "$how, log.txt is empty"
    say "$how: title menu, quit with status 0, the six test games to their ends, music, nothing written but conf/ and log.txt"
}

# Each of the seven starts (the title menu, then the six test games) asks
# PortMaster for the same, its mod file read.
try_port /roms/ports /tmp "with PortMaster's control.txt"
expected="get_controls
gptokeyb holdtheline -c /roms/ports/holdtheline/holdtheline.gptk
mod_StandIn.txt
pm_finish
pm_platform_helper /roms/ports/holdtheline/holdtheline"
[ "$(LC_ALL=C sort -u "$test_files/portmaster.log")" = "$expected" ] ||
    fail "the launch script asked PortMaster for: $(cat "$test_files/portmaster.log")"
[ "$(grep -c '^pm_finish$' "$test_files/portmaster.log")" -eq 7 ] || fail "pm_finish was not called after each of the seven starts"
[ "$(head -n 2 "$test_files/portmaster.log")" = "mod_StandIn.txt
get_controls" ] || fail "get_controls was called before the firmware's mod file was read"
rm -rf "$root/roms"
try_port "/mnt/SD card/ports" / "on its own"
[ "$(grep -c '^pm_finish$' "$test_files/portmaster.log")" -eq 7 ] || fail "on its own, the launch script called PortMaster"
