#!/usr/bin/env bash
# Regenerates every asset of the game from the generators in tools/:
#   assets/images/*.png   tools/artgen (C++, needs only the compiler)
#   data/icons/*.png      tools/artgen --icons, the desktop icon at each size
#   assets/sounds/*.wav   tools/soundgen (C++, needs only the compiler)
#   data/music/pista2.ogg soundgen's music PCM, encoded by oggenc (vorbis-tools)
#   data/comic.ttf        Comic Neue (fonts-comic-neue), converted by fontforge
# Extra Debian packages: vorbis-tools fontforge python3-fontforge fonts-comic-neue.
# Running it twice gives identical files; the results are committed, so the
# game's build and tests never need these packages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

generatorPackages=(cmake g++ vorbis-tools fontforge python3-fontforge fonts-comic-neue)
missing=()
for p in "${generatorPackages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "make-assets: installing ${missing[*]}"
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

build="$root/build/tools"
cmake -S tools/artgen -B "$build/artgen" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/artgen" -j2 >/dev/null
cmake -S tools/soundgen -B "$build/soundgen" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/soundgen" -j2 >/dev/null

"$build/artgen/artgen" assets/images
mkdir -p data/icons
"$build/artgen/artgen" --icons data/icons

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
