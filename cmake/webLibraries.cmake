# The web build's libraries: emscripten's own SDL 1.2, SDL_image, SDL_mixer
# and SDL_ttf, which draw on canvases and play through the browser. They are
# offered under the desktop's target name, so the game links them the same
# way. Pictures embedded in the program decode through stb_image, since the
# browser's decoders only read preloaded files.
add_library(PkgConfig::SDL INTERFACE IMPORTED)
# Its decoder's entry points are named for export, which the packaged
# compiler does not do by itself.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_LINK_OPTIONS
  "-sSTB_IMAGE=1;-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_stbi_load,_stbi_load_from_memory,_stbi_image_free")
