# The Debian package, made by CPack; scripts/package turns it on.

# The package's version is the project's plus a Debian revision; the newest
# changelog entry must name it.
set(OPTICA_DEB_REVISION 1)
set(deb_version ${PROJECT_VERSION}-${OPTICA_DEB_REVISION})
file(STRINGS debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^optica \\(${deb_version}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog must start with an entry for ${deb_version}")
endif()

# The architecture of the binary, unless the command line names it: the build
# machine's, or in a cross build the one of the toolchain's target.
if(NOT OPTICA_DEB_ARCH)
  if(CMAKE_CROSSCOMPILING)
    set(arch_query dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH)
  else()
    set(arch_query dpkg --print-architecture)
  endif()
  execute_process(COMMAND ${arch_query}
    OUTPUT_VARIABLE deb_arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(OPTICA_DEB_ARCH ${deb_arch} CACHE STRING "Debian architecture of the package")
endif()
set(OPTICA_DEB_FILE_NAME optica_${deb_version}_${OPTICA_DEB_ARCH}.deb
    CACHE INTERNAL "File name of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME optica)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the optica developers")
set(CPACK_PACKAGE_CONTACT "optica developers <optica@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive ray diagram of a converging thin lens")
set(CPACK_PACKAGE_DESCRIPTION [[
optica shows an optical bench for the physics classroom: a converging
thin lens with its two focal points, an object arrow on the axis and the
image that the lens forms of it, real or virtual, with the two principal
rays that construct it. Drag the object, its tip, the lens, the focal
point or the axis with the mouse, and the rays and the image follow at
once. The program's text is in Catalan.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/strip.cmake)
set(CPACK_OPTICA_STRIP ${CMAKE_STRIP})
set(CPACK_OPTICA_BINARY ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/optica)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${OPTICA_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${OPTICA_DEB_ARCH})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends comes from the libraries the binary links, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform plugin: on a Wayland session (GNOME's and KDE's default)
# the window is then a native Wayland client rather than an XWayland one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
