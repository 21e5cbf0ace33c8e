# The browser's platform: the desktop's keyboard, pad and mouse
# (platform/sdl/), and the page's own pictures, touches, storage, buttons and
# address; and its recorded games.
set(HTL_WEB_SOURCES
  platform/common/joystick.cpp
  platform/common/waiting.cpp
  ${HTL_SDL_PLATFORM_SOURCES}
  platform/web/boardGame.cpp
  platform/web/commandLine.cpp
  platform/web/composition.cpp
  platform/web/files.cpp
  platform/web/gamepad.cpp
  platform/web/heldPictures.cpp
  platform/web/mixer.cpp
  platform/web/music.cpp
  platform/web/pageButtons.cpp
  platform/web/pictureDecoder.cpp
  platform/web/pictures.cpp
  platform/web/rest.cpp
  platform/web/savedGame.cpp
  platform/web/sdl2Calls.cpp
  platform/web/streams.cpp
  platform/web/system.cpp
  platform/web/touch.cpp
  platform/web/window.cpp
  ${HTL_RECORDED_GAME_SOURCES})
