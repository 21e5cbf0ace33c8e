// The outer loop from the title menu into a run and back, with the presses
// a player makes on each screen. Each screen drains the queue before it
// waits, so the presses for later screens come from SDL's timer, well apart.
#include <gtest/gtest.h>

#include "battle/run.h"
#include "input/buttons.h"
#include "shell/missionLoop.h"
#include "shell/startup.h"
#include "support/events.h"
#include "support/mission_fixture.h"

namespace {

using testing_support::pressButton;
using testing_support::pressButtonLater;

class OuterLoop : public testing_support::MissionTest {};

TEST_F(OuterLoop, StartLeadsToTheFirstBriefingAndEveryRunBackToTheMenu) {
    missionFrameDelay = standardFrameDelay;  // a few real frames, not thousands
    gameState = 1;
    pressButton(buttonStart);                 // title menu: start
    pressButtonLater(buttonX, 400);           // briefing of mission 1: go
    pressButtonLater(buttonStart, 800);       // mission: abandon the run
    pressButtonLater(buttonDown, 1200);       // title menu again: the lower entry
    pressButtonLater(buttonStart, 1300);
    playRuns();
    EXPECT_EQ(gameState, 1);
    EXPECT_EQ(leaveMission, 1);
    EXPECT_GT(countdown, 100) << "mission 1 ran, from its countdown of 120";
    EXPECT_LT(countdown, 120);
}

}  // namespace
