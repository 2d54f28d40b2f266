# Cross build for 64-bit Windows from any Debian host: the MinGW-w64 compiler of
# g++-mingw-w64-x86-64-posix (the posix thread model, which Qt's threads need),
# its headers and libraries under /usr/x86_64-w64-mingw32, and a static Qt for
# Windows built by scripts/build-qt-windows, named by OPTICA_QT_WINDOWS_PREFIX.
# The host's own Qt tools (moc, uic, rcc) run here, and wine, when installed,
# runs the Windows programs so that ctest and the test discovery at build time
# work on the build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

find_program(OPTICA_WINE wine)
if(OPTICA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${OPTICA_WINE})
endif()

# Libraries, headers and CMake packages for the target only, from the MinGW
# tree and the Qt for Windows; programs from the host.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES OPTICA_QT_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${OPTICA_QT_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's host tools come from the build machine's own Qt packages.
set(QT_HOST_PATH /usr)
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
  OUTPUT_VARIABLE optica_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT optica_build_multiarch)
  set(optica_build_multiarch ${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu)
endif()
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${optica_build_multiarch}/cmake)
