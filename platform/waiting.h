// Waiting for an event by polling, and the moments at which a scripted
// player (a test's, the test games' recorder) hands the game its inputs.
// SDL's own wait would hand back raw events; polling through the game's
// translation, resting between looks, keeps one path for every event.
#pragma once

#include <SDL.h>

// The one wait of every screen that waits for a button, whatever answers
// `poll` (the machine, or a recorded game's layer): polls until an event
// comes, and while none does reaches the waiting moment, takes up a gamepad
// plugged in meanwhile and rests (restWhileWaiting). Returns 1.
int pollUntilEvent(int (*poll)(SDL_Event*), SDL_Event* event);

// The rest between two looks of a screen waiting for a button: 2 ms on the
// handheld and a desktop. The browser wakes the page for nothing else: it
// sleeps until one of its input events comes (a key, the mouse, a touch, one
// of the page's buttons, the page hidden), or a frame's time while a gamepad,
// which the browser only lets be read, is plugged in.
void restWhileWaiting();

// Whether a screen that moves by itself while it waits for a button (the
// results screen's banner) sleeps between two changes of its picture, woken
// early by an input: in the browser, where every wake costs a phone battery.
// The handheld and a desktop pace such a screen pass by pass.
bool restsUntilInput();

// Sleeps until an input event comes or `longest` milliseconds have gone by,
// whichever is first; in the browser at most a frame's time while a gamepad
// is plugged in, as restWhileWaiting. Elsewhere it sleeps `longest`.
void restUntilInput(Uint32 longest);

// Between two long steps of one piece of work (a mission's start): the
// browser's page may paint and take input in between, so that neither step
// freezes it for long; nothing is read or polled meanwhile. The handheld and
// a desktop go straight on.
void letThePageBreathe();

// Between two of the many short steps of one long piece of work (the game's
// start-up): the page's turn as letThePageBreathe gives it, once the work
// has run for a few milliseconds since the page last had it, so that no task
// freezes the page and no step pays for a turn of its own.
void letThePageBreatheWhenBusy();

// The moments at which a scripted player hands the game its inputs, rather
// than by the clock, so that no speed of machine can put a press before its
// screen or swallow one:
//   waiting  a screen waiting for a button has found no event and is about
//            to sleep; an input handed here is taken at once
//   frame    a mission frame is about to read its buttons
//   pass     a pass of the game has taken every event there was (pollEvent
//            found none)
// The one hook runs at each of them, in every build; the game itself sets
// none.
enum class GameMoment { waiting, frame, pass };
void setMomentHook(void (*hook)(GameMoment moment));
void reachMoment(GameMoment moment);
