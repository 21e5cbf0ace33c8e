#!/usr/bin/env bash
# The port's limits, as tools/handheld/check-port.sh measures them for the
# package script: the port as built passes, asking for glibc 2.30 at most;
# each way a file could break a device with glibc 2.30 is refused, naming it.
# The faulty files are real ones: bookworm's sdl12-compat as Debian ships it
# (dlopen and friends at GLIBC_2.34), this machine's aarch64 Google Benchmark
# (glibc 2.32, GLIBCXX 3.4.30).
#   port_limits_test.sh ZIP SYSROOT
set -euo pipefail
zip=$(realpath "$1")
sysroot=$(realpath "$2")
check=$(cd "$(dirname "$0")/../../tools/handheld" && pwd)/check-port.sh
scratch=$(mktemp -d /tmp/holdtheline-limits-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

unzip -q "$zip" -d "$scratch/built"
measured=$("$check" "$scratch/built/holdtheline") || fail "the port as built is refused"
[ "$(printf '%s\n' "$(sed -n 1p <<<"$measured")" 2.30 | sort -V | tail -n 1)" = 2.30 ] ||
    fail "the port asks for glibc $(sed -n 1p <<<"$measured")"
sed 1,2d <<<"$measured" | grep -qxF libc.so.6 || fail "the device's libraries measured lack libc.so.6: $measured"

benchmark=$(readlink -f /usr/lib/aarch64-linux-gnu/libbenchmark.so)
# case | what is done to libs.aarch64/ | what the refusal must say
cases=(
    "Debian's own sdl12-compat|cp '$sysroot/usr/lib/aarch64-linux-gnu/sdl12-compat/libSDL-1.2.so.0' libSDL-1.2.so.0|libs.aarch64/libSDL-1.2.so.0 asks for 2.34"
    "a library asking for GLIBCXX 3.4.30|cp '$benchmark' libextra.so.1|libs.aarch64/libextra.so.1 asks for 2.32 3.4.30"
    "a library it links gone|rm libvorbisfile.so.3|libvorbisfile.so.3 is linked (libs.aarch64/libSDL_mixer-1.2.so.0 )"
    "SDL2 shipped|cp libz.so.1 libSDL2-2.0.so.0|libSDL2-2.0.so.0 is the device's own"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name change refusal <<<"$case"
    rm -rf "$scratch/port"
    cp -a "$scratch/built" "$scratch/port"
    (cd "$scratch/port/holdtheline/libs.aarch64" && eval "$change")
    if said=$("$check" "$scratch/port/holdtheline" 2>&1); then
        fail "$name: the port was not refused"
    fi
    grep -qF -- "$refusal" <<<"$said" || fail "$name: refused with: $said"
done
echo "port limits: the port passes; Debian's sdl12-compat, a newer libstdc++, a missing library and SDL2 are refused"
