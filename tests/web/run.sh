#!/usr/bin/env bash
# The web build's test in a real browser: builds the page, the desktop's
# reference frames and the desktop game, then drives the page in headless
# chromium.
#   tests/web/run.sh [OUTPUT_FOLDER]   (default build-web/browser-test)
# The canvas frames, any difference pictures, the saved games and the figures
# (download size, time to the title menu, the recorded test games' timedemo,
# a saved game's bytes a minute), the board view's screenshots and Lighthouse's
# report are left in OUTPUT_FOLDER.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build-web/browser-test}
tools/build-web.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target web_reference_frames web_lingering_results holdtheline \
    holdtheline-board record_test_games
tests/web/install-axe.sh
tests/web/install-lighthouse.sh
references=$(mktemp -d)
desktop=$(mktemp -d)
trap 'rm -rf "$references" "$desktop"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HTL_DATA_DIR="$PWD/data" \
    build/tests/web_reference_frames "$references" tests/data/mission1.htlgame
# The first test game with its results screen kept up for the phone run's
# figures, as long as phone_figures.py's LINGERING_SECONDS.
build/tests/web_lingering_results tests/data/mission1.htlgame "$references/lingering-results.htlgame" 8
# A desktop game recorded to game over (the fourth test game's player, who
# wins mission 1 and loses mission 4), which leaves its best.htlgame in the
# desktop's data folder.
HTL_DATA_DIR="$PWD/data" XDG_DATA_HOME="$desktop" XDG_CONFIG_HOME="$desktop/config" SDL_VIDEODRIVER=dummy \
    SDL_AUDIODRIVER=dummy build/tests/record_test_games mission4 "$desktop/recorded.htlgame"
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
# The board of best scores in the page, against a real board on loopback.
/usr/bin/python3 tests/web/board_test.py build-web/page "$references" build/board/holdtheline-board "$desktop" \
    tests/data "$out" || failed=1
# Lighthouse's mobile run on the page as the board serves it.
/usr/bin/python3 tests/web/lighthouse_test.py build-web/page build/board/holdtheline-board "$out" || failed=1
exit $failed
