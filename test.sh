#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
#   ./test.sh                  everything
#   ./test.sh -R ImageFile     only the tests whose names match (ctest's -R)
#   ./test.sh --sanitize       everything built with AddressSanitizer and
#                              UndefinedBehaviorSanitizer in build-sanitize/,
#                              with the full-length soak (ctest options follow)
#   ./test.sh --arm [-R ...]   the handheld build for armhf, under qemu-user,
#                              and the recorded test games played back by the
#                              desktop game built for armhf
#   ./test.sh --arm64 [-R ...] the desktop build for aarch64 (today's Linux
#                              handhelds) and its tests, the recorded test
#                              games among them, under qemu-user; then its
#                              handheld port, built against Debian bullseye,
#                              unzipped into a bullseye root and played there
#   ./test.sh --web            only the web build, played in headless chromium
#                              (installs emscripten and chromium when missing)
# Without --web the browser test runs after the others when the web build's
# tools are installed (HTL_SKIP_BROWSER_TEST=1 leaves it to a later --web).
set -euo pipefail
cd "$(dirname "$0")"

# A cross build's tests, each program run through qemu-user by ctest.
cross_ctest() {
    local build=$1
    shift
    (cd "$build" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)" "$@")
}

if [ "${1:-}" = "--arm" ]; then
    shift
    tools/cross-build.sh armhf
    cross_ctest build-armhf "$@"
    # The recorded test games must end as recorded on ARM too; a run of
    # chosen tests (-R ...) leaves them out.
    if [ $# -eq 0 ]; then
        tools/play-test-games-on-arm.sh armhf
    fi
    exit
fi
if [ "${1:-}" = "--arm64" ]; then
    shift
    tools/cross-build.sh arm64 desktop
    cmake --build build-arm64-desktop -j"$(nproc)"
    cross_ctest build-arm64-desktop "$@"
    # The port a handheld's player copies, tried in a minimal aarch64 root
    # as a device starts it; a run of chosen tests leaves it out.
    if [ $# -eq 0 ]; then
        tools/package-handheld.sh arm64
        tests/package/port_limits_test.sh build-arm64-port/holdtheline.zip build-arm64-port/sysroot
        tests/package/handheld_package_test.sh build-arm64-port/holdtheline.zip build-arm64-port/device-root
        tests/package/screen_picture_test.py
        tests/package/handheld_screen_test.sh build-arm64-port/holdtheline.zip build-arm64-port/device-root \
            build-arm64-port/title.ppm
    fi
    exit
fi
tools/install-deps.sh
if [ "${1:-}" = "--web" ]; then
    exec tests/web/run.sh
fi

build=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    shift
    build=build-sanitize
    # The fuzz targets carry their own sanitizers and run in the plain build.
    options+=(-DHTL_SANITIZE=ON -DHTL_FUZZ=OFF -DHTL_SOAK_FRAMES=100000)
    # The slow unwinder sees through the SDL libraries, which keep no frame
    # pointers, so a leak's stack names the library function that made it.
    export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:strict_string_checks=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp"
fi

cmake -S . -B "$build" "${options[@]}"
cmake --build "$build" -j"$(nproc)"
cd "$build"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)" "$@"
cd ..
if [ $# -eq 0 ] && [ "$build" = build ] && [ -z "${HTL_SKIP_BROWSER_TEST:-}" ] && tools/web-tools-installed.sh; then
    tests/web/run.sh
fi
