# What every Windows program of the project shares: the MinGW run-times (libgcc,
# libstdc++, winpthread) linked in, so that no DLL has to travel beside
# optica.exe or a test, and the sections that nothing reaches dropped at link,
# which is what keeps the static Qt's share of optica.exe small.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-static LINKER:--gc-sections)

# A Windows install folder holds the program at its top, not under bin/.
set(CMAKE_INSTALL_BINDIR . CACHE PATH "Programs, at the top of the install folder")
