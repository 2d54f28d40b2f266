# Run by the build (cmake -P) once optica.js, the program with its
# WebAssembly inlined, is built: minifies it into SITE, copies the page's
# files and icons beside it, with the values that the program defines put in (CONSTANTS), bundles
# the page's modules into app.js, writes the service worker with the list and
# the hash of the site, and writes optica.html, the page with its style and
# scripts inlined.
#   SOURCE      src/web/site
#   SITE        the site's folder
#   SCRIPTS     the page's modules, start.js the one that starts the page
#   ICONS       the icon files
#   PROGRAM     optica.js as Emscripten wrote it
#   CONSTANTS   what optica_page_constants wrote: constants.js, .css, .cmake
#   MODULES     a folder for the modules and their constants, for esbuild
#   ESBUILD     the bundler and minifier
include(${CONSTANTS}/constants.cmake)

# esbuild ARGS...: the bundler, which fails the build on any error.
function(esbuild)
  execute_process(COMMAND ${ESBUILD} ${ARGN} --log-level=warning COMMAND_ERROR_IS_FATAL ANY)
endfunction()
file(REMOVE_RECURSE ${MODULES})
file(MAKE_DIRECTORY ${MODULES})

configure_file(${SOURCE}/manifest.webmanifest ${SITE}/manifest.webmanifest @ONLY)
file(READ ${CONSTANTS}/constants.css css)
file(READ ${SOURCE}/style.css style)
# A custom property that nobody defines would leave its rule without effect,
# and no browser says so.
string(REGEX MATCHALL "var\\(--[a-z-]+\\)" uses "${style}")
list(REMOVE_DUPLICATES uses)
foreach(use IN LISTS uses)
  string(REGEX REPLACE "var\\((--[a-z-]+)\\)" "\\1" name "${use}")
  string(FIND "${css}" "${name}:" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "style.css uses ${name}, which the program does not define")
  endif()
endforeach()
# Minified: what the single file carries is for the browser, and its every
# kilobyte counts.
file(WRITE ${MODULES}/style.css "${css}${style}")
esbuild(${MODULES}/style.css --minify --outfile=${SITE}/style.css)
# Emscripten's script minified once more: local names shortened and its
# runtime's dead code dropped, 6 KB of the single file's 100; the names the
# page calls it by are properties, which a minifier never renames.
esbuild(${PROGRAM} --minify --outfile=${SITE}/optica.js)
file(MAKE_DIRECTORY ${SITE}/icons)
set(files "./" index.html optica.js app.js style.css manifest.webmanifest)
foreach(icon IN LISTS ICONS)
  get_filename_component(name ${icon} NAME)
  configure_file(${icon} ${SITE}/icons/${name} COPYONLY)
  list(APPEND files icons/${name})
endforeach()

# The page's modules beside their constants, where their imports find them;
# one that the build does not list is not there, and the bundle fails.
foreach(script IN LISTS SCRIPTS)
  configure_file(${SOURCE}/${script} ${MODULES}/${script} COPYONLY)
endforeach()
configure_file(${CONSTANTS}/constants.js ${MODULES}/constants.js COPYONLY)

# The site loads the page's scripts as one file, app.js: one request instead
# of one a concern, which a page opened on a busy school network, or on a
# busy machine, shows first the sooner for. A classic script, not a module:
# a page opened from disk cannot load a module script, and the single file
# inlines this one. Strict, as the modules are.
# (Not through esbuild(), whose arguments, a list, would lose the banner's ';'.)
execute_process(
  COMMAND ${ESBUILD} ${MODULES}/start.js --bundle --format=iife --minify --target=es2020
          --legal-comments=none --log-level=warning "--banner:js=\"use strict\";"
          --outfile=${SITE}/app.js
  COMMAND_ERROR_IS_FATAL ANY)
file(READ ${SITE}/app.js app)

# The page's first script, which tells of a file that fails to load: in the
# page itself, since no file of its own could tell that it failed.
esbuild(${SOURCE}/fail.js --minify --target=es2020 --outfile=${MODULES}/fail.js)
file(READ ${MODULES}/fail.js fail)

# The page loads its first script, the program, then app.js.
file(READ ${SOURCE}/index.html page)
string(REGEX MATCHALL "<script src=\"[^\"]*\"></script>" tags "${page}")
list(TRANSFORM tags REPLACE "<script src=\"([^\"]*)\"></script>" "\\1")
if(NOT tags STREQUAL "fail.js;optica.js;app.js")
  message(FATAL_ERROR "index.html loads ${tags}, not fail.js, optica.js and app.js")
endif()
string(FIND "${fail}" "</script" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "fail.js holds a closing tag and cannot be inlined")
endif()
string(REPLACE "<script src=\"fail.js\"></script>" "<script>${fail}</script>" page "${page}")
string(CONFIGURE "${page}" page @ONLY)
if(page MATCHES "@[A-Z_]+@")
  message(FATAL_ERROR "index.html names ${CMAKE_MATCH_0}, which the program does not define")
endif()
file(WRITE ${SITE}/index.html "${page}")

function(inline_all page out)
  file(READ ${SITE}/style.css css)
  file(READ ${SITE}/optica.js program)
  foreach(part css app program)
    string(FIND "${${part}}" "</script" at)
    string(FIND "${${part}}" "</style" at2)
    if(NOT at EQUAL -1 OR NOT at2 EQUAL -1)
      message(FATAL_ERROR "${part} holds a closing tag and cannot be inlined")
    endif()
  endforeach()
  set(html "${page}")
  foreach(pair
      "<link rel=\"stylesheet\" href=\"style.css\">|<style>\n${css}</style>"
      "<script src=\"optica.js\"></script>|<script>\n${program}</script>"
      "<script src=\"app.js\"></script>|<script>\n${app}</script>")
    string(FIND "${pair}" "|" bar)
    string(SUBSTRING "${pair}" 0 ${bar} from)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${pair}" ${bar} -1 to)
    string(FIND "${html}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "index.html has no ${from}")
    endif()
    string(REPLACE "${from}" "${to}" html "${html}")
  endforeach()
  # Nor the page's comments, which are for its developers.
  string(REGEX REPLACE "<!--[^>]*-->\n?" "" html "${html}")
  if(html MATCHES "<!--")
    message(FATAL_ERROR "index.html holds a comment with a '>', which the single file cannot drop")
  endif()
  # A file opened from disk has no site around it: no manifest, no icons.
  string(REGEX REPLACE "<link rel=\"(manifest|icon|apple-touch-icon)\"[^>]*>\n" "" html "${html}")
  file(WRITE ${out} "${html}")
endfunction()

inline_all("${page}" ${SITE}/optica.html)
list(APPEND files optica.html)

set(hashed)
foreach(f IN LISTS files)
  if(NOT f STREQUAL "./")
    file(SHA256 ${SITE}/${f} h)
    string(APPEND hashed "${f} ${h}\n")
  endif()
endforeach()
string(SHA256 version "${hashed}")
string(SUBSTRING ${version} 0 16 version)
list(TRANSFORM files PREPEND "\"")
list(TRANSFORM files APPEND "\"")
list(JOIN files ", " FILES)
set(VERSION ${version})
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
