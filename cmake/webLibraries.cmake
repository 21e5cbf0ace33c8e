# The web build's libraries: emscripten's own SDL 1.2, SDL_image, SDL_mixer
# and SDL_ttf, which draw on canvases and play through the browser. They are
# offered under the desktop's target name, so the game links them the same
# way. Pictures embedded in the program decode through stb_image, since the
# browser's decoders only read preloaded files.
add_library(PkgConfig::SDL INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_LINK_OPTIONS "-sSTB_IMAGE=1")
