/*
 * Plays a list of inputs from the game's moment hook, at most one step per moment. A single
 * position, next, moves through the caller's array, which is not copied and must outlive the
 * script.
 */
#include "support/moment_script.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

constexpr int stepLimit = 32;
const MomentStep* script = nullptr;
int scriptLength = 0;
int next = 0;
int waitedFor[stepLimit] = {};
int patienceLeft = 0;

void stepAtMoment(GameMoment moment) {
    if (!script || next >= scriptLength) return;
    const MomentStep& step = script[next];
    // Moments of another kind neither advance the script nor use up patience.
    if (step.moment != moment) return;
    if (step.ready && !step.ready()) {
        ++waitedFor[next];
        // With a patience of 3, the third moment that finds the step not ready fails the test.
        if (waitedFor[next] >= patienceLeft) {
            ADD_FAILURE() << "step " << next << " of the script: the game was not ready for it after "
                          << waitedFor[next] << " moments";
            stopMomentScript();
        }
        return;
    }
    step.act();
    ++next;
}

}  // namespace

void playAtMoments(const MomentStep* steps, int count, int patience) {
    ASSERT_LE(count, stepLimit) << "a script longer than the test support keeps";
    script = steps;
    scriptLength = count;
    next = 0;
    patienceLeft = patience;
    for (int& moments : waitedFor) moments = 0;
    setMomentHook(stepAtMoment);
}

void stopMomentScript() {
    setMomentHook(nullptr);
    // The position and the wait counts are kept, so a test can still read them after the script
    // has ended.
    script = nullptr;
}

int stepsDone() { return next; }

int momentsBefore(int step) { return step >= 0 && step < stepLimit ? waitedFor[step] : 0; }

}  // namespace testing_support
