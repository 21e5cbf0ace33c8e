// The browser's SDL hands out its memory streams by number, the number being
// what the game holds as the stream's pointer, and number 0 is a null
// pointer to the game. Its list of streams starts with an empty place at 0
// for that reason, but closing the last open stream drops that place too, so
// the next stream opened was number 0: the game took it for a stream that
// could not be opened, and the jeep's picture, loaded just after the
// crosshair's, was never shown. A place that is not empty is never dropped.
#include <emscripten.h>

#include "platform/web/browser.h"

namespace {

EM_JS(void, fillStreamPlaceZero, (), { SDL.rwops[0] = {}; });

}  // namespace

void keepStreamZeroTaken() { fillStreamPlaceZero(); }
