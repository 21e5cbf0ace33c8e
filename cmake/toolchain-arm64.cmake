# Debian's arm64 (AArch64), the processor of today's Linux handhelds:
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm64.cmake
set(ARM_TRIPLET aarch64-linux-gnu)
set(ARM_ARCH arm64)
set(ARM_PROCESSOR aarch64)
set(ARM_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-arm.cmake)
