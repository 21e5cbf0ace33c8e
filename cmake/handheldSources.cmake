# The handheld's platform: the console's buttons as joystick 0, its touch
# panel and launcher. It records no games.
set(HTL_HANDHELD_SOURCES
  platform/common/joystick.cpp
  platform/common/waiting.cpp
  platform/native/pictures.cpp
  platform/native/rest.cpp
  platform/native/runs.cpp
  platform/handheld/console.cpp
  platform/handheld/files.cpp
  platform/handheld/places.cpp
  platform/handheld/screen.cpp
  platform/handheld/system.cpp
  platform/handheld/touchPanel.cpp
  replay/off.cpp)
