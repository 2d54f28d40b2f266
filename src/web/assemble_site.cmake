# Run by the build (cmake -P) once optica.js and optica.wasm are in SITE:
# copies the page's files and icons beside them, writes the service worker
# with the list and the hash of the site, and writes optica.html, the page with
# its style and scripts inlined and the WebAssembly inside the script.
#   SOURCE      src/web/site
#   SITE        the site's folder
#   SCRIPTS     the page's scripts, in the order index.html loads them
#   ICONS       the icon files
#   SINGLE_JS   the program built with its WebAssembly inlined
foreach(f index.html style.css manifest.webmanifest ${SCRIPTS})
  configure_file(${SOURCE}/${f} ${SITE}/${f} COPYONLY)
endforeach()
file(MAKE_DIRECTORY ${SITE}/icons)
set(files "./" index.html optica.js optica.wasm ${SCRIPTS} style.css manifest.webmanifest)
foreach(icon IN LISTS ICONS)
  get_filename_component(name ${icon} NAME)
  configure_file(${icon} ${SITE}/icons/${name} COPYONLY)
  list(APPEND files icons/${name})
endforeach()

# The page loads exactly the program and SCRIPTS, in that order: a script
# left out of either list would be missing from the single file or the cache.
file(READ ${SITE}/index.html page)
string(REGEX MATCHALL "<script src=\"[^\"]*\"></script>" tags "${page}")
list(TRANSFORM tags REPLACE "<script src=\"([^\"]*)\"></script>" "\\1")
if(NOT tags STREQUAL "optica.js;${SCRIPTS}")
  message(FATAL_ERROR "index.html loads ${tags}, not optica.js and ${SCRIPTS}")
endif()

function(inline_all page out)
  file(READ ${SITE}/style.css css)
  file(READ ${SINGLE_JS} program)
  set(pairs
      "<link rel=\"stylesheet\" href=\"style.css\">|<style>\n|css|</style>"
      "<script src=\"optica.js\"></script>|<script>\n|program|</script>")
  foreach(script IN LISTS SCRIPTS)
    string(MAKE_C_IDENTIFIER "${script}" name)
    file(READ ${SITE}/${script} text)
    # Without the lines that are only a comment, nor the indentation: what
    # the single file carries is for the browser. (The scripts hold no string
    # that runs over lines, which this could cut.)
    string(REGEX REPLACE "\n[ ]*//[^\n]*" "" text "\n${text}")
    string(REGEX REPLACE "\n[ ]+" "\n" text "${text}")
    string(REGEX REPLACE "^\n" "" ${name} "${text}")
    list(APPEND pairs "<script src=\"${script}\"></script>|<script>\n|${name}|</script>")
  endforeach()
  set(html "${page}")
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 open)
    list(GET pair 2 part)
    list(GET pair 3 close)
    string(FIND "${${part}}" "</script" at)
    string(FIND "${${part}}" "</style" at2)
    if(NOT at EQUAL -1 OR NOT at2 EQUAL -1)
      message(FATAL_ERROR "${part} holds a closing tag and cannot be inlined")
    endif()
    string(FIND "${html}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "index.html has no ${from}")
    endif()
    string(REPLACE "${from}" "${open}${${part}}${close}" html "${html}")
  endforeach()
  # A file opened from disk has no site around it: no manifest, no icons, no
  # WebAssembly file of its own.
  string(REGEX REPLACE "<link rel=\"(manifest|icon|apple-touch-icon|preload)\"[^>]*>\n" "" html "${html}")
  string(REGEX REPLACE "<!-- The program's WebAssembly[^>]*>\n" "" html "${html}")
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
