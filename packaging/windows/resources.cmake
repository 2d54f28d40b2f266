# optica.exe's Windows resources, included by src/app on Windows: the icon, made
# from packaging/icons/optica.svg at build time, the version information and the
# application manifest, all compiled by windres from optica.rc.
set(optica_windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)
set(optica_ico ${CMAKE_CURRENT_BINARY_DIR}/optica.ico)

find_program(OPTICA_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(OPTICA_IMAGEMAGICK_CONVERT convert REQUIRED)
# The sizes Windows asks of a program's icon: small and large icons at 100 % to
# 200 %, the Start menu's tiles and Explorer's largest view.
set(optica_ico_sizes 16 20 24 32 40 48 64 256)
set(optica_ico_pngs)
foreach(size IN LISTS optica_ico_sizes)
  list(APPEND optica_ico_pngs ${CMAKE_CURRENT_BINARY_DIR}/ico/optica-${size}.png)
endforeach()
add_custom_command(OUTPUT ${optica_ico}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/ico
  COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${OPTICA_RSVG_CONVERT}
          -DCONVERT=${OPTICA_IMAGEMAGICK_CONVERT}
          -DSVG=${PROJECT_SOURCE_DIR}/packaging/icons/optica.svg
          "-DSIZES=${optica_ico_sizes}" -DOUTPUT=${optica_ico}
          -P ${optica_windows_dir}/make_ico.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/icons/optica.svg ${optica_windows_dir}/make_ico.cmake
  VERBATIM)

set(OPTICA_COPYRIGHT "Copyright (C) 2026 the optica developers")
configure_file(${optica_windows_dir}/optica.rc.in ${CMAKE_CURRENT_BINARY_DIR}/optica.rc @ONLY)
configure_file(${optica_windows_dir}/optica.manifest.in ${CMAKE_CURRENT_BINARY_DIR}/optica.manifest
               @ONLY)
target_sources(optica PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/optica.rc)
# windres does not report what the script includes, so name it here.
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/optica.rc PROPERTIES
  OBJECT_DEPENDS "${optica_ico};${CMAKE_CURRENT_BINARY_DIR}/optica.manifest")
