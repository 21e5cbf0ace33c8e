// Enemies entering at their lanes and walking to the base line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "battle/enemies.h"
#include "battle/events.h"
#include "battle/lanes.h"
#include "battle/state.h"
#include "battle/random.h"
#include "battle/step.h"
#include "input/controls.h"
#include "support/mission_fixture.h"
#include "support/pictures.h"

namespace {

class Enemies : public testing_support::MissionTest {
protected:
    // Counts baseOverrun calls by the explosions they place: four each.
    void watchOverruns() { before = battle.overrunNext; }
    int overrunCalls() const { return ((battle.overrunNext - before) % 34 + 34) % 34 / 4; }

    int32_t before = 0;
};

// Lane 3 of mission 1: from x -10, a pixel every fourth walking update; 265
// moves bring it to 255, the next to 256, and the walk after that overruns.
TEST_F(Enemies, WalkerCrossesTheBaseLineOfMissionOne) {
    start(1);
    Actor& soldier = battle.blueSoldiers[0];
    soldier.x = -10;
    soldier.maxX = 255;
    soldier.direction = 1;
    soldier.step = 1;
    soldier.stepCounter = 3;  // left over from an earlier life: the first walk moves
    watchOverruns();
    int moves = 0, walks = 0;
    while (soldier.x < 256 && walks < 5000) {
        const int32_t x = soldier.x;
        walk(soldier);
        ++walks;
        if (soldier.x != x) ++moves;
        if (moves == 265) EXPECT_EQ(soldier.x, 255);
    }
    EXPECT_EQ(moves, 266);
    EXPECT_EQ(soldier.x, 256);
    EXPECT_EQ(overrunCalls(), 0);
    walk(soldier);
    EXPECT_EQ(overrunCalls(), 1);
    EXPECT_EQ(soldier.x, 256) << "it stays beyond the line";
    walk(soldier);
    EXPECT_EQ(overrunCalls(), 2) << "and overruns on every walking update";
}

TEST_F(Enemies, LeftWalkersTurnAndOverrunBelowMinX) {
    start(3);
    Actor& soldier = battle.greenSoldiers[0];
    soldier.x = 428;
    soldier.minX = 428;
    soldier.direction = 0;
    soldier.step = 1;
    soldier.stepCounter = 3;
    soldier.facing = 1;
    watchOverruns();
    walk(soldier);
    EXPECT_EQ(soldier.facing, -1) << "drawn mirrored";
    EXPECT_EQ(soldier.x, 427);
    EXPECT_EQ(overrunCalls(), 0);
    walk(soldier);
    EXPECT_EQ(overrunCalls(), 1);
}

TEST_F(Enemies, OtherDirectionsDoNothing) {
    start(1);
    Actor& soldier = battle.blueSoldiers[0];
    soldier.direction = 2;
    soldier.x = 9999;
    soldier.facing = 5;
    soldier.stepCounter = 1;
    watchOverruns();
    walk(soldier);
    EXPECT_EQ(soldier.x, 9999);
    EXPECT_EQ(soldier.facing, 5);
    EXPECT_EQ(soldier.stepCounter, 1);
    EXPECT_EQ(overrunCalls(), 0);
}

// Each lane sets the start x, the direction and its own base line; the row is
// drawn after the lane, 20 to 219.
TEST_F(Enemies, RespawnPicksALaneOfTheMission) {
    for (int mission = 1; mission <= 4; ++mission) {
        start(mission);
        const MissionLanes& lanes = missionLanes[mission - 1];
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            Actor enemy = battle.blueSoldiers[0];
            enemy.active = 0;
            enemy.maxX = enemy.minX = -1;
            respawnEnemy(enemy);
            ASSERT_EQ(enemy.active, 1);
            ASSERT_GE(enemy.y, 20);
            ASSERT_LE(enemy.y, 219);
            int lane = -1;
            for (int k = 0; k < lanes.count; ++k)
                if (lanes.lanes[k].x == enemy.x) lane = k;
            ASSERT_GE(lane, 0) << "mission " << mission << " x " << enemy.x;
            const Lane& l = lanes.lanes[lane];
            EXPECT_EQ(enemy.direction, l.direction);
            EXPECT_EQ(l.direction == 1 ? enemy.maxX : enemy.minX, l.baseLine);
            EXPECT_EQ(l.direction == 1 ? enemy.minX : enemy.maxX, -1) << "the other bound is left alone";
            seen.insert(lane);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), lanes.count) << "every lane of mission " << mission << " is used";
    }
}

TEST_F(Enemies, RespawnDrawsTheLaneBeforeTheRow) {
    start(3);
    seedRandom(battle.random, 77);
    const int laneDraw = nextRandom(battle.random) % 8;
    const int rowDraw = nextRandom(battle.random) % 200 + 20;
    seedRandom(battle.random, 77);
    Actor enemy = battle.greenSoldiers[0];
    enemy.active = 0;
    respawnEnemy(enemy);
    EXPECT_EQ(enemy.x, missionLanes[2].lanes[laneDraw].x);
    EXPECT_EQ(enemy.y, rowDraw);
    EXPECT_EQ(enemy.action, actionWalking);
    EXPECT_EQ(enemy.frame, 0);
    EXPECT_EQ(enemy.facing, 1) << "turned only by its walk";
}

TEST_F(Enemies, RespawnOutsideAMissionDoesNothing) {
    start(1);
    battle.stage = Stage::gameOver;
    Actor enemy = battle.blueSoldiers[0];
    enemy.active = 0;
    enemy.x = 12345;
    respawnEnemy(enemy);
    EXPECT_EQ(enemy.active, 0);
    EXPECT_EQ(enemy.x, 12345);
}

// A re-entered enemy is drawn in the same update, at its new place.
// A free soldier on the first row the step looks at re-enters lower down,
// is met again on its new row, and is seen at both places in the frame.
TEST_F(Enemies, ReenteredEnemyIsSeenAtOnce) {
    start(1);
    clearSoldiers();
    battle.spawningStopped = 0;
    Actor& soldier = battle.blueSoldiers[0];
    soldier.y = battle.crosshair.height - 20 - soldier.height;
    FrameSights sights{};
    stepBattle(platformControls, &sights);
    ASSERT_EQ(soldier.active, 1);
    ASSERT_EQ(sights.count, 2) << "met on its old row and again on its new one";
    EXPECT_EQ(sights.enemies[0].enemy, &soldier);
    EXPECT_EQ(sights.enemies[1].enemy, &soldier);
    EXPECT_EQ(sights.enemies[1].y, soldier.y);
    EXPECT_EQ(sights.enemies[1].x, soldier.x);
    EXPECT_EQ(sights.cameraX, 0) << "the picture is seen through the camera of before the step's move";
}

TEST_F(Enemies, NoReentryAfterTheReinforcements) {
    start(1);
    clearSoldiers();
    Actor& soldier = battle.blueSoldiers[4];
    soldier.y = 100;
    updateEnemy(soldier);
    EXPECT_EQ(soldier.active, 0);
    EXPECT_EQ(soldier.y, 100);
}

// The set-up leaves every soldier about to walk: its first update in the
// mission always re-enters it, so the set-up place is never seen.
TEST_F(Enemies, FirstUpdateOfAMissionAlwaysReenters) {
    start(2);
    for (Actor& soldier : battle.blueSoldiers) {
        updateEnemy(soldier);
        EXPECT_EQ(soldier.active, 1);
        EXPECT_EQ(soldier.action, actionWalking);
        EXPECT_LT(soldier.x, 0) << "at a lane's start, not at the set-up x 0";
    }
}

// The vehicles start live at x -20 with their set-up base lines 294 and 295.
TEST_F(Enemies, UnhitVehiclesOverrunFromTheirSetUpBaseLines) {
    for (Actor* vehicle : {&battle.jeep, &battle.tank}) {
        start(2);
        const int32_t line = vehicle == &battle.jeep ? 294 : 295;
        watchOverruns();
        int walks = 0;
        while (overrunCalls() == 0 && walks < 10000) {
            updateEnemy(*vehicle);
            ++walks;
        }
        EXPECT_EQ(vehicle->x, line + 1);
        EXPECT_EQ(vehicle->step, 1) << "vehicles walk a pixel a step too";
    }
}

}  // namespace
