#!/usr/bin/env bash
# The limits of the handheld port, measured over every ELF file of its game
# folder (the game and libs.aarch64/): the C and C++ library versions each
# asks for (its version references, which the loader checks, and its
# symbols), and what each links. Fails, naming the files, when one asks for
# more than glibc 2.30 (ArkOS's) or GLIBCXX 3.4.28 (GCC 10's), links a
# library that is neither in the folder nor one of every device's own, or
# when SDL2, the device's own, is shipped. Otherwise prints the newest glibc
# asked for, the newest GLIBCXX (or "none") and the device's libraries it
# links, one a line.
#   tools/handheld/check-port.sh GAME_FOLDER
set -euo pipefail
folder=$1
glibc_limit=2.30
glibcxx_limit=3.4.28
device_libraries=(libc.so.6 libm.so.6 libdl.so.2 libpthread.so.0 ld-linux-aarch64.so.1 libgcc_s.so.1 libstdc++.so.6
    libSDL2-2.0.so.0)
fail() { echo "check-port: $*" >&2; exit 1; }

elves=("$folder/holdtheline" "$folder"/libs.aarch64/*)
shipped=($(cd "$folder/libs.aarch64" && ls))
versions() { aarch64-linux-gnu-objdump -p -T "$1" | { grep -o "$2_[0-9.]*" || true; } | sed "s/$2_//" | sort -uV; }
newest() { for file in "${elves[@]}"; do versions "$file" "$1"; done | sort -uV | tail -n 1; }
newer() { [ -n "$1" ] && [ "$(printf '%s\n' "$1" "$2" | sort -V | tail -n 1)" != "$2" ]; }
needed() { aarch64-linux-gnu-objdump -p "$1" | awk '$1 == "NEEDED" { print $2 }'; }

glibc=$(newest GLIBC)
glibcxx=$(newest GLIBCXX)
if newer "$glibc" "$glibc_limit" || newer "$glibcxx" "$glibcxx_limit"; then
    for file in "${elves[@]}"; do
        newer "$(versions "$file" GLIBC | tail -n 1)" "$glibc_limit" ||
            newer "$(versions "$file" GLIBCXX | tail -n 1)" "$glibcxx_limit" || continue
        echo "  ${file#"$folder/"} asks for $(versions "$file" GLIBC | tail -n 1) $(versions "$file" GLIBCXX | tail -n 1)" >&2
    done
    fail "the port asks for glibc $glibc and GLIBCXX ${glibcxx:-none}, past $glibc_limit and $glibcxx_limit"
fi
[ ! -e "$folder/libs.aarch64/libSDL2-2.0.so.0" ] || fail "libSDL2-2.0.so.0 is the device's own: it must not be shipped"
device=$(for file in "${elves[@]}"; do needed "$file"; done | sort -u | grep -vxF -f <(printf '%s\n' "${shipped[@]}") || true)
for name in $device; do
    known=no
    for library in "${device_libraries[@]}"; do [ "$library" = "$name" ] && known=yes; done
    [ "$known" = yes ] || fail "$name is linked ($(for file in "${elves[@]}"; do needed "$file" | grep -xF "$name" >/dev/null && echo -n "${file#"$folder/"} "; done)) but is neither in the port nor the device's own"
done
echo "$glibc"
echo "${glibcxx:-none}"
printf '%s\n' $device
