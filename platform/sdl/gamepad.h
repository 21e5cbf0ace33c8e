// The gamepad on a desktop or in a browser: its buttons, d-pad and left
// stick turned into console buttons.
#pragma once

#include <SDL.h>

// Pad events turned into console buttons; true when the event was used up.
bool translatePadButton(const SDL_JoyButtonEvent& pad);
bool translatePadAxis(const SDL_JoyAxisEvent& axis);

// Forgets every pad control held (a new run of the program, or a test).
void forgetGamepad();

// Lets go of the console buttons the pad's controls hold (a pad gone).
void letGoOfPad();

// Forgets which pads were seen plugged in: the next look takes the list as
// it stands (platform/sdl/padList.cpp).
void forgetPadList();

// Once a frame: where SDL2 tells when pads come and go, a pad pulled out or
// plugged in (again) during a mission is followed at once, as lookForGamepad
// does while a screen waits; elsewhere nothing happens until the next wait.
void followGamepad();
