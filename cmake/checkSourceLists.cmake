# Every source of the game's folders is in a build's list, and every file a
# list names is there: a new file left out of the lists would otherwise go
# unbuilt, silently, in the builds that lack it.
#   cmake -DHTL_SOURCE_DIR=<source dir> -P cmake/checkSourceLists.cmake
cmake_minimum_required(VERSION 3.16)
include(${HTL_SOURCE_DIR}/cmake/CoreSources.cmake)
set(listed ${HTL_GAME_SOURCES} ${HTL_HANDHELD_SOURCES} ${HTL_DESKTOP_SOURCES} ${HTL_WEB_SOURCES}
  shell/main.cpp)
file(GLOB_RECURSE present RELATIVE ${HTL_SOURCE_DIR}
  ${HTL_SOURCE_DIR}/assets/*.cpp ${HTL_SOURCE_DIR}/audio/*.cpp ${HTL_SOURCE_DIR}/battle/*.cpp
  ${HTL_SOURCE_DIR}/graphics/*.cpp ${HTL_SOURCE_DIR}/input/*.cpp ${HTL_SOURCE_DIR}/platform/*.cpp
  ${HTL_SOURCE_DIR}/replay/*.cpp ${HTL_SOURCE_DIR}/shell/*.cpp)
set(problems "")
foreach(file ${present})
  if(NOT file IN_LIST listed)
    string(APPEND problems "  ${file} is in no build's list\n")
  endif()
endforeach()
list(REMOVE_DUPLICATES listed)
foreach(file ${listed})
  if(NOT EXISTS ${HTL_SOURCE_DIR}/${file})
    string(APPEND problems "  ${file} is listed but not there\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "The build lists in cmake/ and the sources differ:\n${problems}")
endif()
list(LENGTH present count)
message(STATUS "${count} sources, each in a build's list")
