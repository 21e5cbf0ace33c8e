// A mission started as a briefing starts it, from the state the program has
// when it starts, with frames that do not wait.
#pragma once

#include "support/game_fixture.h"

namespace testing_support {

class MissionTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the mission as X on its briefing would.
    void start(int mission);

    // Keeps every soldier off the battlefield for good: free, and below the
    // rows the frame step looks at.
    void clearSoldiers();

    // Runs the frame step n times; fails instead of entering a screen that
    // would wait for a button.
    void frames(int n);
    // Runs the frame step n times, screens included: their buttons must be queued.
    void framesThroughScreens(int n);
};

// The battle, the best score and the volume as they are when the program
// starts; the random generator is left unseeded, as the program leaves it
// until its seed is chosen.
void resetProgramState();

}  // namespace testing_support
