// The browser's SDL 1.2 is emscripten's own, with no SDL 2 beneath it.
#include "platform/sdl/sdl2Calls.h"

void* sdl2Function(const char*) { return nullptr; }
