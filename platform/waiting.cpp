// Waiting for an event on the handheld.
#include "platform/platform.h"

int waitEvent(SDL_Event* event) {
    // SDL's own wait would hand back raw events; polling through the
    // translation with a short sleep keeps one path for every event.
    while (!pollEvent(event)) {
        lookForGamepad();
        SDL_Delay(2);
    }
    return 1;
}
