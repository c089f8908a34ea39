# Writes the page's service worker, PAGE/sw.js, from TEMPLATE once the page's files are built:
# its cache is named after their contents, so that a page built anew reaches the browsers that
# keep the old one, whether or not the version changed.
# cmake -DPAGE=folder -DTEMPLATE=web/sw.js.in -P cmake/ServiceWorker.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../web/PageFiles.cmake)
set(sums "")
foreach(file ${PAGE_FILES} ${LATER_FILES})
  file(SHA256 ${PAGE}/${file} sum)
  string(APPEND sums "${sum} ${file}\n")
endforeach()
string(SHA256 contents "${sums}")
string(SUBSTRING ${contents} 0 16 contents)
set(CACHE_NAME wechselschalter-${contents})

function(quoted_list variable)
  list(TRANSFORM ARGN PREPEND "\"" OUTPUT_VARIABLE quoted)
  list(TRANSFORM quoted APPEND "\"")
  list(JOIN quoted ", " joined)
  set(${variable} ${joined} PARENT_SCOPE)
endfunction()
quoted_list(PAGE_FILE_LIST ${PAGE_FILES})
quoted_list(LATER_FILE_LIST ${LATER_FILES})
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)
