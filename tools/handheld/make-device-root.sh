#!/usr/bin/env bash
# A handheld as the package meets it, for its test: Debian bullseye's
# smallest arm64 system (minbase: glibc 2.31, no graphics, no sound
# libraries) and bullseye's SDL2 2.0.14 with what it links, unpacked into
# FOLDER/device-root. Nothing else of it is installed: what the game needs
# beyond that must come from its package. Kept between runs; made anew when
# this script changes.
#   tools/handheld/make-device-root.sh FOLDER      (the package's build folder)
# HTL_DEBIAN_MIRROR names another Debian mirror (default deb.debian.org).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(realpath -m "$1")/device-root
stamp=$root/.made-by
recipe=$(sha256sum "$here/make-device-root.sh" | cut -d' ' -f1)
[ "$(cat "$stamp" 2>/dev/null)" = "$recipe" ] && exit 0

rm -rf "$root"
# The first stage fetches the packages and unpacks the essential ones; the
# rest are unpacked here rather than configured, which needs no emulation
# and leaves the same files.
debootstrap --foreign --arch=arm64 --variant=minbase --include=libsdl2-2.0-0 \
    bullseye "$root" "${HTL_DEBIAN_MIRROR:-http://deb.debian.org/debian}" >/dev/null
for deb in "$root"/var/cache/apt/archives/*.deb; do dpkg-deb -x "$deb" "$root"; done
rm -rf "$root"/var/cache/apt/archives/*.deb "$root/debootstrap"
echo "$recipe" >"$stamp"
