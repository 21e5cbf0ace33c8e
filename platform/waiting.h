// Waiting for an event by polling. SDL's own wait would hand back raw
// events; polling through the game's translation with a short sleep keeps
// one path for every event.
#pragma once

#include <SDL.h>

// Polls with `poll` until it gives an event, taking up a gamepad plugged in
// meanwhile; returns 1.
int pollUntilEvent(int (*poll)(SDL_Event*), SDL_Event* event);
