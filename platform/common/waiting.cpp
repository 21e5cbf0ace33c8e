#include "platform/waiting.h"

#include "platform/platform.h"

int pollUntilEvent(int (*poll)(SDL_Event*), SDL_Event* event) {
    while (!poll(event)) {
        lookForGamepad();
        SDL_Delay(2);
    }
    return 1;
}
