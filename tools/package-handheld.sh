#!/usr/bin/env bash
# Packs the desktop game built for today's Linux handhelds into a tarball of
# one folder to copy onto the device: the game, its data, the SDL 1.2
# libraries such devices may lack, the launch script (tools/handheld/), the
# settings of a pad-only full-screen device and a short install text.
#   tools/package-handheld.sh arm64
#       makes build-arm64-desktop/holdtheline-<version>-aarch64.tar.gz
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/cross-arch.sh
arch=${1:-}
[ "$arch" = arm64 ] || { echo "usage: tools/package-handheld.sh arm64" >&2; exit 2; }
cross_arch "$arch"
machine=${triplet%%-*}
build=build-$arch-desktop
tools/cross-build.sh "$arch" desktop

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
folder=$scratch/holdtheline
mkdir -p "$folder/lib" "$folder/data/music" "$folder/licenses"
run() { SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$scratch/config" "$qemu" -L / "$build/holdtheline" "$@"; }
version=$(run --version | awk '{ print $2 }')

"$triplet-strip" -o "$folder/holdtheline" "$build/holdtheline"
cp data/comic.ttf data/comic.ttf.LICENSE.txt "$folder/data/"
cp data/music/pista2.ogg "$folder/data/music/"
install -m 755 tools/handheld/holdtheline.sh "$folder/holdtheline.sh"

# The handheld's settings: the game's own defaults, each line explained, in
# full screen; the keys are left out, as such a device has none.
run --write-settings >/dev/null
awk 'NR == 1 { print; print "# For a handheld: full screen at the largest whole scale, played with its pad."; next }
     /^\[/ { skipping = ($0 == "[keys]") }
     skipping { next }
     /^fullscreen = / { $0 = "fullscreen = yes" }
     { print }' "$scratch/config/holdtheline/settings.ini" >"$folder/settings.ini"

needed() { "$triplet-objdump" -p "$1" | awk '$1 == "NEEDED" { print $2 }'; }
library_path() {
    local name=$1 dir
    for dir in /usr/lib/$triplet/sdl12-compat /usr/lib/$triplet /lib/$triplet; do
        [ -e "$dir/$name" ] && { echo "$dir/$name"; return; }
    done
    echo "package-handheld: $name not found for $arch" >&2
    return 1
}

# What devices of this kind may lack: the SDL 1.2 layer over their SDL2, its
# image, sound and font libraries, and the settings reader. Each ships only
# when the game links it; the C and C++ runtimes and SDL2 are the device's.
bundled=(libSDL-1.2.so.0 libSDL_image-1.2.so.0 libSDL_mixer-1.2.so.0 libSDL_ttf-2.0.so.0 libinih.so.1)
game_needs=$(needed "$folder/holdtheline")
shipped=()
for name in "${bundled[@]}"; do
    grep -qx "$name" <<<"$game_needs" || continue
    path=$(library_path "$name")
    "$triplet-strip" --strip-unneeded -o "$folder/lib/$name" "$path"
    package=$(dpkg -S "$(readlink -f "$path")" | head -n 1 | cut -d: -f1)
    cp "/usr/share/doc/$package/copyright" "$folder/licenses/$package.copyright"
    shipped+=("$name")
done

# What the device must have: every library linked by a file of the package
# that the package does not hold.
device=$(for file in "$folder/holdtheline" "$folder"/lib/*; do needed "$file"; done | sort -u |
    grep -vxF -f <(printf '%s\n' "${shipped[@]}") | sed 's/^/    /')
# The oldest C library it runs on: the newest GLIBC_ symbol version any of its
# files asks for.
glibc=$(for file in "$folder/holdtheline" "$folder"/lib/*; do "$triplet-objdump" -T "$file"; done |
    grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -uV | tail -n 1)

text=$(<tools/handheld/INSTALL.txt.in)
text=${text//@VERSION@/$version}
text=${text//@MACHINE@/$machine}
text=${text//@GLIBC@/$glibc}
text=${text//@BUNDLED_LIBRARIES@/$(printf '    %s\n' "${shipped[@]}")}
text=${text//@DEVICE_LIBRARIES@/$device}
printf '%s\n' "$text" >"$folder/INSTALL.txt"

# One package in the build folder: the one of the version just built.
rm -f "$build"/holdtheline-*-"$machine".tar.gz
tarball=$build/holdtheline-$version-$machine.tar.gz
tar -C "$scratch" --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 -czf "$tarball" holdtheline
echo "package-handheld: $tarball ($(du -k "$tarball" | cut -f1) kB; needs glibc $glibc or newer)"
