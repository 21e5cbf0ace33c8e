# Sourced by the handheld package's tests: running programs inside the
# device root made by tools/handheld/make-device-root.sh.
#   device_binfmt              makes sure the kernel runs aarch64 programs
#                              through qemu-user-static, or says why not
#   device_run ROOT COMMAND... runs COMMAND chrooted in ROOT, with /proc and
#                              a /dev of its own (and DEVICE_X_SOCKET, when
#                              set, at /tmp/.X11-unix/ inside), in a mount
#                              namespace of its own: every mount ends with it

device_binfmt() {
    local binfmt=/proc/sys/fs/binfmt_misc entry=/proc/sys/fs/binfmt_misc/qemu-aarch64
    if [ ! -e "$binfmt/register" ] && ! mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null; then
        echo "FAIL: binfmt_misc cannot be mounted on $binfmt here, so aarch64 programs cannot run in a chroot" \
            "as on a device; the handheld package is not tested" >&2
        return 1
    fi
    # Registered once for the machine, as Debian's qemu-user-static does; the
    # F flag opens the emulator now, so that it runs inside any chroot.
    if [ ! -e "$entry" ]; then
        if [ ! -r /usr/lib/binfmt.d/qemu-aarch64.conf ]; then
            echo "FAIL: qemu-user-static is not installed (no /usr/lib/binfmt.d/qemu-aarch64.conf)" >&2
            return 1
        fi
        cat /usr/lib/binfmt.d/qemu-aarch64.conf >"$binfmt/register" 2>/dev/null || [ -e "$entry" ] || {
            echo "FAIL: qemu-aarch64 cannot be registered with binfmt_misc here" >&2
            return 1
        }
    fi
    if ! grep -qx enabled "$entry" || ! grep -q '^flags:.*F' "$entry"; then
        echo "FAIL: binfmt_misc's qemu-aarch64 entry is disabled or lacks the F flag: $(tr '\n' ' ' <"$entry")" >&2
        return 1
    fi
}

device_run() {
    local root=$1
    shift
    unshare --mount --propagation private -- /bin/bash -c '
        set -eu
        root=$1
        shift
        mount -t proc proc "$root/proc"
        mount -t tmpfs -o mode=755,size=1m dev "$root/dev"
        for node in "null 1 3" "zero 1 5" "random 1 8" "urandom 1 9" "tty 5 0"; do
            set -- "$@" && read -r name major minor <<<"$node"
            mknod -m 666 "$root/dev/$name" c "$major" "$minor"
        done
        mkdir -p "$root/dev/shm" && mount -t tmpfs -o mode=1777,size=16m shm "$root/dev/shm"
        if [ -n "${DEVICE_X_SOCKET:-}" ]; then
            mkdir -p "$root/tmp/.X11-unix"
            touch "$root/tmp/.X11-unix/${DEVICE_X_SOCKET##*/}"
            mount --bind "$DEVICE_X_SOCKET" "$root/tmp/.X11-unix/${DEVICE_X_SOCKET##*/}"
        fi
        exec chroot "$root" "$@"
    ' device-run "$root" "$@"
}

# Ends (TERM) the processes chrooted in ROOT whose command line holds TEXT.
device_stop() {
    local root=$1 text=$2 process
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] || continue
        tr '\0' ' ' <"$process/cmdline" 2>/dev/null | grep -qF -- "$text" && kill -TERM "${process#/proc/}" 2>/dev/null
    done
    return 0
}
