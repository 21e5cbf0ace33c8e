# Sourced by the cross-build scripts: the Debian ports they build for, each
# with its GNU triplet and the qemu-user emulator that runs its programs.
#   cross_arch ARCH    sets triplet and qemu; fails for a port not listed
cross_arches="armhf|armel|arm64"
cross_arch() {
    case "$1" in
        armhf) triplet=arm-linux-gnueabihf qemu=qemu-arm ;;
        armel) triplet=arm-linux-gnueabi qemu=qemu-arm ;;
        arm64) triplet=aarch64-linux-gnu qemu=qemu-aarch64 ;;
        *) return 1 ;;
    esac
}
