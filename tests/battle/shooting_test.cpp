// Shots, hits, score, corpses and wrecks.
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include "battle/enemies.h"
#include "battle/events.h"
#include "battle/state.h"
#include "battle/step.h"
#include "battle/rings.h"
#include "battle/shooting.h"
#include "platform/buttons.h"
#include "support/mission_fixture.h"

namespace {


class Shooting : public testing_support::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        start(2);
        clearSoldiers();
        battle.jeep.active = battle.tank.active = 0;
    }
    // A live soldier whose top-left corner stands at the shot's.
    Actor& soldierUnderShot(std::array<Actor, soldierPoolSize>& pool, int index) {
        Actor& s = pool[index];
        s.active = 1;
        s.x = battle.shot.x;
        s.y = battle.shot.y;
        s.action = actionWalking;
        return s;
    }
};

// The box test in double precision, swept over offsets of the target from
// the shot: each kind of target is hit exactly inside its window.
TEST_F(Shooting, HitWindowsMatchTheBoxes) {
    // Both ends of a window are hits: a soldier at dx -9 is hit, at -10 missed. The low limits
    // follow the target's size, -15 for a width of 26 but -9 for 16, while the high ones stay at
    // 9.
    const struct { const char* name; int width, height, xLow, xHigh, yLow, yHigh; } targets[] = {
        {"soldier", 16, 14, -9, 9, -8, 9}, {"jeep", 26, 32, -15, 9, -19, 9}, {"tank", 25, 31, -14, 9, -18, 9},
    };
    Actor probe{};
    probe.active = 1, probe.x = 100, probe.y = 100, probe.width = 16, probe.height = 16;
    for (const auto& t : targets)
        for (int dx = -30; dx <= 30; ++dx)
            for (int dy = -30; dy <= 30; ++dy) {
                Actor target{};
                target.active = 1, target.width = t.width, target.height = t.height;
                target.x = probe.x + dx, target.y = probe.y + dy;
                const bool inside = dx >= t.xLow && dx <= t.xHigh && dy >= t.yLow && dy <= t.yHigh;
                ASSERT_EQ(hitTest(probe, target), inside) << t.name << " at " << dx << ", " << dy;
            }
}

TEST_F(Shooting, NeedsArmedShotAndLiveTarget) {
    Actor probe{}, target{};
    // Equal boxes on the same spot overlap fully, so the flags alone decide. The value 2 shows
    // that a flag must be exactly 1, not merely other than 0.
    probe.width = probe.height = target.width = target.height = 16;
    for (int armed : {0, 1, 2})
        for (int live : {0, 1, 2}) {
            probe.active = armed;
            target.active = live;
            EXPECT_EQ(hitTest(probe, target), armed == 1 && live == 1) << armed << " " << live;
        }
}

// The shot is armed only after firing: a mission's first press hits nothing.
TEST_F(Shooting, FirstPressOfAMissionHitsNothing) {
    Actor& soldier = soldierUnderShot(battle.blueSoldiers, 0);
    EXPECT_EQ(battle.shot.active, 0);
    pressFire();
    EXPECT_EQ(soldier.life, 1);
    EXPECT_EQ(soldier.action, actionWalking);
    EXPECT_EQ(battle.shot.active, 1);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the shot is heard all the same";
    releaseFire();
    pressFire();
    EXPECT_EQ(soldier.life, 0);
    EXPECT_EQ(soldier.action, actionDying);
}

TEST_F(Shooting, HoldingXFiresOnce) {
    battle.shot.active = 1;
    Actor& soldier = soldierUnderShot(battle.greenSoldiers, 3);
    soldier.life = 5;
    pressFire();
    pressFire();  // no release between: the latch holds
    EXPECT_EQ(soldier.life, 4);
    releaseFire();
    pressFire();
    EXPECT_EQ(soldier.life, 3);
    releaseFire();
    releaseFire();  // a release with no press only clears the latch
    EXPECT_EQ(battle.crosshair.fireLatch, 0);
}

TEST_F(Shooting, OnlyTheFirstTargetInOrderIsHit) {
    battle.shot.active = 1;
    Actor& green = soldierUnderShot(battle.greenSoldiers, 0);
    Actor& blueLater = soldierUnderShot(battle.blueSoldiers, 7);
    Actor& blueEarlier = soldierUnderShot(battle.blueSoldiers, 2);
    battle.tank.active = battle.jeep.active = 1;
    battle.tank.x = battle.jeep.x = battle.shot.x;
    battle.tank.y = battle.jeep.y = battle.shot.y;
    fire();
    EXPECT_EQ(blueEarlier.life, 0);
    EXPECT_EQ(blueLater.life, 1);
    EXPECT_EQ(green.life, 1);
    EXPECT_EQ(battle.tank.life, 10);
    EXPECT_EQ(battle.shot.active, 0);
    battle.shot.active = 1;
    blueLater.active = green.active = blueEarlier.active = 0;
    fire();
    EXPECT_EQ(battle.tank.life, 9) << "the tank before the jeep";
    EXPECT_EQ(battle.jeep.life, 6);
}

// A dying soldier is still a target: the shot is spent on it and its dying
// list starts over, which delays its point.
TEST_F(Shooting, DyingSoldierHitAgainStartsDyingAgain) {
    Actor& soldier = soldierUnderShot(battle.blueSoldiers, 0);
    battle.shot.active = 1;
    fire();
    updateEnemy(soldier);
    updateEnemy(soldier);
    EXPECT_EQ(soldier.frame, 16) << "falling on";
    battle.shot.active = 1;
    fire();
    EXPECT_EQ(soldier.life, -1);
    EXPECT_EQ(soldier.frame, 15) << "back to the first frame of falling";
    EXPECT_EQ(soldier.frameIndex, 0);
    EXPECT_EQ(soldier.action, actionDying);
    EXPECT_EQ(battle.shot.active, 0);
}

// Entered dying with a leftover delay c, the soldier counts on update c + 6.
TEST_F(Shooting, SoldierScoresWhenItsDyingListEnds) {
    for (int leftover = 0; leftover <= 4; ++leftover) {
        battle.score = 0;
        Actor& soldier = soldierUnderShot(battle.blueSoldiers, 1);
        soldier.life = 1;
        soldier.frameDelay = leftover;
        battle.shot.active = 1;
        fire();
        int updates = 0;
        while (battle.score == 0 && updates < 50) {
            updateEnemy(soldier);
            ++updates;
        }
        EXPECT_EQ(updates, leftover + 6) << "leftover " << leftover;
        EXPECT_EQ(soldier.active, 0);
        EXPECT_EQ(soldier.life, 1) << "refilled for the next life";
        const Actor& corpse = battle.corpses[battle.corpseNext - 1];
        EXPECT_EQ(corpse.active, 1);
        EXPECT_EQ(corpse.x, soldier.x);
        EXPECT_EQ(corpse.life, 160);
        soldier.active = 0;
        soldier.y = 1000;
    }
}

TEST_F(Shooting, JeepFallsToSixHitsFirstThenTenAndScoresTen) {
    battle.jeep.active = 1;
    battle.jeep.x = battle.shot.x, battle.jeep.y = battle.shot.y;
    for (int life : {6, 10}) {
        battle.jeep.active = 1;
        battle.jeep.action = actionWalking;
        battle.jeep.x = battle.shot.x, battle.jeep.y = battle.shot.y;
        EXPECT_EQ(battle.jeep.life, life);
        for (int hit = 0; hit < life; ++hit) {
            EXPECT_NE(battle.jeep.action, actionDestroyed) << "after " << hit << " hits";
            battle.shot.active = 1;
            fire();
        }
        EXPECT_EQ(battle.jeep.action, actionDestroyed);
        EXPECT_EQ(battle.jeep.active, 1) << "still there until its next update";
        battle.score = 0;
        battle.spawningStopped = 1;  // so the update below does not bring it back at once
        updateEnemy(battle.jeep);
        EXPECT_EQ(battle.score, 10);
        EXPECT_EQ(battle.jeep.active, 0);
        const Actor& wreck = battle.wreckExplosions[battle.wreckNext - 1];
        EXPECT_EQ(wreck.x, battle.shot.x - 5);
        EXPECT_EQ(wreck.y, battle.shot.y - 10);
        EXPECT_EQ(wreck.active, 1);
        battle.spawningStopped = 0;
    }
}

// Placed during the enemies' pass and updated in the same frame, a corpse
// is drawn on 159 frames.
TEST_F(Shooting, CorpseIsDrawnOnOneHundredFiftyNineFrames) {
    Actor soldier{};
    soldier.x = 40, soldier.y = 50;
    addCorpse(soldier);
    Actor& corpse = battle.corpses[battle.corpseNext - 1];
    int shown = 0;
    for (int frame = 0; frame < 200; ++frame) {
        updateCorpse(corpse);
        if (corpse.active != 0) ++shown;
    }
    EXPECT_EQ(shown, 159);
    EXPECT_EQ(corpse.life, 160);
    EXPECT_EQ(corpse.frame, 13) << "a body on the ground";
}

TEST_F(Shooting, RingsWrapFromTheirLastRecordToTheFirst) {
    battle.corpseNext = 1;
    Actor soldier{};
    std::vector<int> records;
    for (int i = 0; i < 61; ++i) {
        soldier.x = i;
        addCorpse(soldier);
        records.push_back(battle.corpseNext);
    }
    EXPECT_EQ(records[0], 2) << "the first placement after start-up fills record 2";
    EXPECT_EQ(records[57], 59);
    EXPECT_EQ(records[58], 1);
    EXPECT_EQ(records[59], 2);
    EXPECT_EQ(battle.corpses[1].x, 59) << "the record placed 59 placements earlier, taken again";
    EXPECT_EQ(battle.corpses[1].life, 160);
    int32_t counter = 34;
    EXPECT_EQ(&nextRingRecord(battle.wreckExplosions, counter), &battle.wreckExplosions[0]);
    EXPECT_EQ(counter, 1);
}

TEST_F(Shooting, WreckExplosionPlaysItsSixFrames) {
    Actor vehicle{};
    vehicle.x = 100, vehicle.y = 60;
    addWreckExplosion(vehicle);
    const int32_t record = battle.wreckNext;
    Actor& wreck = battle.wreckExplosions[record - 1];
    int updates = 0;
    while (wreck.active == 1 && updates < 100) {
        updateWreckExplosion(wreck);
        ++updates;
    }
    EXPECT_EQ(updates, 21) << "fresh from set-up";
    battle.wreckNext = record - 1;  // the same record's turn comes again
    addWreckExplosion(vehicle);
    updates = 0;
    while (wreck.active == 1 && updates < 100) {
        updateWreckExplosion(wreck);
        ++updates;
    }
    EXPECT_EQ(updates, 24) << "placed again after playing before";
}

}  // namespace
