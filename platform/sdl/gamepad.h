// The gamepad on a desktop or in a browser: its buttons, d-pad and left
// stick turned into console buttons.
#pragma once

#include <SDL.h>

// Pad events turned into console buttons; true when the event was used up.
bool translatePadButton(const SDL_JoyButtonEvent& pad);
bool translatePadAxis(const SDL_JoyAxisEvent& axis);

// Forgets every pad control held (a new run of the program, or a test).
void forgetGamepad();
