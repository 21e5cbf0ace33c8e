// The player's input as the game reads it. On the handheld the console's
// buttons are joystick 0 and pass straight through; on a desktop and in the
// browser the keyboard, a gamepad and the mouse are turned into the same
// button numbers (platform/buttons.h), as events and as held states, so the
// game's code never knows the difference.
#pragma once

#include <SDL.h>

#include <cstdint>

// Joystick 0: the console's buttons on the handheld, a gamepad (if any)
// elsewhere. The platform opens it as SDL starts and again whenever the pads
// change; it is null while there is none.
extern SDL_Joystick* joystick;
void openJoystick();
void closeJoystick();

// SDL_PollEvent for the game: keys and gamepad buttons come out as
// SDL_JOYBUTTONDOWN / SDL_JOYBUTTONUP of joystick 0 with the console's
// button numbers, one down per press and one up per release. F11 toggles
// full screen. On a desktop a quit request ends the program through the quit
// handler when one is set (platform/system.h); without one the quit event is
// handed to the caller. The handheld has no window to close and always hands
// it over.
int pollEvent(SDL_Event* event);

// Passes a screen may sleep through without looking at its input (the
// browser's results screen, which sleeps until its banner next moves): how
// many of the next passes surely find no event, at most `most` (the player's
// input cannot be foreseen: all of them; a recorded game played back: those
// before its next input), and those passes let go by, each counted as a pass
// that found nothing, so that a recorded game keys its inputs by the same
// passes in every build. Skipping returns how many went by.
uint32_t quietPassesAhead(uint32_t most);
uint32_t skipQuietPasses(uint32_t count);

// Like pollEvent, but when the queue is empty it sleeps until an event comes:
// for screens that only wait for a button, so they do not spin a core.
int waitEvent(SDL_Event* event);

// Called while a screen waits for a button and nothing happens (and, on a
// desktop, once a frame). On a desktop it follows the pads as they are pulled
// out and plugged in, after start-up too: a pad that comes (back) is taken up
// at once and `joystick` reopened on it, one pulled out is let go of. On the
// handheld it does nothing.
void lookForGamepad();

// Called once per frame before buttonHeld, like SDL_JoystickUpdate.
void updateButtons();

// Nonzero while the console button is held.
int buttonHeld(int button);

// Forgets every held key and button (a new run of the program, or a test).
void resetButtons();

// The desktop's mouse. A move, in screen pixels, not yet taken: the
// crosshair follows it during a mission. forgetPointerMove drops a move made
// before a mission began. The handheld has no mouse.
bool takePointerMove(int* x, int* y);
void forgetPointerMove();

// What a left click presses on the screen showing now: the buttons of the
// area it falls in, one after the other. With no areas set, a click is the
// fire button, held while the mouse button is.
struct ClickArea {
    int x, y, width, height;
    int firstButton, secondButton;  // secondButton -1 when there is only one
};
void setClickAreas(const ClickArea* areas, int count);

// One line naming the keys (start, aim, fire, artillery, pause, full
// screen), for the foot of the title menu: "key:action" pairs two spaces
// apart; nullptr on the handheld, whose buttons are printed on the console.
const char* controlsLine();
