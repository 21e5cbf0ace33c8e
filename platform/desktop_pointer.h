// The mouse as the desktop's touch pen.
#pragma once

#include <SDL.h>

// Takes a mouse button event out of the game's way; a left-button press or
// release becomes a pen sample for the touch reader. True when taken.
bool notePointerButton(const SDL_MouseButtonEvent& button);

// Forgets every press not yet read.
void forgetPointerSamples();
