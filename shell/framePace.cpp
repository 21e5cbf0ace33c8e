#include "shell/framePace.h"

namespace {
Uint32 sdlNow() { return SDL_GetTicks(); }
void sdlSleep(Uint32 milliseconds) { SDL_Delay(milliseconds); }
}  // namespace

const Clock sdlClock = {sdlNow, sdlSleep};

Uint32 waitForFrame(Pace& pace, Pacing pacing, Uint32 setting, const Clock& clock) {
    if (setting == 0) return 0;
    if (pacing == Pacing::fixedDelay) {
        clock.sleep(setting);
        return setting;
    }
    // Unsigned difference: right across the clock's wrap too.
    const Uint32 elapsed = clock.now() - pace.frameStart;
    if (elapsed >= setting) {
        pace.frameStart = clock.now();
        return 0;
    }
    const Uint32 rest = setting - elapsed;
    clock.sleep(rest);
    // The next frame starts when the period ends, even if the sleep ran a
    // little over, so the periods average out at `setting` exactly; a sleep
    // that overran by a whole period makes a late frame, and there is no
    // catching up after it.
    pace.frameStart = nextPeriodStart(pace.frameStart + setting, clock.now(), setting);
    return rest;
}

Uint32 nextPeriodStart(Uint32 due, Uint32 now, Uint32 period) {
    return static_cast<int32_t>(now - due) >= static_cast<int32_t>(period) ? now : due;
}
