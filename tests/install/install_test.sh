#!/usr/bin/env bash
# Installs the built game into a scratch prefix as a player's system would,
# runs the installed program from another folder until it waits in its title
# menu, checks the installed tree and its desktop files, and builds the
# Debian package.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d /tmp/holdtheline-install-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/holdtheline
    bin/holdtheline-board
    share/holdtheline/comic.ttf
    share/holdtheline/comic.ttf.LICENSE.txt
    share/holdtheline/music/pista2.ogg
    share/applications/io.github.holdtheline.HoldTheLine.desktop
    share/metainfo/io.github.holdtheline.HoldTheLine.metainfo.xml
    share/man/man6/holdtheline.6
    share/man/man1/holdtheline-board.1
    share/doc/holdtheline/README.md
    share/doc/holdtheline/copyright
    share/doc/holdtheline/changelog
    share/doc/holdtheline/docs/architecture.md
)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/holdtheline.png"); done
for file in "${expected[@]}"; do [ -s "$prefix/$file" ] || fail "$file was not installed"; done
[ -x "$prefix/bin/holdtheline" ] || fail "bin/holdtheline is not executable"
# Each icon is a PNG of the size its folder names.
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/holdtheline.png"
    dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done

desktop-file-validate "$prefix/share/applications/io.github.holdtheline.HoldTheLine.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.holdtheline.HoldTheLine.metainfo.xml" >/dev/null

# From another, empty folder, with nothing pointing at the data: the program
# must find it beside itself, say nothing, and end on SIGINT with status 0
# from its title menu.
mkdir "$scratch/elsewhere"
status=0
(cd "$scratch/elsewhere" && env -u HTL_DATA_DIR XDG_DATA_HOME="$scratch/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout --preserve-status -s INT 3 "$prefix/bin/holdtheline" 2>"$scratch/said") || status=$?
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"
[ ! -s "$scratch/said" ] || fail "the installed game said: $(cat "$scratch/said")"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the installed game left files in its working folder"

# The package's dependencies come from the libraries the game links.
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null 2>&1)
deb=$(ls "$scratch"/package/holdtheline_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl1.2debian libsdl-image1.2 libsdl-mixer1.2 libsdl-ttf2.0-0; do
    [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
# The settings file is read by the game itself: no INI library.
[[ "$depends" != *libinih* ]] || fail "the package depends on libinih: $depends"
contents=$(dpkg-deb -c "$deb")
# A game's program goes in /usr/games in the package; the plain install
# above keeps bin/.
[[ "$contents" == *"./usr/games/holdtheline"* ]] || fail "the package lacks usr/games/holdtheline"
echo "installed tree, desktop files, installed program and package: all as expected"
