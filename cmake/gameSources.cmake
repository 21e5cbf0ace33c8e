# The game's own layers: the same files in every build. shell/main.cpp is
# the program's, not the library's.
set(HTL_GAME_SOURCES
  assets/catalogue.cpp
  assets/embedded.cpp
  assets/loadAssets.cpp
  assets/maps.cpp
  audio/music.cpp
  audio/sound.cpp
  audio/sounds.cpp
  battle/animation.cpp
  battle/checksum.cpp
  battle/crosshair.cpp
  battle/decals.cpp
  battle/enemies.cpp
  battle/events.cpp
  battle/random.cpp
  battle/setupMission.cpp
  battle/shooting.cpp
  battle/state.cpp
  battle/step.cpp
  graphics/battlefield.cpp
  graphics/cachedText.cpp
  graphics/images.cpp
  graphics/numberText.cpp
  graphics/text.cpp
  graphics/tileMap.cpp
  input/controls.cpp
  input/touch.cpp
  shell/bestGame.cpp
  shell/bestScore.cpp
  shell/check.cpp
  shell/controlsFoot.cpp
  shell/durableFile.cpp
  shell/framePace.cpp
  shell/gameSummary.cpp
  shell/hud.cpp
  shell/missionFrame.cpp
  shell/missionLoop.cpp
  shell/missionStart.cpp
  shell/pause.cpp
  shell/resultsBanner.cpp
  shell/resultsRest.cpp
  shell/screens.cpp
  shell/startup.cpp
  shell/titleMenu.cpp)

# Recorded games, in the builds that keep them (the desktop and the
# browser); the handheld takes replay/off.cpp in their place.
set(HTL_RECORDED_GAME_SOURCES
  replay/closing.cpp
  replay/fileReader.cpp
  replay/fileWriter.cpp
  replay/kept.cpp
  replay/playback.cpp
  replay/playbackEnd.cpp
  replay/recording.cpp
  replay/recordingFile.cpp
  replay/recordingOut.cpp
  replay/records.cpp
  replay/summary.cpp
  replay/switch.cpp)

# The platform of the builds on SDL's events (the desktop and the browser):
# keyboard, pad and mouse turned into the console's buttons.
set(HTL_SDL_PLATFORM_SOURCES
  platform/sdl/consoleButtons.cpp
  platform/sdl/controls.cpp
  platform/sdl/events.cpp
  platform/sdl/gamepad.cpp
  platform/sdl/inputBoundary.cpp
  platform/sdl/keyboard.cpp
  platform/sdl/padList.cpp
  platform/sdl/pointer.cpp)
