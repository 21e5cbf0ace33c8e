// The results screen's rest between two pictures of its banner, where the
// platform sleeps until an input (the browser). The banner takes a step a
// pass, yet its picture changes only every thirty passes or more, so the
// screen sleeps until the pass that moves it, or until the player's input,
// and lets the passes it slept through go by as passes that found nothing:
// a recorded game keys its inputs by the same passes as on a desktop, whose
// screen runs every one of them.
#pragma once

#include <cstdint>

#include "shell/framePace.h"

// The most passes one rest may let go by, the banner still or not: its
// longest stillness, at the top of its bob, is about 300.
constexpr uint32_t longestBannerRest = 1000;

// When the last pass ran, on the passes' schedule of one a period.
struct PassSchedule {
    Uint32 lastPass;
};

// After the pass at banner time `t` found no event: sleeps (clock.sleep,
// which an input may end early) until the pass that moves the banner or
// takes a recorded game's next input is due, then lets the passes before it
// go by (skipQuietPasses); the next pass runs at once. Returns how many went
// by: all of them after a full sleep, those whose time had come when an input
// ended it.
uint32_t restUntilBannerMoves(PassSchedule& schedule, float t, Uint32 period, const Clock& clock);
