#!/usr/bin/env bash
# Counts the ARM instructions that the main thread of an ARM program executes
# under qemu-user. Debian's qemu ships no instruction-counting plugin, so the
# count comes from qemu's own logs: the instructions of every translated
# block (-d in_asm), summed over every run of a block (-d exec, nochain).
#   tools/count-arm-instructions.sh PROGRAM [ARGUMENTS...]
# The cost of the crowded mission-4 frame is the difference of two counts
# over the difference of their frames, at window scale 1:
#   SDL12COMPAT_WINDOW_SCALING=1 tools/count-arm-instructions.sh build-armhf/bench/frame_instructions crowded4 0
#   SDL12COMPAT_WINDOW_SCALING=1 tools/count-arm-instructions.sh build-armhf/bench/frame_instructions crowded4 20
# A 64-bit program (build-arm64-desktop/bench/frame_instructions) runs under
# qemu-aarch64, a 32-bit one under qemu-arm.
set -euo pipefail
case "$(readelf -h "$1" | awk -F: '/Machine:/ { gsub(/^ +/, "", $2); print $2 }')" in
    AArch64) qemu=qemu-aarch64 ;;
    ARM) qemu=qemu-arm ;;
    *) echo "count-arm-instructions: $1 is not an ARM program" >&2; exit 2 ;;
esac
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$qemu" -L / -d in_asm,exec,nochain -D /dev/stdout "$@" 2>/dev/null |
    awk '
        # A translated block: its start address and how many instructions it has.
        /^IN:/ { block = ""; next }
        /^0x[0-9a-f]+:/ {
            address = substr($1, 3, length($1) - 3)
            sub(/^0+/, "", address)
            if (block == "") { block = address; size[block] = 0 }
            size[block]++
            next
        }
        # One run of a block; the number after "Trace" is the thread, 0 the main one.
        /^Trace 0:/ {
            split($0, fields, "/")
            address = fields[2]
            sub(/^0+/, "", address)
            total += size[address]
        }
        END { printf "%d\n", total }'
