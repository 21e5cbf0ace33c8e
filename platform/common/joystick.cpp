// Joystick 0 in every build: the console's buttons on the handheld, a pad
// on a desktop or in the browser. SDL 1.2 sends a joystick's events only
// while it is open.
#include "platform/input.h"

SDL_Joystick* joystick = nullptr;

void openJoystick() { joystick = SDL_JoystickOpen(0); }

void closeJoystick() {
    SDL_JoystickClose(joystick);
    joystick = nullptr;
}
