#!/usr/bin/env bash
# Regenerates every asset of the game from the generators in tools/:
#   assets/images/*.png   tools/artgen (C++ and zlib)
#   data/icons/*.png      tools/artgen --icons, the desktop icon at each size;
#                         the zlib that compressed both is noted in
#                         tools/artgen/made-with-zlib.txt
#   assets/sounds/*.wav   tools/soundgen (C++, needs only the compiler)
#   data/music/pista2.ogg soundgen's music PCM, encoded by oggenc (vorbis-tools)
#   data/comic.ttf        Comic Neue (fonts-comic-neue), converted by fontforge
# Extra Debian packages: vorbis-tools fontforge python3-fontforge fonts-comic-neue.
# Running it twice gives identical files; the results are committed, so the
# game's build and tests never need these packages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/install-packages.sh make-assets cmake g++ zlib1g-dev vorbis-tools fontforge python3-fontforge fonts-comic-neue

# A folder of its own: build/ is the game's, whose tools/ folder holds the
# generators built with the game.
build="$root/build-assets"
cmake -S tools/artgen -B "$build/artgen" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/artgen" -j2 >/dev/null
cmake -S tools/soundgen -B "$build/soundgen" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/soundgen" -j2 >/dev/null

"$build/artgen/artgen" assets/images
mkdir -p data/icons
"$build/artgen/artgen" --icons data/icons
# Another zlib may pack the same pixels otherwise: the reproduction test
# compares bytes only when its zlib is this one.
"$build/artgen/artgen" --zlib-version > tools/artgen/made-with-zlib.txt

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/soundgen/soundgen" assets/sounds "$scratch/music.wav"
# A fixed stream serial number keeps the Ogg file identical between runs.
oggenc -Q --serial 1 -q "${MUSIC_QUALITY:-4}" -o data/music/pista2.ogg "$scratch/music.wav"

fontSource=/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
SOURCE_DATE_EPOCH=1577836800 fontforge -quiet -script tools/font/convert-font.py \
    "$fontSource" data/comic.ttf 2>/dev/null
# The font's licence travels beside it: the SIL Open Font License text of
# the Debian package, without the packaging's indentation.
{
    echo "comic.ttf is Comic Neue Regular by Craig Rozynski, Hrant Papazian and"
    echo "Brandon Schoech, converted to TrueType outlines by tools/make-assets.sh."
    echo "Copyright 2014-2016 Craig Rozynski, 2014 Hrant Papazian, 2016 Brandon Schoech."
    echo
    sed -n '/SIL OPEN FONT LICENSE Version 1.1/,/OTHER DEALINGS IN THE FONT SOFTWARE./p' \
        /usr/share/doc/fonts-comic-neue/copyright | sed -e 's/^  //' -e 's/^\.$//'
} > data/comic.ttf.LICENSE.txt

echo "make-assets: images, sounds, music and font written"
