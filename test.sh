#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
#   ./test.sh                  everything
#   ./test.sh -R ImageFile     only the tests whose names match (ctest's -R)
#   ./test.sh --arm [-R ...]   the handheld build for armhf, under qemu-user
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--arm" ]; then
    shift
    tools/cross-build.sh armhf
    cd build-armhf
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)" "$@"
    exit
fi
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
cd build
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)" "$@"
