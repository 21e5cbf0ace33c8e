#include "platform/waiting.h"

#include "platform/input.h"

namespace {

void (*momentHook)(GameMoment) = nullptr;

}  // namespace

void setMomentHook(void (*hook)(GameMoment)) { momentHook = hook; }

void reachMoment(GameMoment moment) {
    if (momentHook) momentHook(moment);
}

int pollUntilEvent(int (*poll)(SDL_Event*), SDL_Event* event) {
    while (!poll(event)) {
        reachMoment(GameMoment::waiting);
        // What a scripted player handed at the moment is taken at once, not
        // after a sleep: a recorded wait then lasts what the game took.
        if (poll(event)) break;
        lookForGamepad();
        restWhileWaiting();
    }
    return 1;
}
