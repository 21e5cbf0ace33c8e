# Shared by toolchain-armhf.cmake, toolchain-armel.cmake and
# toolchain-arm64.cmake, which set ARM_TRIPLET and ARM_ARCH first (and, for
# 64-bit ARM, ARM_PROCESSOR and ARM_QEMU): Debian's cross compiler for that
# triplet, the libraries of the multiarch packages (":armhf", ":armel",
# ":arm64"), and qemu-user to run what is built, so that ctest and the
# build's own host steps work on this machine.
if(NOT DEFINED ARM_PROCESSOR)
  set(ARM_PROCESSOR arm)
endif()
if(NOT DEFINED ARM_QEMU)
  set(ARM_QEMU qemu-arm)
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${ARM_PROCESSOR})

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
# a pkg-config file of its own that it writes into the build folder. The
# compiler checks read this file again in a scratch folder of their own, in
# the same process: the environment keeps the build folder's.
get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT in_try_compile)
  set(CROSS_PKGCONFIG ${CMAKE_BINARY_DIR}/pkgconfig-${ARM_ARCH})
  file(MAKE_DIRECTORY ${CROSS_PKGCONFIG}/lib)
  file(CREATE_LINK /usr/lib/${ARM_TRIPLET}/libSDL_mixer-1.2.so.0 ${CROSS_PKGCONFIG}/lib/libSDL_mixer.so SYMBOLIC)
  file(WRITE ${CROSS_PKGCONFIG}/SDL_mixer.pc
    "Name: SDL_mixer\n"
    "Description: SDL_mixer for ${ARM_ARCH}: its runtime library with the build machine's header\n"
    "Version: 1.2.12\n"
    "Requires: sdl\n"
    "Libs: -L\${pcfiledir}/lib -lSDL_mixer\n"
    "Cflags: -I/usr/include/SDL\n")
  set(ENV{PKG_CONFIG_LIBDIR} "${CROSS_PKGCONFIG}:/usr/lib/${ARM_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()

# Every ARM program built here (tests, the asset embedder, the generators)
# runs through the user-mode emulator. Its loader and C library are the
# multiarch libc6 that the SDL packages bring (/lib/${ARM_TRIPLET}), not the
# cross compiler's copy in /usr/${ARM_TRIPLET}: the two differ in version,
# and a loader of one with the C library of the other crashes as soon as a
# thread starts.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ARM_QEMU} -L /)
