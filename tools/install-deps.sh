#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game
# need, when any is missing. Works as root or through sudo.
#   tools/install-deps.sh          the game's build and its tests
# clang and its runtime libraries build the fuzz targets (libFuzzer).
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev
    libgtest-dev libbenchmark-dev
    # the desktop player's settings file
    libinih-dev
    # the desktop install's checks: menu entry, AppStream data, a real X
    # server for the window tests
    desktop-file-utils appstream xvfb xdotool
    # the fuzz tests: clang with libFuzzer
    clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo=sudo
else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
