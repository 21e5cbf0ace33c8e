// Waiting for an event by polling. SDL's own wait would hand back raw
// events; polling through the game's translation with a short sleep keeps
// one path for every event.
#pragma once

#include <SDL.h>

// Polls with `poll` until it gives an event, taking up a gamepad plugged in
// meanwhile; returns 1.
int pollUntilEvent(int (*poll)(SDL_Event*), SDL_Event* event);

// The moments at which tests hand the game their presses, rather than by the
// clock, so that no speed of machine can put a press before its screen: a
// screen waiting for a button has found no event (and is about to sleep), or
// a frame is about to read its buttons. The hook runs at each of them; the
// game itself sets none.
enum class GameMoment { waiting, frame };
void setMomentHook(void (*hook)(GameMoment moment));
void reachMoment(GameMoment moment);
