#!/usr/bin/env bash
# Sets up, builds and runs the game. The game runs in build/run/, which holds
# its font and music and receives its best-score file "partida".
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target holdtheline
cd build/run
exec ../holdtheline
