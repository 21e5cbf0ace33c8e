# The sources of holdtheline_core, for the game's own build and for the fuzz
# build, which compiles the same code with clang.
#   htl_core_sources(<variable> <source dir> <handheld ON/OFF>)
# The game's layers are the same in every build; the platform layer and the
# recorded games differ, one list per build:
#   handheld  platform/handheld/, platform/common/, replay/off.cpp (it
#             records nothing)
#   desktop   platform/desktop/, platform/sdl/, platform/common/, replay/
#   web       platform/web/, platform/sdl/ but its touch file (the browser's
#             touch screen is the panel), the waiting of platform/common/
#             (the browser prepares its own pictures), replay/
function(htl_core_sources out source_dir handheld)
  set(dir ${source_dir})
  file(GLOB game CONFIGURE_DEPENDS
    ${dir}/assets/*.cpp ${dir}/audio/*.cpp ${dir}/battle/*.cpp
    ${dir}/graphics/*.cpp ${dir}/input/*.cpp ${dir}/shell/*.cpp)
  list(REMOVE_ITEM game ${dir}/shell/main.cpp)
  file(GLOB handheldPlatform CONFIGURE_DEPENDS ${dir}/platform/handheld/*.cpp)
  file(GLOB desktopPlatform CONFIGURE_DEPENDS ${dir}/platform/desktop/*.cpp)
  file(GLOB webPlatform CONFIGURE_DEPENDS ${dir}/platform/web/*.cpp)
  file(GLOB sdlPlatform CONFIGURE_DEPENDS ${dir}/platform/sdl/*.cpp)
  file(GLOB commonPlatform CONFIGURE_DEPENDS ${dir}/platform/common/*.cpp)
  # replay/off.cpp stands in for recorded games where there are none.
  file(GLOB replay CONFIGURE_DEPENDS ${dir}/replay/*.cpp)
  list(REMOVE_ITEM replay ${dir}/replay/off.cpp)
  if(handheld)
    set(platform ${handheldPlatform} ${commonPlatform} ${dir}/replay/off.cpp)
  elseif(EMSCRIPTEN)
    list(REMOVE_ITEM sdlPlatform ${dir}/platform/sdl/touch.cpp)
    set(platform ${webPlatform} ${sdlPlatform} ${dir}/platform/common/waiting.cpp ${replay})
  else()
    set(platform ${desktopPlatform} ${sdlPlatform} ${commonPlatform} ${replay})
  endif()
  set(${out} ${game} ${platform} PARENT_SCOPE)
endfunction()
