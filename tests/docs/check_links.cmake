# Every relative link of README.md and docs/*.md must lead to a file (and to
# a heading of it, when it names one), and every tools/... or tests/... path
# the pages name must exist, so that a newcomer who follows them on a fresh
# clone is never sent nowhere.
#   cmake -DSOURCE_DIR=<the project> -P check_links.cmake
cmake_minimum_required(VERSION 3.16)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_links: SOURCE_DIR is not set")
endif()

file(GLOB pages ${SOURCE_DIR}/docs/*.md)
list(PREPEND pages ${SOURCE_DIR}/README.md)

function(report page problem)
  file(RELATIVE_PATH name ${SOURCE_DIR} ${page})
  message(SEND_ERROR "${name}: ${problem}")
endfunction()

# The anchors a page's headings make, as GitHub spells them: lower case, the
# punctuation dropped, blanks turned into hyphens.
function(anchors_of page out)
  file(STRINGS ${page} headings REGEX "^#+ ")
  set(result)
  foreach(heading IN LISTS headings)
    string(REGEX REPLACE "^#+ +" "" slug "${heading}")
    string(TOLOWER "${slug}" slug)
    string(REGEX REPLACE "[^a-z0-9 _-]" "" slug "${slug}")
    string(REPLACE " " "-" slug "${slug}")
    list(APPEND result ${slug})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

foreach(page IN LISTS pages)
  file(READ ${page} text)
  # Semicolons split CMake's lists and square brackets stop the split: a
  # link's "](" becomes a marker, and the three become blanks.
  string(REPLACE "](" " LINK-TO:" text "${text}")
  string(REGEX REPLACE "[][;]" " " text "${text}")
  get_filename_component(folder ${page} DIRECTORY)

  string(REGEX MATCHALL "LINK-TO:[^) ]+\\)" links "${text}")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^LINK-TO:(.*)\\)$" "\\1" target "${link}")
    if(target MATCHES "^[a-z]+:")
      continue()  # a web address, not a file of the project
    endif()
    string(REGEX MATCH "#.*$" anchor "${target}")
    string(REGEX REPLACE "#.*$" "" file "${target}")
    if(file STREQUAL "")
      set(file ${page})
    else()
      get_filename_component(file ${folder}/${file} ABSOLUTE)
    endif()
    if(NOT EXISTS ${file})
      report(${page} "the link ${target} leads to no file")
      continue()
    endif()
    if(anchor AND NOT IS_DIRECTORY ${file})
      string(SUBSTRING "${anchor}" 1 -1 anchor)
      anchors_of(${file} known)
      if(NOT anchor IN_LIST known)
        report(${page} "the link ${target} names no heading of its page")
      endif()
    endif()
  endforeach()

  # A path starts a word: build/tests/... is made by a build, not kept here.
  string(REGEX MATCHALL "(^|[ `(\n])(tools|tests)/[^ `()|,\n]*" paths "${text}")
  foreach(path IN LISTS paths)
    string(REGEX REPLACE "^[ `(\n]" "" path "${path}")
    string(REGEX REPLACE "[.:]+$" "" path "${path}")
    # A pattern stands for many files (<name>, …, *).
    if(path MATCHES "[<*]" OR path MATCHES "…")
      continue()
    endif()
    if(NOT EXISTS ${SOURCE_DIR}/${path})
      report(${page} "${path} does not exist")
    endif()
  endforeach()
endforeach()
