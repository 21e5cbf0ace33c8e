#!/usr/bin/env bash
# The web build's test in a real browser: builds the page and the desktop's
# reference frames, then drives the page in headless chromium.
#   tests/web/run.sh [OUTPUT_FOLDER]   (default build-web/browser-test)
# The canvas frames, any difference pictures and the figures (download size,
# time to the title menu) are left in OUTPUT_FOLDER.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build-web/browser-test}
tools/build-web.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target web_reference_frames
references=$(mktemp -d)
trap 'rm -rf "$references"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HTL_DATA_DIR="$PWD/data" \
    build/tests/web_reference_frames "$references"
mkdir -p "$out"
/usr/bin/python3 tests/web/browser_test.py build-web/page "$references" "$out"
# The same page played as on a phone: touch only, upright and sideways.
/usr/bin/python3 tests/web/phone_test.py build-web/page "$references" "$out"
