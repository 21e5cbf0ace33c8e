#!/usr/bin/env bash
# Runs one fuzz target over its committed seed corpus, then lets it fuzz for
# a while. New inputs go to a scratch folder, so the committed corpus only
# changes by hand; an input that fails is kept as crash-*, leak-* or
# timeout-* in the working folder.
#   run-fuzzer.sh FUZZER CORPUS SECONDS [libFuzzer options]
set -euo pipefail
fuzzer=$1 corpus=$2 seconds=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$@" "$scratch" "$corpus"
