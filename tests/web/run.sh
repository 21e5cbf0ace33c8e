#!/usr/bin/env bash
# The web build's test in a real browser: builds the page, the desktop's
# reference frames and the desktop game, then drives the page in headless
# chromium.
#   tests/web/run.sh [OUTPUT_FOLDER]   (default build-web/browser-test)
# The canvas frames, any difference pictures, the saved games and the figures
# (download size, time to the title menu, the recorded test games' timedemo,
# a saved game's bytes a minute) are left in OUTPUT_FOLDER.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build-web/browser-test}
tools/build-web.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target web_reference_frames web_lingering_results holdtheline
references=$(mktemp -d)
trap 'rm -rf "$references"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HTL_DATA_DIR="$PWD/data" \
    build/tests/web_reference_frames "$references" tests/data/mission1.htlgame
# The first test game with its results screen kept up for the phone run's
# figures, as long as phone_figures.py's LINGERING_SECONDS.
build/tests/web_lingering_results tests/data/mission1.htlgame "$references/lingering-results.htlgame" 8
mkdir -p "$out"
failed=0
/usr/bin/python3 tests/web/browser_test.py build-web/page "$references" "$out" || failed=1
# The recorded test games played in the page, beside the desktop game's own playback.
/usr/bin/python3 tests/web/playback_test.py build-web/page "$references" build/holdtheline tests/data "$out" || failed=1
# The same page played as on a phone: touch only, upright and sideways.
/usr/bin/python3 tests/web/phone_test.py build-web/page "$references" "$out" || failed=1
# A returning visitor after a new build, and a browser that keeps nothing.
/usr/bin/python3 tests/web/storage_test.py build-web/page "$references" "$out" || failed=1
# Games saved from the page, played back by the desktop game; games watched in the page.
/usr/bin/python3 tests/web/saved_game_test.py build-web/page "$references" build/holdtheline tests/data "$out" || failed=1
exit $failed
