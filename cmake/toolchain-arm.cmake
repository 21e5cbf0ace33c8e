# Shared by toolchain-armhf.cmake and toolchain-armel.cmake, which set
# ARM_TRIPLET and ARM_ARCH first: Debian's cross compiler for that triplet, the libraries
# of the multiarch packages (":armhf" or ":armel"), and qemu-user to run what
# is built, so that ctest and the build's own host steps work on this machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_C_COMPILER ${ARM_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ARM_TRIPLET}-g++)

# Headers are shared between architectures in /usr/include; libraries,
# CMake package files and pkg-config files come from the triplet's own
# directories only, never from the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${ARM_TRIPLET} /usr/lib/${ARM_TRIPLET})
set(CMAKE_LIBRARY_ARCHITECTURE ${ARM_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_PREFIX_PATH /usr/lib/${ARM_TRIPLET}/cmake)

# libsdl-mixer1.2-dev cannot be installed for a second architecture (its
# libmad0-dev dependency is not multiarch), so the cross build links the
# foreign runtime library directly, with the build machine's header, through
# a pkg-config file of its own beside this one.
set(ENV{PKG_CONFIG_LIBDIR}
  "${CMAKE_CURRENT_LIST_DIR}/pkgconfig-${ARM_ARCH}:/usr/lib/${ARM_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Every ARM program built here (tests, the asset embedder, the generators)
# runs through the user-mode emulator. Its loader and C library are the
# multiarch libc6 that the SDL packages bring (/lib/${ARM_TRIPLET}), not the
# cross compiler's copy in /usr/${ARM_TRIPLET}: the two differ in version,
# and a loader of one with the C library of the other crashes as soon as a
# thread starts.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /)
