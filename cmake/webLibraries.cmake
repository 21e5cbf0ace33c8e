# The web build's libraries: emscripten's own SDL 1.2, SDL_image, SDL_mixer
# and SDL_ttf, which draw on canvases and play through the browser. They are
# offered under the desktop's target name, so the game links them the same
# way. Pictures embedded in the program decode in the program itself
# (platform/web/pictureDecoder.cpp), since the browser's decoders only read
# preloaded files.
add_library(PkgConfig::SDL INTERFACE IMPORTED)
# The browser's SDL allocates through the program's allocator.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_LINK_OPTIONS
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free")
