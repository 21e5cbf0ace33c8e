#!/usr/bin/env bash
# Installs the named Debian packages that are missing, as root or through
# sudo; the install scripts of the builds share it.
#   tools/install-packages.sh WHO PACKAGE...   (WHO names the caller in messages)
set -euo pipefail
who=$1
shift

missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo=sudo
else
    echo "$who: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi
echo "$who: installing ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
