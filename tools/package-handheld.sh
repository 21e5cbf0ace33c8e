#!/usr/bin/env bash
# Packs the desktop game for today's Linux handhelds as a port, the format
# their firmwares install: a zip of "Hold the Line.sh" and a holdtheline/
# folder with the game, its libraries (libs.aarch64/), data, licences,
# port.json, gameinfo.xml and a screenshot. The game and its libraries are
# built against Debian bullseye (glibc 2.31) and checked to ask for no more
# than glibc 2.30 and GLIBCXX 3.4.28, and to link nothing outside the package
# but what every such firmware has.
#   tools/package-handheld.sh arm64
#       makes build-arm64-port/holdtheline.zip (the sysroot, the libraries
#       and the game's build are kept there between runs)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = arm64 ] || { echo "usage: tools/package-handheld.sh arm64" >&2; exit 2; }
machine=aarch64
build=build-arm64-port
# What every device has, never shipped: SDL2 is the device's own.
device_libraries=(libc.so.6 libm.so.6 libdl.so.2 libpthread.so.0 ld-linux-aarch64.so.1 libgcc_s.so.1 libstdc++.so.6
    libSDL2-2.0.so.0)

tools/install-packages.sh package-handheld clang lld binutils-aarch64-linux-gnu qemu-user qemu-user-static \
    debootstrap patchelf python3 zip unzip xvfb x11-apps \
    dpkg-dev debian-archive-keyring cmake pkg-config make
mkdir -p "$build"
# One package build at a time in the folder.
exec 9>"$build/.lock"
flock 9
tools/handheld/make-sysroot.sh "$build"
tools/handheld/make-device-root.sh "$build"
sysroot=$(realpath "$build/sysroot")
lib=$sysroot/usr/lib/$machine-linux-gnu

cmake -S . -B "$build/game" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm64-bullseye.cmake -DHTL_SYSROOT="$sysroot" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHTL_TESTS=OFF -DHTL_BOARD=OFF >/dev/null
cmake --build "$build/game" -j"$(nproc)" --target holdtheline web_reference_frames

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
port=$scratch/port
folder=$port/holdtheline
libs=$folder/libs.$machine
mkdir -p "$libs" "$folder/data/music" "$folder/licenses" "$folder/conf"
aarch64-linux-gnu-strip -o "$folder/holdtheline" "$build/game/holdtheline"
cp data/comic.ttf data/comic.ttf.LICENSE.txt "$folder/data/"
cp data/music/pista2.ogg "$folder/data/music/"
install -m 755 tools/handheld/launch.sh "$port/Hold the Line.sh"
cp tools/handheld/holdtheline.gptk tools/handheld/gameinfo.xml "$folder/"

# The libraries: what the game links, and what those link, that the device
# does not have, taken from the sysroot and stripped.
is_device_library() {
    local known
    for known in "${device_libraries[@]}"; do [ "$known" = "$1" ] && return 0; done
    return 1
}
needed() { aarch64-linux-gnu-objdump -p "$1" | awk '$1 == "NEEDED" { print $2 }'; }
queue=($(needed "$folder/holdtheline"))
while [ ${#queue[@]} -gt 0 ]; do
    name=${queue[0]}
    queue=("${queue[@]:1}")
    is_device_library "$name" && continue
    [ -e "$libs/$name" ] && continue
    path=""
    for dir in "$lib" "$sysroot/lib/$machine-linux-gnu"; do
        [ -e "$dir/$name" ] && { path=$dir/$name; break; }
    done
    [ -n "$path" ] || { echo "package-handheld: $name, which the package links, is not in the sysroot" >&2; exit 1; }
    aarch64-linux-gnu-strip --strip-unneeded -o "$libs/$name" "$(readlink -f "$path")"
    queue+=($(needed "$libs/$name"))
done
shipped=($(cd "$libs" && ls))

# The game runs here as on a device: bullseye's system with its SDL2, the
# package's libraries and data. qemu's -L does not follow the system's
# merged /lib, so the system's library folder is named as well.
device_root=$(realpath "$build/device-root")
run() {
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$scratch/config" HTL_DATA_DIR="$folder/data" \
        LD_LIBRARY_PATH="$libs:$device_root/usr/lib/$machine-linux-gnu" qemu-aarch64 -L "$device_root" "$@"
}
version=$(run "$folder/holdtheline" --version | awk '{ print $2 }')

# The handheld's settings: the game's own defaults, each line explained, in
# full screen; the keys are left out, as such a device has none.
run "$folder/holdtheline" --write-settings >/dev/null
awk 'NR == 1 { print; print "# For a handheld: full screen at the largest whole scale, played with its pad."; next }
     /^\[/ { skipping = ($0 == "[keys]") }
     skipping { next }
     /^fullscreen = / { $0 = "fullscreen = yes" }
     { print }' "$scratch/config/holdtheline/settings.ini" >"$folder/settings.ini"

# The screenshot is the game's title frame, drawn by the game's code at the
# start of a recorded game, shown at 2x as on a 640 x 480 screen.
(cd "$scratch" && run "$OLDPWD/$build/game/web_reference_frames" "$scratch" "$OLDPWD/tests/data/mission1.htlgame")
python3 tools/handheld/ppm-to-png.py 2 "$scratch/title.ppm" "$folder/screenshot.png"
# The package's screen test compares the device's screen with it.
cp "$scratch/title.ppm" "$build/title.ppm"


# Each library's licence: the copyright file of the Debian package it came
# from (SDL_mixer's from its source package).
for deb in "$build"/debs/*/*.deb; do
    dpkg-deb -c "$deb" | awk -v package="$(dpkg-deb -f "$deb" Package)" '{ n = split($6, parts, "/"); print package, parts[n] }'
done >"$scratch/contents"
for name in "${shipped[@]}"; do
    if [ "$name" = libSDL_mixer-1.2.so.0 ]; then
        package=sdl-mixer1.2
        cp "$build/sources/mixer/debian/copyright" "$folder/licenses/$package.copyright"
        continue
    fi
    package=$(awk -v name="$name" '$2 == name { print $1; exit }' "$scratch/contents")
    [ -n "$package" ] || { echo "package-handheld: no Debian package holds $name" >&2; exit 1; }
    cp "$sysroot/usr/share/doc/$package/copyright" "$folder/licenses/$package.copyright"
done

# The limits: glibc 2.30, GLIBCXX 3.4.28, nothing linked but the port's own
# libraries and the device's.
measured=$(tools/handheld/check-port.sh "$folder")
glibc=$(sed -n 1p <<<"$measured")
glibcxx=$(sed -n 2p <<<"$measured")
device=$(sed 1,2d <<<"$measured")

fill() {
    local text
    text=$(<"$1")
    text=${text//@VERSION@/$version}
    text=${text//@MACHINE@/$machine}
    text=${text//@GLIBC@/$glibc}
    text=${text//@BUNDLED_LIBRARIES@/$(printf '    %s\n' "${shipped[@]}")}
    text=${text//@DEVICE_LIBRARIES@/$(sed 's/^/    /' <<<"$device")}
    printf '%s\n' "$text" >"$2"
}
fill tools/handheld/INSTALL.txt.in "$folder/INSTALL.txt"
fill tools/handheld/README.md "$folder/README.md"
fill tools/handheld/port.json.in "$folder/port.json"

# The same bytes from the same build: fixed dates and order.
rm -f "$build"/holdtheline*.zip
zipfile=$(realpath "$build")/holdtheline.zip
find "$port" -exec touch -h -d '2000-01-01 00:00:00 UTC' {} +
(cd "$port" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort | TZ=UTC zip -q -X -9 "$zipfile" -@)
echo "package-handheld: $zipfile ($(du -k "$zipfile" | cut -f1) kB; $version; needs glibc $glibc, GLIBCXX $glibcxx)"
