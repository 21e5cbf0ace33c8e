// Putting real events into SDL's queue, as the keyboard or the console would.
#pragma once

#include <SDL.h>

namespace testing_support {

void pushButton(Uint8 type, int button);
inline void pressButton(int button) { pushButton(SDL_JOYBUTTONDOWN, button); }
inline void releaseButton(int button) { pushButton(SDL_JOYBUTTONUP, button); }
void pushKey(Uint8 type, SDLKey key);

// The mouse, in screen pixels: a move, and the left button going down or up.
void pushPointerMove(int x, int y);
void pushClick(Uint8 type, int x, int y);

// Presses a button from SDL's timer thread after a while: for a screen that
// drains the queue first and only then starts waiting for its button.
void pressButtonLater(int button, Uint32 milliseconds);

// Presses a button from SDL's timer thread every `milliseconds` until
// stopPressing: for a screen that follows another, whose wait may start later
// than any fixed delay on a busy machine or under an emulator. For buttons
// that the screens before it drop, or take again without harm.
SDL_TimerID keepPressingButton(int button, Uint32 milliseconds);
void stopPressing(SDL_TimerID presses);  // and empties the queue
void pushQuit();

// Empties SDL's queue without looking at it.
void drainEvents();

}  // namespace testing_support
