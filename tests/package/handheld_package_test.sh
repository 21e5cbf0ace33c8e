#!/usr/bin/env bash
# The handheld package as a player installs it: unpacked into a fresh folder
# whose path has spaces, made read-only, and started through its launch
# script from another folder, as a user other than the folder's owner, under
# qemu-user. The game must take its libraries and data from the package,
# reach its title menu, end with status 0 on a quit request and keep
# nothing but the settings in the player's home.
#   handheld_package_test.sh TARBALL QEMU
set -euo pipefail
tarball=$(realpath "$1")
qemu=$2
scratch=$(mktemp -d /tmp/holdtheline-package-XXXXXX)
game=""
cleanup() { [ -n "$game" ] && kill "$game" 2>/dev/null; chmod -R u+w "$scratch"; rm -rf "$scratch"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The tarball holds one folder, and in it what the device needs.
[ "$(tar -tzf "$tarball" | cut -d/ -f1 | sort -u)" = holdtheline ] || fail "the tarball holds more than holdtheline/"
card="$scratch/SD card/ports"
mkdir -p "$card"
tar -xzf "$tarball" -C "$card"
package="$card/holdtheline"
# The SDL 1.2 layer and its libraries ship, and so does libinih when the
# game links it.
libraries=(libSDL-1.2.so.0 libSDL_image-1.2.so.0 libSDL_mixer-1.2.so.0 libSDL_ttf-2.0.so.0)
readelf -d "$package/holdtheline" | grep -qF '[libinih.so.1]' && libraries+=(libinih.so.1)
for file in holdtheline holdtheline.sh settings.ini INSTALL.txt data/comic.ttf data/music/pista2.ogg \
    "${libraries[@]/#/lib/}"; do
    [ -s "$package/$file" ] || fail "the package lacks $file"
done
[ -x "$package/holdtheline.sh" ] && [ -x "$package/holdtheline" ] || fail "the game or its script is not executable"
grep -qx "fullscreen = yes" "$package/settings.ini" || fail "the handheld's settings are not full screen"
grep -qx "scale = 0" "$package/settings.ini" || fail "the handheld's settings do not take the largest scale"
! grep -q '^\[keys\]' "$package/settings.ini" || fail "the handheld's settings name keys"

# The glibc the install text names is the newest any file of the package asks
# for, and no newer than what Debian's SDL 1.2 layer itself asks for.
newest=$(for file in "$package/holdtheline" "$package"/lib/*; do readelf -W --dyn-syms "$file"; done |
    grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -uV | tail -n 1)
grep -q "GNU C library $newest or newer" "$package/INSTALL.txt" || fail "INSTALL.txt does not name glibc $newest"
floor=$(readelf -W --dyn-syms "$package/lib/libSDL-1.2.so.0" | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -uV | tail -n 1)
[ "$newest" = "$floor" ] || fail "the package needs glibc $newest, more than its SDL 1.2 layer's $floor"

# As on the device: the game's folder cannot be written, the working folder
# is some other one, the home is the player's. Root writes anywhere, so the
# game runs as nobody there.
chmod -R a-w "$scratch/SD card"
mkdir "$scratch/home" "$scratch/elsewhere"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$scratch/home" "$scratch/elsewhere"
    chmod a+rx "$scratch"
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
recording="$scratch/elsewhere/quit.htlgame"
(cd "$scratch/elsewhere" && exec env -i PATH="$PATH" HOME="$scratch/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    HTL_WRAPPER="$qemu -L /" "${as_player[@]}" "../SD card/ports/holdtheline/holdtheline.sh" --record "$recording" \
    2>"$scratch/said") &
game=$!

# The title menu waits once the recording holds its header (15 bytes and the
# version) and the touch panel's record, which the start-up writes last.
version=$(tar -xzOf "$tarball" holdtheline/INSTALL.txt | awk 'NR == 1 { print $4 }')
started=$((15 + ${#version} + 2))
for _ in $(seq 1200); do
    [ "$(stat -c %s "$recording" 2>/dev/null || echo 0)" -ge "$started" ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before its title menu: $(cat "$scratch/said")"
    sleep 0.1
done
[ "$(stat -c %s "$recording" 2>/dev/null || echo 0)" -ge "$started" ] || fail "the game did not reach its title menu in 120 s"

# Its libraries are the package's, not this machine's.
maps=$(cat "/proc/$game/maps")
for library in "${libraries[@]}"; do
    grep -qF "$package/lib/$library" <<<"$maps" || fail "the game did not load the package's $library"
done

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the game ended with status $status on a quit request: $(cat "$scratch/said")"
[ ! -s "$scratch/said" ] || fail "the game said: $(cat "$scratch/said")"

# It took the quit at its title menu: the recording plays back to the same
# quit, before any frame of a mission.
played=$(cd "$scratch/elsewhere" && env HOME="$scratch/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    HTL_WRAPPER="$qemu -L /" "$package/holdtheline.sh" --timedemo "$recording" 2>&1) || fail "the quit does not play back: $played"
grep -q ": 0 frames in" <<<"$played" || fail "the recording played back to: $played"

# The settings went to the player's home, the handheld's own, and nothing
# else did but the recording.
cmp -s "$package/settings.ini" "$scratch/home/.config/holdtheline/settings.ini" ||
    fail "the handheld's settings were not copied to the player's home"
[ "$(ls -A "$scratch/elsewhere")" = quit.htlgame ] || fail "the game left files in its working folder: $(ls -A "$scratch/elsewhere")"
echo "the handheld package unpacks, starts from any folder read-only, reaches its title menu and quits with status 0"
