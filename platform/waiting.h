// Waiting for an event by polling. SDL's own wait would hand back raw
// events; polling through the game's translation, resting between looks,
// keeps one path for every event.
#pragma once

#include <SDL.h>

// Polls with `poll` until it gives an event, taking up a gamepad plugged in
// meanwhile; returns 1.
int pollUntilEvent(int (*poll)(SDL_Event*), SDL_Event* event);

// The rest between two looks of a screen waiting for a button: 2 ms on the
// handheld and a desktop. The browser wakes the page for nothing else: it
// sleeps until one of its input events comes (a key, the mouse, a touch, one
// of the page's buttons, the page hidden), or a frame's time while a gamepad,
// which the browser only lets be read, is plugged in.
void restWhileWaiting();

// The moments at which tests hand the game their presses, rather than by the
// clock, so that no speed of machine can put a press before its screen: a
// screen waiting for a button has found no event (and is about to sleep), or
// a frame is about to read its buttons. The hook runs at each of them; the
// game itself sets none.
enum class GameMoment { waiting, frame };
void setMomentHook(void (*hook)(GameMoment moment));
void reachMoment(GameMoment moment);
