#!/usr/bin/env bash
# Builds the web page into build-web/page/ (index.html, its script, its
# WebAssembly and its data), installing the compiler first when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-web-deps.sh
cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-emscripten.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build build-web -j"$(nproc)" --target holdtheline
