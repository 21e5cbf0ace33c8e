# Debian's armhf (ARMv7, hard float): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake
set(ARM_TRIPLET arm-linux-gnueabihf)
set(ARM_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-arm.cmake)
