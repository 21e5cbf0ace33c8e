#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game
# need, when any is missing. Works as root or through sudo.
#   tools/install-deps.sh          the game's build and its tests
# clang and its runtime libraries build the fuzz targets (libFuzzer).
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev
    libgtest-dev libbenchmark-dev
    # the board of best scores: its HTTP server, JSON, store and digests
    libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libssl-dev libpqxx-dev libbrotli-dev
    # the board's tests start a PostgreSQL server of their own
    postgresql
    # the picture generator compresses its PNGs (SDL_image brings it too)
    zlib1g-dev
    # the desktop install's checks: menu entry, AppStream data, a real X
    # server for the window tests
    desktop-file-utils appstream xvfb xdotool
    # the Debian packages' check
    lintian
    # the fuzz tests: clang with libFuzzer
    clang libclang-rt-dev
)

exec "$(dirname "$0")/install-packages.sh" install-deps "${packages[@]}"
