# Debian's armel (ARMv5TE, soft float), the closest to the handheld's ARM920T:
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armel.cmake
set(ARM_TRIPLET arm-linux-gnueabi)
set(ARM_ARCH armel)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-arm.cmake)
