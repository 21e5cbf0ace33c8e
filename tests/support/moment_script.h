// A player's inputs handed to the game at the moments it reaches
// (platform/waiting.h: a screen waiting for a button, a frame about to read
// its buttons) rather than by the clock, so that no speed of machine can put
// a press before its screen or swallow one.
#pragma once

#include "platform/waiting.h"

namespace testing_support {

// One input: acted at the first moment of its kind at which the game is
// ready for it (its condition holds, or at once without one), after the
// steps before it.
struct MomentStep {
    GameMoment moment;
    bool (*ready)();
    void (*act)();
};

// Plays the steps from the game's moments. A step the game is still not
// ready for after `patience` moments of its kind fails the test and ends
// the script, which then acts no more.
template <int count>
void playAtMoments(const MomentStep (&steps)[count], int patience = 20000) {
    playAtMoments(steps, count, patience);
}
void playAtMoments(const MomentStep* steps, int count, int patience);

// Ends the script, so that none outlives its test: WithGamepad does after
// each test; a script played under another fixture ends with this call.
void stopMomentScript();

// The steps acted so far, and how many moments of its kind a step found the
// game not ready for before it acted.
int stepsDone();
int momentsBefore(int step);

}  // namespace testing_support
