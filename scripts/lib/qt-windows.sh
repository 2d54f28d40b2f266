# The static Qt for Windows that scripts/build-qt-windows builds: what it needs
# and how it is configured. Every line here is part of the cache key.

# Size first: -Os, and every function and datum in a section of its own so
# that the program's link drops what it does not reach.
QT_WINDOWS_FLAGS="-ffunction-sections -fdata-sections"

QT_WINDOWS_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release
    -DFEATURE_optimize_size=ON
    -DBUILD_SHARED_LIBS=OFF
    # libgcc, libstdc++ and winpthread linked into the program: no DLL beside it.
    -DFEATURE_static_runtime=ON
    -DQT_HOST_PATH=/usr
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    # Debian's source leaves out wintab.h, the tablet header.
    -DFEATURE_tabletevent=OFF
    # Modules optica does not use. The cross build already leaves out Qt's
    # tools (the host's serve); OpenGL off also leaves out the OpenGL and
    # OpenGLWidgets modules, which optica never links, and Direct2D 1.1 off
    # the Direct2D platform plugin, which compiles the Windows one's sources
    # again: 869 compilations become 747.
    -DINPUT_opengl=no
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_testlib=OFF
    # Image formats and font back ends it does not read: the icon is a PNG and
    # Windows renders the system font itself (DirectWrite and GDI). direct2d
    # stays: Gui builds its DirectWrite font database only with it, and the
    # Windows platform plugin needs that database.
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_freetype=OFF
    # The built-in freedesktop.org MIME database (340 KB of optica.exe), which
    # optica never asks for, and SHA-3 unrolled for speed (40 KB), which it
    # never computes.
    -DFEATURE_mimetype_database=OFF
    -DFEATURE_sha3_fast=OFF
    -DFEATURE_vulkan=OFF
    # Document formats no widget of optica writes or reads.
    -DFEATURE_pdf=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_zstd=OFF
    # Widgets and dialogs optica never shows; each one off is less to build.
    # Some stay although unused, because Qt 6.4.2 does not build without them:
    # filesystemmodel (OpenGLWidgets' precompiled header included it when
    # OpenGL was on; left on, untried without it), treeview, tableview and
    # inputdialog (the Windows Vista style uses them without a guard).
    -DFEATURE_graphicsview=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_scroller=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_listwidget=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_fscompleter=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_wizard=OFF
)
