#!/usr/bin/env bash
# Sets up, builds and runs the game; options are passed to it (--help lists
# them). The game finds its font and music beside the built program and keeps
# its best score in ~/.local/share/holdtheline/; it starts in build/run/ so
# that a best score kept there by an older build is taken over.
#   ./play.sh --web   builds the web page and serves it on
#                     http://127.0.0.1:8000/ (Ctrl-C stops the server)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
    tools/build-web.sh
    echo "Hold the Line is served on http://127.0.0.1:8000/ (Ctrl-C stops it)"
    exec /usr/bin/python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/page
fi
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target holdtheline
cd build/run
exec ../holdtheline "$@"
