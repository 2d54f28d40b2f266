# Cross build for 64-bit ARM Debian from any Debian host: the cross compiler of
# g++-aarch64-linux-gnu, the arm64 libraries that multiarch installs under
# /usr/lib/aarch64-linux-gnu (qt6-base-dev:arm64, libgtest-dev:arm64, ...), the
# host's own Qt tools (moc, uic, rcc run here, not on the target), and
# qemu-aarch64 to run the arm64 programs, so that ctest and the test discovery
# at build time work on the build machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 loader and libraries live in the host's own tree, so no sysroot:
# qemu finds /lib/ld-linux-aarch64.so.1 by itself. Only the tests need it (their
# cases are listed at build time); without it, build with -DOPTICA_TESTS=OFF.
find_program(OPTICA_QEMU_AARCH64 qemu-aarch64)
if(OPTICA_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${OPTICA_QEMU_AARCH64})
endif()

# Libraries, headers and CMake packages for the target only, from the
# aarch64-linux-gnu folders of the host root; programs from the host.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must answer for arm64 too (Qt's dependencies ask it).
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Qt's host tools come from the build machine's own Qt packages.
set(QT_HOST_PATH /usr)
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
  OUTPUT_VARIABLE optica_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT optica_build_multiarch)
  set(optica_build_multiarch ${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu)
endif()
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${optica_build_multiarch}/cmake)
