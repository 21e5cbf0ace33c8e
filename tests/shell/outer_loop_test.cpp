// The outer loop from the title menu into a run and back, with the presses
// a player makes on each screen. Each screen drains the queue before it
// waits, so each press is handed to the game as its screen waits,
// or as the mission's frame runs.
#include <gtest/gtest.h>

#include "battle/events.h"
#include "battle/state.h"
#include "platform/buttons.h"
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
    battle.stage = Stage::mission1;
    pressButton(buttonStart);  // title menu: start
    // The briefing of mission 1: go; then the title menu again: the lower
    // entry, confirmed.
    testing_support::pressWhenScreensWait({buttonX, buttonDown, buttonStart});
    testing_support::pressAtFrame(buttonStart, framesPerSecond + 1);  // the mission: abandon the run
    playRuns();
    EXPECT_EQ(missionNumber(battle.stage), 1);
    EXPECT_EQ(battle.leaveMission, 1);
    EXPECT_EQ(testing_support::screensWaited(), 3);
    EXPECT_EQ(testing_support::framesRun(), framesPerSecond + 1) << "the run was left in the pass after its START";
    EXPECT_GT(battle.countdown, 100) << "mission 1 ran, from its countdown of 120";
    EXPECT_LT(battle.countdown, 120);
}

}  // namespace
