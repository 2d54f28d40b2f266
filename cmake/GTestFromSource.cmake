# GoogleTest built from Debian's sources (package googletest), for a tree whose
# compiler has no prebuilt library: the WebAssembly one. Gives the same target
# names as find_package(GTest): its own CMake files make GTest::gtest and GTest::gtest_main.
set(OPTICA_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source folder")
if(NOT EXISTS ${OPTICA_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${OPTICA_GTEST_SOURCE} (Debian package googletest)")
endif()
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${OPTICA_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
