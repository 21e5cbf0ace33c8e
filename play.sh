#!/usr/bin/env bash
# Sets up, builds and runs the game; options are passed to it (--help lists
# them). The game finds its font and music beside the built program and keeps
# its best score in ~/.local/share/holdtheline/; it starts in build/run/ so
# that a best score kept there by an older build is taken over.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target holdtheline
cd build/run
exec ../holdtheline "$@"
