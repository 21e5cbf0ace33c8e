#!/usr/bin/env bash
# Installs the Debian packages that the web build and its browser test need,
# when any is missing: the compiler to WebAssembly, a headless browser, the
# DevTools client the test drives it with, and Python for the local server.
# Works as root or through sudo.
set -euo pipefail

packages=(emscripten chromium python3 python3-websocket)

exec "$(dirname "$0")/install-packages.sh" install-web-deps "${packages[@]}"
