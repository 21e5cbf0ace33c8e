#!/usr/bin/env bash
# Installs the Debian packages that the web build and its browser test need,
# when any is missing: the compiler to WebAssembly, a headless browser, the
# DevTools client the test drives it with, Python for the local server, and
# npm for the accessibility checker the test fetches.
# Works as root or through sudo.
set -euo pipefail

packages=(emscripten chromium python3 python3-websocket npm)

exec "$(dirname "$0")/install-packages.sh" install-web-deps "${packages[@]}"
