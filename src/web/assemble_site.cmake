# Run by the build (cmake -P) once optica.js, the program with its
# WebAssembly inlined, is in SITE: copies the page's files and icons beside
# it, joins the page's scripts into app.js, writes the service worker with the
# list and the hash of the site, and writes optica.html, the page with its
# style and scripts inlined.
#   SOURCE      src/web/site
#   SITE        the site's folder
#   SCRIPTS     the page's scripts, in the order index.html loads them
#   ICONS       the icon files
#   PROGRAM     optica.js
foreach(f style.css manifest.webmanifest)
  configure_file(${SOURCE}/${f} ${SITE}/${f} COPYONLY)
endforeach()
file(MAKE_DIRECTORY ${SITE}/icons)
set(files "./" index.html optica.js app.js style.css manifest.webmanifest)
foreach(icon IN LISTS ICONS)
  get_filename_component(name ${icon} NAME)
  configure_file(${icon} ${SITE}/icons/${name} COPYONLY)
  list(APPEND files icons/${name})
endforeach()

# The page loads exactly the program and SCRIPTS, in that order: a script
# left out of the build's list would be missing from the site.
file(READ ${SOURCE}/index.html page)
string(REGEX MATCHALL "<script src=\"[^\"]*\"></script>\n" tags "${page}")
list(TRANSFORM tags REPLACE "<script src=\"([^\"]*)\"></script>\n" "\\1")
if(NOT tags STREQUAL "optica.js;${SCRIPTS}")
  message(FATAL_ERROR "index.html loads ${tags}, not optica.js and ${SCRIPTS}")
endif()

# The site loads the page's scripts as one file, app.js: one request instead
# of one a concern, which a page opened on a busy school network, or on a
# busy machine, shows first the sooner for. Joined, they run as they did one
# after the other, sharing their top-level names.
set(app "")
set(tags "")
foreach(script IN LISTS SCRIPTS)
  file(READ ${SOURCE}/${script} text)
  string(APPEND app "${text}")
  string(APPEND tags "<script src=\"${script}\"></script>\n")
endforeach()
file(WRITE ${SITE}/app.js "${app}")
string(REPLACE "${tags}" "<script src=\"app.js\"></script>\n" page "${page}")
string(FIND "${page}" "<script src=\"app.js\">" at)
if(at EQUAL -1)
  message(FATAL_ERROR "index.html loads the page's scripts apart from one another")
endif()
file(WRITE ${SITE}/index.html "${page}")

function(inline_all page out)
  file(READ ${SITE}/style.css css)
  file(READ ${PROGRAM} program)
  # Without the lines that are only a comment, the comments after code (two
  # spaces, then "// "), nor the indentation: what the single file carries is
  # for the browser. (The scripts hold no string that runs over lines, or that
  # holds "  // ", which this could cut.)
  string(REGEX REPLACE "\n[ ]*//[^\n]*" "" app "\n${app}")
  string(REGEX REPLACE "  // [^\n]*" "" app "${app}")
  string(REGEX REPLACE "\n[ ]+" "\n" app "${app}")
  string(REGEX REPLACE "^\n" "" app "${app}")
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
