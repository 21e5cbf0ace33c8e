# The sources of holdtheline_core, for the game's own build and for the fuzz
# build, which compiles the same code with clang.
#   htl_core_sources(<variable> <source dir> <handheld ON/OFF>)
# The game's layers are the same in every build (gameSources.cmake); the
# platform and the recorded games are each build's own list:
# handheldSources.cmake, desktopSources.cmake, webSources.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/gameSources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/handheldSources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/desktopSources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/webSources.cmake)

function(htl_core_sources out source_dir handheld)
  if(handheld)
    set(platform ${HTL_HANDHELD_SOURCES})
  elseif(EMSCRIPTEN)
    set(platform ${HTL_WEB_SOURCES})
  else()
    set(platform ${HTL_DESKTOP_SOURCES})
  endif()
  set(sources ${HTL_GAME_SOURCES} ${platform})
  list(TRANSFORM sources PREPEND ${source_dir}/)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
