# The sources of holdtheline_core, for the game's own build and for the fuzz
# build, which compiles the same code with clang.
#   htl_core_sources(<variable> <source dir> <handheld ON/OFF>)
function(htl_core_sources out source_dir handheld)
  file(GLOB sources CONFIGURE_DEPENDS
    ${source_dir}/assets/*.cpp ${source_dir}/audio/*.cpp ${source_dir}/battle/*.cpp
    ${source_dir}/graphics/*.cpp ${source_dir}/input/*.cpp ${source_dir}/shell/*.cpp)
  list(REMOVE_ITEM sources ${source_dir}/shell/main.cpp)
  if(handheld)
    # A desktop's waiting goes through its recorded games (desktop_replay.cpp).
    list(APPEND sources ${source_dir}/platform/handheld.cpp ${source_dir}/platform/waiting.cpp)
  else()
    file(GLOB platform CONFIGURE_DEPENDS ${source_dir}/platform/desktop_*.cpp)
    list(APPEND sources ${platform})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
