// The mouse on a desktop: it aims the crosshair and its left button fires,
// or chooses and continues on the screens that wait for a button.
#pragma once

#include <SDL.h>

// Takes a mouse event out of the game's way; a move is remembered for the
// crosshair, a left click becomes console button presses. True when taken.
bool notePointerEvent(const SDL_Event& event);

// Forgets the mouse's held button, its move and the click areas.
void forgetPointer();
