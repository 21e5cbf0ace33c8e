// Putting real events into SDL's queue, as the keyboard or the console would.
#pragma once

#include <SDL.h>

namespace testing_support {

void pushButton(Uint8 type, int button);
inline void pressButton(int button) { pushButton(SDL_JOYBUTTONDOWN, button); }
inline void releaseButton(int button) { pushButton(SDL_JOYBUTTONUP, button); }
void pushKey(Uint8 type, SDLKey key);
// Joystick 0's axis moved, as a pad's driver reports it.
void pushAxis(int axis, Sint16 value);

// The mouse, in screen pixels: a move, and the left button going down or up.
void pushPointerMove(int x, int y);
void pushClick(Uint8 type, int x, int y);

void pushQuit();

// Empties SDL's queue without looking at it.
void drainEvents();

}  // namespace testing_support
