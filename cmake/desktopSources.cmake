# The desktop's platform: the window, keyboard, pad and mouse turned into the
# console's buttons, the command line, the settings file, the player's
# places; and its recorded games.
set(HTL_DESKTOP_SOURCES
  platform/common/joystick.cpp
  platform/common/waiting.cpp
  platform/native/pictures.cpp
  platform/native/rest.cpp
  platform/native/runs.cpp
  ${HTL_SDL_PLATFORM_SOURCES}
  platform/desktop/commandLine.cpp
  platform/desktop/files.cpp
  platform/desktop/screenFit.cpp
  platform/desktop/sdl2Calls.cpp
  platform/desktop/settings.cpp
  platform/desktop/settingsDefaults.cpp
  platform/desktop/settingsFile.cpp
  platform/desktop/settingsKeys.cpp
  platform/desktop/settingsLine.cpp
  platform/desktop/settingsNames.cpp
  platform/desktop/system.cpp
  platform/desktop/touch.cpp
  platform/desktop/videoDriver.cpp
  platform/desktop/window.cpp
  ${HTL_RECORDED_GAME_SOURCES})
