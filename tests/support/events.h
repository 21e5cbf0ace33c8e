// Putting real events into SDL's queue, as the keyboard or the console would.
#pragma once

#include <SDL.h>

namespace testing_support {

void pushButton(Uint8 type, int button);
inline void pressButton(int button) { pushButton(SDL_JOYBUTTONDOWN, button); }
inline void releaseButton(int button) { pushButton(SDL_JOYBUTTONUP, button); }
void pushKey(Uint8 type, SDLKey key);

// Presses a button from SDL's timer thread after a while: for a screen that
// drains the queue first and only then starts waiting for its button.
void pressButtonLater(int button, Uint32 milliseconds);

// Presses a button every `milliseconds` from SDL's timer thread until
// stopped: for a press that must reach a screen which opens only after an
// earlier screen has drained the queue, however long that one takes on a
// busy machine. stopPressing removes the timer and empties the queue.
SDL_TimerID keepPressing(int button, Uint32 milliseconds);
void stopPressing(SDL_TimerID timer);
void pushQuit();

// Empties SDL's queue without looking at it.
void drainEvents();

}  // namespace testing_support
