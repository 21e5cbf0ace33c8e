#!/usr/bin/env bash
# Records the test games in tests/data/ again, after a rule of the game was
# changed on purpose (the recorded games then no longer end as they did):
#   tools/record-test-games.sh
# and commit the new files with the change.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j2 --target holdtheline record_test_games
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The -format2 files are two of the games in the recording's current format;
# the others were kept in its first format while the rules stood still, so
# that the playback of old recordings stays tested. Recorded again, every
# file is of the current format.
for file in mission1 mission2 mission3 mission4 mission2-format2 mission4-format2; do
    game=${file%-format2}
    # A best-score file of its own, so the player's is left alone, and no
    # settings, so the scripted player's keys are the default ones.
    HTL_DATA_DIR=data XDG_DATA_HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" build/tests/record_test_games "$game" "tests/data/$file.htlgame"
    rm -rf "${scratch:?}"/*
done
