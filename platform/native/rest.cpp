// A waiting screen's rest on the handheld and a desktop: a short sleep keeps
// it from spinning a core and answers a button at once.
#include <SDL.h>

#include "platform/waiting.h"

void restWhileWaiting() { SDL_Delay(2); }

void letThePageBreathe() {}

void letThePageBreatheWhenBusy() {}

bool restsUntilInput() { return false; }

void restUntilInput(Uint32 longest) { SDL_Delay(longest); }
