// The countdown, the reinforcements, the artillery and the overrun, run
// through the frame step from the state the program starts in.
#include <gtest/gtest.h>

#include "battle/eventPoints.h"
#include "battle/events.h"
#include "battle/pools.h"
#include "battle/run.h"
#include "graphics/text.h"
#include "input/buttons.h"
#include "shell/missionLoop.h"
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
    spawningStopped = 0;
    frames(1);
    EXPECT_EQ(countdown, 119);
    // The countdown drops on frame 1 and then every 33 frames. It reaches 1 on frame 1 + 33 * 118
    // = 3895 and stays there through frame 3927; the next drop, on 1 + 33 * 119 = 3928, gives 0,
    // and the one on 3961 gives -1.
    frames(3926);  // up to frame 3927
    EXPECT_EQ(countdown, 1);
    EXPECT_EQ(activeRecords(reinforcementExplosions), 0);
    frames(1);  // 3928
    EXPECT_EQ(countdown, 0);
    EXPECT_EQ(spawningStopped, 1);
    EXPECT_EQ(activeRecords(reinforcementExplosions), 28);
    EXPECT_EQ(reinforcementExplosions[1].x, 30) << "the first placement after start-up takes record 2";
    frames(1);  // 3929
    EXPECT_EQ(activeRecords(reinforcementExplosions), 34) << "all 34 from the second frame on";
    frames(30);  // 3959
    EXPECT_EQ(artilleryReady, 0);
    frames(1);  // 3960
    EXPECT_EQ(artilleryReady, 1);
    EXPECT_EQ(countdown, 0);
    frames(1);  // 3961
    EXPECT_EQ(countdown, -1);
    expectTextAt(smallFont, 200, 5, "-1");
    frames(2);  // 3963
    EXPECT_EQ(missionComplete, 0);
    // The explosion's first update falls in frame 3928 itself, so its 37th comes on 3928 + 36 =
    // 3964.
    frames(1);  // 3964: the first reinforcement explosion has played out
    EXPECT_EQ(missionComplete, 1);
    EXPECT_EQ(gameState, 1);
    // Both presses are queued before the frame runs, and their order matters: the results screen
    // takes them one after the other within frame 3965.
    pressButton(buttonStart);  // for the results screen
    pressButton(buttonX);      // which drops it
    testing_support::pressWhenScreensWait({buttonX});  // for the briefing that follows it
    framesThroughScreens(1);   // 3965
    EXPECT_EQ(testing_support::screensWaited(), 1) << "the briefing waited, the results did not";
    EXPECT_EQ(missionComplete, 0);
    EXPECT_EQ(gameState, 2);
    EXPECT_EQ(countdown, 240);
    EXPECT_EQ(totalScore, 0);
}

TEST_F(Events, ArtilleryStrikeClearsTheFieldAndTheEnemiesComeBack) {
    start(2);
    frames(3);
    for (const Actor& s : blueSoldiers) ASSERT_EQ(s.active, 1);
    artilleryReady = 1;
    score = 0;
    pressButton(buttonB);
    // Called directly instead of through a frame, so the cleared field can be checked before the
    // enemies' own updates bring them back.
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(artilleryReady, 0);
    EXPECT_EQ(activeRecords(artilleryExplosions), 30);
    // The first placement goes to index 1, so index 8 holds the eighth point. The points are
    // relative to the camera, hence scrollX + 30.
    EXPECT_EQ(artilleryExplosions[8].x, scrollX + 30);
    EXPECT_EQ(artilleryExplosions[8].y, 190) << "(30, 190) after the seventh point";
    for (const Actor& s : blueSoldiers) EXPECT_EQ(s.active, 0);
    EXPECT_EQ(jeep.active, 0);
    EXPECT_EQ(tank.active, 0);
    EXPECT_EQ(score, 0) << "no score for them";
    EXPECT_EQ(spawningStopped, 0);
    frames(1);
    for (const Actor& s : blueSoldiers) EXPECT_EQ(s.active, 1) << "they re-enter";
}

TEST_F(Events, BWhileNotReadyDoesNothing) {
    start(2);
    artilleryReady = 0;
    pressButton(buttonB);
    handleMissionEvents();
    EXPECT_EQ(activeRecords(artilleryExplosions), 0);
}

// An artillery explosion ending in the same frame as a reinforcement
// explosion undoes the win; a later reinforcement explosion sets it again.
TEST_F(Events, ArtilleryEndingWithTheReinforcementsUndoesTheWin) {
    start(1);
    clearSoldiers();
    // Far enough from 0 that the real reinforcements can't arrive during these 74 frames and set
    // the win themselves.
    countdown = 1000;
    addReinforcementExplosion(10, 10);
    addArtilleryExplosion(10, 10);
    // Both records are fresh from set-up, so both explosions end on the 37th update, in the same
    // frame.
    frames(37);
    EXPECT_EQ(missionComplete, 0);
    addReinforcementExplosion(10, 10);  // a record fresh from set-up: 37 updates
    frames(37);
    EXPECT_EQ(missionComplete, 1);
}

TEST_F(Events, ReinforcementsStayWhereTheyWerePlacedWhenTheCameraMoves) {
    start(3);
    clearSoldiers();
    scrollX = 320;
    reinforcementsArrive();
    const int32_t placed = reinforcementExplosions[1].x;
    // 320 + 30: the camera's place is added once, at placement. If it were applied again on later
    // updates, the move to 100 below would shift the explosion.
    EXPECT_EQ(placed, 350);
    scrollX = 100;
    frames(1);
    EXPECT_EQ(reinforcementExplosions[1].x, 350);
}

TEST_F(Events, OverrunPlacesFourExplosionsAtTheMissionsBase) {
    for (int mission = 1; mission <= 4; ++mission) {
        start(mission);
        // Starting a mission doesn't rewind the ring counter, so it is set by hand to make each
        // mission's four explosions land in records 1 to 4.
        overrunNext = 1;
        baseOverrun();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(overrunExplosions[1 + i].x, overrunPoints[mission - 1][i].x) << mission;
            EXPECT_EQ(overrunExplosions[1 + i].y, overrunPoints[mission - 1][i].y) << mission;
        }
    }
    gameState = 0;
    overrunNext = 1;
    baseOverrun();
    EXPECT_EQ(overrunNext, 1) << "no base outside a mission";
}

TEST_F(Events, MissionFourNeverShowsTheArtillery) {
    start(4);
    clearSoldiers();
    // Five frames short of the interval, so ten frames would pass it if mission 4 counted them.
    frameCounter = artilleryInterval - 5;
    frames(10);
    EXPECT_EQ(artilleryReady, 0);
    EXPECT_EQ(frameCounter, artilleryInterval - 5) << "no countdown tick in mission 4";
}

TEST_F(Events, ExplosionFromSetUpFinishesOnItsThirtySeventhUpdateAndAgainOnItsFortyEighth) {
    start(1);
    Actor& record = overrunExplosions[5];
    // Each of the four frames lasts 12 updates, except that a fresh record has no delay left and
    // leaves its first frame at once: advances on updates 1, 13, 25 and 37. The finished record
    // keeps the delay loaded by its last advance, so the second life advances on 12, 24, 36 and
    // 48.
    for (int round : {37, 48}) {
        record.active = 1;
        // The end of the explosion sets this to 0, which is what stops the loop below, so each
        // round has to begin inside a mission again.
        gameState = 1;
        int updates = 0;
        while (gameState != 0 && updates < 100) {
            updateOverrunExplosion(record);
            ++updates;
        }
        EXPECT_EQ(updates, round);
        EXPECT_EQ(record.active, 0);
        EXPECT_EQ(record.frame, 0);
    }
}

}  // namespace
