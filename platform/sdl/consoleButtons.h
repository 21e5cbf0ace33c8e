// The console buttons that the keyboard, the gamepad and the mouse hold down
// between them, and the one queue through which their presses reach the game.
#pragma once

#include <SDL.h>

#include "platform/buttons.h"

// A key or pad control that stands for the console button went down or came
// up. The button goes down with the first and up with the last of them, so
// two controls on one button never make a second press.
void pressConsoleButton(Button button);
void releaseConsoleButton(Button button);

// A console button's press or release, as joystick 0's button event.
SDL_Event consoleButtonEvent(bool down, int button);

// The oldest press or release not yet handed to the game; false when none.
bool takeConsoleButtonEvent(SDL_Event* event);

// Nonzero while any control holds the console button down.
int consoleButtonHeld(int button);

// Forgets every held button and queued press.
void forgetConsoleButtons();
