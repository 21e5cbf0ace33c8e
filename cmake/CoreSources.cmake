# The sources of holdtheline_core, for the game's own build and for the fuzz
# build, which compiles the same code with clang.
#   htl_core_sources(<variable> <source dir> <handheld ON/OFF>)
# A build with emscripten takes the web platform: the desktop's keyboard,
# gamepad and mouse handling and its controls line, with the browser's own
# window, files, start-up, pictures and (no) command line or settings file.
function(htl_core_sources out source_dir handheld)
  file(GLOB sources CONFIGURE_DEPENDS
    ${source_dir}/assets/*.cpp ${source_dir}/audio/*.cpp ${source_dir}/battle/*.cpp
    ${source_dir}/graphics/*.cpp ${source_dir}/input/*.cpp ${source_dir}/shell/*.cpp)
  list(REMOVE_ITEM sources ${source_dir}/shell/main.cpp)
  if(handheld)
    list(APPEND sources ${source_dir}/platform/handheld.cpp)
  elseif(EMSCRIPTEN)
    # The browser has no command line to start a recorded game from, but its
    # input goes through the same layer (desktop_replay.cpp).
    file(GLOB platform CONFIGURE_DEPENDS ${source_dir}/platform/web_*.cpp ${source_dir}/platform/desktop_replay*.cpp)
    list(APPEND sources ${platform} ${source_dir}/platform/desktop_buttons.cpp
         ${source_dir}/platform/desktop_gamepad.cpp ${source_dir}/platform/desktop_touch.cpp
         ${source_dir}/platform/desktop_pointer.cpp ${source_dir}/platform/desktop_controls.cpp
         ${source_dir}/platform/desktop_recording.cpp ${source_dir}/platform/desktop_playback.cpp)
  else()
    file(GLOB platform CONFIGURE_DEPENDS ${source_dir}/platform/desktop_*.cpp)
    list(APPEND sources ${platform})
  endif()
  if(NOT EMSCRIPTEN)
    list(APPEND sources ${source_dir}/platform/pictures.cpp)
  endif()
  list(APPEND sources ${source_dir}/platform/waiting.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
