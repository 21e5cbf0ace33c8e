#!/usr/bin/env bash
# Installs the Debian packages that the web build and its browser test need,
# when any is missing: the compiler to WebAssembly, a headless browser, the
# DevTools client the test drives it with, and Python for the local server.
# Works as root or through sudo.
set -euo pipefail

packages=(emscripten chromium python3 python3-websocket)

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
    echo "install-web-deps: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi
echo "install-web-deps: installing ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
