#!/usr/bin/env bash
# Builds the Debian packages as cpack -G DEB makes them, has lintian check
# them (any error or warning fails), unpacks them into a scratch root and
# runs the game from /usr/games there, from another folder, where it must
# find its font and music in /usr/share/holdtheline.
#   debian_package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
scratch=$(mktemp -d /tmp/holdtheline-deb-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v lintian >/dev/null || fail "lintian is not installed (tools/install-deps.sh installs it)"
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1) \
    || { cat "$scratch/cpack.log" >&2; fail "cpack could not make the packages"; }
game=$(ls "$scratch"/package/holdtheline_*.deb)
# A build without the board (-DHTL_BOARD=OFF) makes the game's package alone.
board=$(ls "$scratch"/package/holdtheline-board_*.deb 2>/dev/null || true)

# lintian's own verdict: status 2 on any error or warning. Its warning about
# being run as root goes to stderr and is no finding of the package's.
status=0
lintian --fail-on error,warning --info "$game" ${board:+"$board"} >"$scratch/lintian" 2>/dev/null || status=$?
cat "$scratch/lintian"
[ "$status" -eq 0 ] || fail "lintian found errors or warnings (status $status)"
! grep -qE '^[EW]: ' "$scratch/lintian" || fail "lintian reported errors or warnings"

# Both changelogs name the version the packages carry.
version=$(dpkg-deb -f "$game" Version)
for deb in "$game" ${board:+"$board"}; do
    package=$(dpkg-deb -f "$deb" Package)
    dpkg -x "$deb" "$scratch/root"
    zcat "$scratch/root/usr/share/doc/$package/changelog.gz" >"$scratch/changelog"
    [ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] \
        || fail "the changelog of $package does not name version $version"
    grep -q "^License: OFL-1.1" "$scratch/root/usr/share/doc/$package/copyright" \
        || fail "the copyright file of $package lacks the font's licence"
done
root=$scratch/root
[ -x "$root/usr/games/holdtheline" ] || fail "the game is not in /usr/games"
[ ! -e "$root/usr/bin/holdtheline" ] || fail "the game is in /usr/bin too"
[ -z "$board" ] || [ -x "$root/usr/bin/holdtheline-board" ] || fail "the board is not in /usr/bin"
[ -s "$root/usr/share/man/man6/holdtheline.6.gz" ] || fail "the game's manual page is not compressed"
[ -z "$board" ] || [ -s "$root/usr/share/man/man1/holdtheline-board.1.gz" ] || fail "the board's manual page is not compressed"
grep -q '^Exec=holdtheline$' "$root/usr/share/applications/io.github.holdtheline.HoldTheLine.desktop" \
    || fail "the menu entry does not start holdtheline"

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
[ "$(../root/usr/games/holdtheline --version)" = "holdtheline $version" ] || fail "--version from /usr/games"
../root/usr/games/holdtheline --help | grep -q '^usage: holdtheline' || fail "--help from /usr/games"
# Nothing points at the data: a word on stderr would be a file not found.
status=0
env -u HTL_DATA_DIR XDG_DATA_HOME="$scratch/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ../root/usr/games/holdtheline --timedemo "$source/tests/data/mission1.htlgame" >"$scratch/played" 2>"$scratch/said" \
    || status=$?
[ "$status" -eq 0 ] || fail "the recorded game from /usr/games ended with status $status: $(cat "$scratch/said")"
[ ! -s "$scratch/said" ] || fail "the game from /usr/games said: $(cat "$scratch/said")"
grep -q "total score" "$scratch/played" || fail "the timedemo printed no scores: $(cat "$scratch/played")"
[ -z "$(ls -A)" ] || fail "the game from /usr/games left files in its working folder"
echo "Debian packages: lintian clean, the game plays from /usr/games with its data"
