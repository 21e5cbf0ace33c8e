#!/usr/bin/env bash
# Sets up, builds and runs the game; options are passed to it (--help lists
# them). The game finds its font and music beside the built program and keeps
# its best score in ~/.local/share/holdtheline/; it starts in build/run/ so
# that a best score kept there by an older build is taken over.
#   ./play.sh --web   builds the web page and serves it, with its board of
#                     best scores, on http://127.0.0.1:8000/ (Ctrl-C stops it)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
    tools/build-web.sh
    tools/install-deps.sh
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$(nproc)" --target holdtheline-board
    echo "Hold the Line is served on http://127.0.0.1:8000/ (Ctrl-C stops it)"
    exec build/board/holdtheline-board --listen 127.0.0.1:8000 --page build-web/page
fi
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target holdtheline
cd build/run
exec ../holdtheline "$@"
