# Writes the page's service worker: the list of the page's files with their
# sums, and a cache named after their contents, so that every build that
# changes a file gets a cache of its own.
#   cmake -DPAGE_DIR=... -DTEMPLATE=... -P webOffline.cmake
file(GLOB_RECURSE files RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM files serviceWorker.js)
# The large icons serve only to install the page, which needs the network.
list(FILTER files EXCLUDE REGEX "^icon-[0-9]+\\.png$")
list(SORT files)
# Each file with its SHA-256, which the worker checks what it fetched against.
set(contents "")
set(listed "")
foreach(name ${files})
  file(SHA256 ${PAGE_DIR}/${name} sum)
  string(APPEND contents "${name} ${sum}\n")
  string(APPEND listed "\n  './${name}': '${sum}',")
endforeach()
string(SHA256 hash "${contents}")
string(SUBSTRING ${hash} 0 16 BUILD_HASH)
set(PAGE_FILES ${listed})
configure_file(${TEMPLATE} ${PAGE_DIR}/serviceWorker.js @ONLY)
