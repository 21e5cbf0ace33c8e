// What the desktop's keyboard and gamepad share: the console buttons they
// hold down between them, and the events those buttons reach the game as.
#pragma once

#include <SDL.h>

#include "input/buttons.h"

// A key or pad control that stands for the console button went down or came
// up. The button goes down with the first and up with the last of them, so
// two controls on one button never make a second press.
void pressConsoleButton(Button button);
void releaseConsoleButton(Button button);

// A console button's press or release, as joystick 0's button event.
SDL_Event consoleButtonEvent(bool down, int button);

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
