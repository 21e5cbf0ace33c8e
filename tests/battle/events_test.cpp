// The countdown, the reinforcements, the artillery and the overrun, run
// through the frame step from the state the program starts in.
#include <gtest/gtest.h>

#include "battle/eventPoints.h"
#include "battle/events.h"
#include "battle/state.h"
#include "battle/step.h"
#include "graphics/text.h"
#include "platform/buttons.h"
#include "support/events.h"
#include "support/handed_presses.h"
#include "support/mission_fixture.h"

namespace {

using testing_support::pressButton;

// Drives the mission's timed events through whole frames, or calls one handler directly when
// nothing else may move in between, then reads the results from the global explosion rings and
// mission values. Reaching zero on the countdown brings the reinforcements, and the end of one of
// their explosions wins the mission; the end of an overrun explosion sets gameState to 0. Tests
// that depend on timing clear the soldiers first and set the counters they need, because these
// values are shared by the whole program.
class Events : public testing_support::MissionTest {
protected:
    int activeRecords(const std::array<Actor, explosionRingSize>& ring) {
        int n = 0;
        // Adding up the flags counts records because active is 0 or 1.
        for (const Actor& a : ring) n += a.active;
        return n;
    }
};

// Mission frames counted from 1 after the program starts.
TEST_F(Events, FirstMissionTimeline) {
    start(1);
    clearSoldiers();
    battle.spawningStopped = 0;
    frames(1);
    EXPECT_EQ(battle.countdown, 119);
    frames(3926);  // up to frame 3927
    EXPECT_EQ(battle.countdown, 1);
    EXPECT_EQ(activeRecords(battle.reinforcementExplosions), 0);
    frames(1);  // 3928
    EXPECT_EQ(battle.countdown, 0);
    EXPECT_EQ(battle.spawningStopped, 1);
    EXPECT_EQ(activeRecords(battle.reinforcementExplosions), 28);
    EXPECT_EQ(battle.reinforcementExplosions[1].x, 30) << "the first placement after start-up takes record 2";
    frames(1);  // 3929
    EXPECT_EQ(activeRecords(battle.reinforcementExplosions), 34) << "all 34 from the second frame on";
    frames(30);  // 3959
    EXPECT_EQ(battle.artilleryReady, 0);
    frames(1);  // 3960
    EXPECT_EQ(battle.artilleryReady, 1);
    EXPECT_EQ(battle.countdown, 0);
    frames(1);  // 3961
    EXPECT_EQ(battle.countdown, -1);
    expectTextAt(smallFont, 200, 5, "-1");
    frames(2);  // 3963
    EXPECT_EQ(battle.missionComplete, 0);
    frames(1);  // 3964: the first reinforcement explosion has played out
    EXPECT_EQ(battle.missionComplete, 1);
    EXPECT_EQ(missionNumber(battle.stage), 1);
    pressButton(buttonStart);  // for the results screen
    pressButton(buttonX);      // which drops it
    testing_support::pressWhenScreensWait({buttonX});  // for the briefing that follows it
    framesThroughScreens(1);   // 3965
    EXPECT_EQ(testing_support::screensWaited(), 1) << "the briefing waited, the results did not";
    EXPECT_EQ(battle.missionComplete, 0);
    EXPECT_EQ(missionNumber(battle.stage), 2);
    EXPECT_EQ(battle.countdown, 240);
    EXPECT_EQ(battle.totalScore, 0);
}

TEST_F(Events, ArtilleryStrikeClearsTheFieldAndTheEnemiesComeBack) {
    start(2);
    frames(3);
    for (const Actor& s : battle.blueSoldiers) ASSERT_EQ(s.active, 1);
    battle.artilleryReady = 1;
    battle.score = 0;
    callArtillery();
    EXPECT_EQ(battle.artilleryReady, 0);
    EXPECT_EQ(activeRecords(battle.artilleryExplosions), 30);
    EXPECT_EQ(battle.artilleryExplosions[8].x, battle.scrollX + 30);
    EXPECT_EQ(battle.artilleryExplosions[8].y, 190) << "(30, 190) after the seventh point";
    for (const Actor& s : battle.blueSoldiers) EXPECT_EQ(s.active, 0);
    EXPECT_EQ(battle.jeep.active, 0);
    EXPECT_EQ(battle.tank.active, 0);
    EXPECT_EQ(battle.score, 0) << "no score for them";
    EXPECT_EQ(battle.spawningStopped, 0);
    frames(1);
    for (const Actor& s : battle.blueSoldiers) EXPECT_EQ(s.active, 1) << "they re-enter";
}

TEST_F(Events, BWhileNotReadyDoesNothing) {
    start(2);
    battle.artilleryReady = 0;
    callArtillery();
    EXPECT_EQ(activeRecords(battle.artilleryExplosions), 0);
}

// An artillery explosion ending in the same frame as a reinforcement
// explosion undoes the win; a later reinforcement explosion sets it again.
TEST_F(Events, ArtilleryEndingWithTheReinforcementsUndoesTheWin) {
    start(1);
    clearSoldiers();
    battle.countdown = 1000;
    addReinforcementExplosion(10, 10);
    addArtilleryExplosion(10, 10);
    frames(37);
    EXPECT_EQ(battle.missionComplete, 0);
    addReinforcementExplosion(10, 10);  // a record fresh from set-up: 37 updates
    frames(37);
    EXPECT_EQ(battle.missionComplete, 1);
}

TEST_F(Events, ReinforcementsStayWhereTheyWerePlacedWhenTheCameraMoves) {
    start(3);
    clearSoldiers();
    battle.scrollX = 320;
    reinforcementsArrive();
    const int32_t placed = battle.reinforcementExplosions[1].x;
    EXPECT_EQ(placed, 350);
    battle.scrollX = 100;
    frames(1);
    EXPECT_EQ(battle.reinforcementExplosions[1].x, 350);
}

TEST_F(Events, OverrunPlacesFourExplosionsAtTheMissionsBase) {
    for (int mission = 1; mission <= 4; ++mission) {
        start(mission);
        battle.overrunNext = 1;
        baseOverrun();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(battle.overrunExplosions[1 + i].x, overrunPoints[mission - 1][i].x) << mission;
            EXPECT_EQ(battle.overrunExplosions[1 + i].y, overrunPoints[mission - 1][i].y) << mission;
        }
    }
    battle.stage = Stage::gameOver;
    battle.overrunNext = 1;
    baseOverrun();
    EXPECT_EQ(battle.overrunNext, 1) << "no base outside a mission";
}

TEST_F(Events, MissionFourNeverShowsTheArtillery) {
    start(4);
    clearSoldiers();
    battle.frameCounter = artilleryInterval - 5;
    frames(10);
    EXPECT_EQ(battle.artilleryReady, 0);
    EXPECT_EQ(battle.frameCounter, artilleryInterval - 5) << "no countdown tick in mission 4";
}

TEST_F(Events, ExplosionFromSetUpFinishesOnItsThirtySeventhUpdateAndAgainOnItsFortyEighth) {
    start(1);
    Actor& record = battle.overrunExplosions[5];
    for (int round : {37, 48}) {
        record.active = 1;
        battle.stage = Stage::mission1;
        int updates = 0;
        while (battle.stage != Stage::gameOver && updates < 100) {
            updateOverrunExplosion(record);
            ++updates;
        }
        EXPECT_EQ(updates, round);
        EXPECT_EQ(record.active, 0);
        EXPECT_EQ(record.frame, 0);
    }
}

}  // namespace
