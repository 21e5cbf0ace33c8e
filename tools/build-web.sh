#!/usr/bin/env bash
# Builds the web page into build-web/page/ (index.html, its scripts, its
# WebAssembly and its data), installing the compiler first when missing.
#   tools/build-web.sh [--board URL]
# The page's board of best scores is the one serving the page unless
# --board names another (http://... or https://...), which must then let
# the page's address call it (holdtheline-board --allow-origin).
set -euo pipefail
cd "$(dirname "$0")/.."
board=""
while [ $# -gt 0 ]; do
  case "$1" in
    --board) [ $# -ge 2 ] || { echo "build-web.sh: --board needs an address" >&2; exit 2; }
             board=$2; shift 2 ;;
    *) echo "usage: tools/build-web.sh [--board URL]" >&2; exit 2 ;;
  esac
done
tools/install-web-deps.sh
cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-emscripten.cmake -DCMAKE_BUILD_TYPE=Release \
    -DHTL_BOARD_ADDRESS="$board"
cmake --build build-web -j"$(nproc)" --target holdtheline
