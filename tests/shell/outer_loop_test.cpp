// The outer loop from the title menu into a run and back, with the presses
// a player makes on each screen. Each screen drains the queue before it
// waits, so each press is handed to the game as its screen waits,
// or as the mission's frame runs.
#include <gtest/gtest.h>

#include "battle/events.h"
#include "battle/run.h"
#include "input/buttons.h"
#include "shell/missionLoop.h"
#include "shell/startup.h"
#include "support/events.h"
#include "support/handed_presses.h"
#include "support/mission_fixture.h"

namespace {

using testing_support::pressButton;

class OuterLoop : public testing_support::MissionTest {};

TEST_F(OuterLoop, StartLeadsToTheFirstBriefingAndEveryRunBackToTheMenu) {
    missionFrameDelay = standardFrameDelay;  // a few real frames, not thousands
    gameState = 1;
    pressButton(buttonStart);  // title menu: start
    // The briefing of mission 1: go; then the title menu again: the lower
    // entry, confirmed.
    testing_support::pressWhenScreensWait({buttonX, buttonDown, buttonStart});
    testing_support::pressAtFrame(buttonStart, framesPerSecond + 1);  // the mission: abandon the run
    playRuns();
    EXPECT_EQ(gameState, 1);
    EXPECT_EQ(leaveMission, 1);
    EXPECT_EQ(testing_support::screensWaited(), 3);
    EXPECT_EQ(testing_support::framesRun(), framesPerSecond + 1) << "the run was left in the pass after its START";
    EXPECT_GT(countdown, 100) << "mission 1 ran, from its countdown of 120";
    EXPECT_LT(countdown, 120);
}

}  // namespace
