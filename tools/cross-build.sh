#!/usr/bin/env bash
# Cross-builds the handheld game, its tests and the benchmark for Debian's
# ARM ports, installing what it needs when any is missing (root or sudo).
#   tools/cross-build.sh armhf     into build-armhf/  (ARMv7, hard float)
#   tools/cross-build.sh armel     into build-armel/  (ARMv5TE, soft float)
#   tools/cross-build.sh arm64     into build-arm64/  (AArch64)
#   tools/cross-build.sh ARCH desktop
#                                  the desktop game alone, into
#                                  build-ARCH-desktop/ (it plays back the
#                                  recorded test games on ARM; for arm64 it
#                                  is the game of today's Linux handhelds,
#                                  whose tests build there too with
#                                  cmake --build build-arm64-desktop)
# Everything built runs under qemu-user: ctest --test-dir build-armhf
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/cross-arch.sh

usage="usage: tools/cross-build.sh $cross_arches [desktop]"
arch=${1:-}
cross_arch "$arch" || { echo "$usage" >&2; exit 2; }
kind=${2:-handheld}
case "$kind" in
    handheld | desktop) ;;
    *) echo "$usage" >&2; exit 2 ;;
esac

# The build machine's own compiler, cmake and SDL headers come first.
tools/install-deps.sh

# libsdl-mixer1.2-dev cannot sit beside the native one for a second
# architecture (its libmad0-dev is not multiarch): only the runtime library
# is installed, and the toolchain file links it directly.
packages=(
    "crossbuild-essential-$arch" qemu-user
    "libsdl1.2-compat-dev:$arch" "libsdl-image1.2-dev:$arch" "libsdl-mixer1.2:$arch" "libsdl-ttf2.0-dev:$arch"
    "libgtest-dev:$arch" "libbenchmark-dev:$arch"
    # the picture generator's compression, which the reproduction test runs
    "zlib1g-dev:$arch"
)

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo=sudo
else
    sudo=missing
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$sudo" = missing ]; then
        echo "cross-build: need root or sudo to install: ${missing[*]}" >&2
        exit 1
    fi
    echo "cross-build: installing ${missing[*]}"
    dpkg --print-foreign-architectures | grep -qx "$arch" || $sudo dpkg --add-architecture "$arch"
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "$kind" = desktop ]; then
    # The fuzz targets are the build machine's clang's, not a cross build's.
    cmake -S . -B "build-$arch-desktop" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHTL_FUZZ=OFF -DHTL_BOARD=OFF
    cmake --build "build-$arch-desktop" -j"$(nproc)" --target holdtheline
    echo "cross-build: $triplet desktop game in build-$arch-desktop/holdtheline"
    exit
fi
cmake -S . -B "build-$arch" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHTL_HANDHELD=ON -DHTL_TEST_PATHS=ON
cmake --build "build-$arch" -j"$(nproc)"
echo "cross-build: $triplet build in build-$arch/"
