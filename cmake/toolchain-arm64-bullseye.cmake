# The game of the handheld package: AArch64, built by clang against Debian
# bullseye's libraries (glibc 2.31) unpacked in HTL_SYSROOT, so that it starts
# on handheld firmwares whose C library is as old as 2.30. The C++ runtime is
# linked in: those firmwares' own may be older than bullseye's.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm64-bullseye.cmake -DHTL_SYSROOT=...
# tools/package-handheld.sh makes the sysroot and runs this.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HTL_SYSROOT)
if(NOT HTL_SYSROOT)
  message(FATAL_ERROR "HTL_SYSROOT must name the bullseye arm64 sysroot")
endif()

set(CMAKE_SYSROOT ${HTL_SYSROOT})
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -static-libstdc++ -Wl,--as-needed")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld")
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's files only, and puts the sysroot before
# the paths they name.
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${HTL_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} "${HTL_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${HTL_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The build's own tools (the asset embedder) run under qemu-user with the
# sysroot's loader and libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${HTL_SYSROOT})
