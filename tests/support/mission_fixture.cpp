/*
 * Adds a repeatable mission to the game fixture: no frame delay, a fixed random seed, and global
 * state put back to its starting values. A test calls start, clears the soldiers if they would
 * disturb it, and then advances the mission frame by frame.
 */
#include "support/mission_fixture.h"

#include <cstdlib>

#include "audio/sound.h"
#include "battle/events.h"
#include "battle/pools.h"
#include "battle/random.h"
#include "battle/run.h"
#include "input/crosshair.h"
#include "shell/bestScore.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"

namespace testing_support {

void resetProgramState() {
    gameState = 1;
    leaveMission = missionComplete = 0;
    score = totalScore = bestScore = countdown = 0;
    bestScoreLoaded = false;
    frameCounter = 0;
    // These counters start at 1, not 0, as the rules in game_invariants.cpp require.
    corpseNext = wreckNext = overrunNext = reinforcementNext = artilleryNext = 1;
    crosshairDelay = 0;
    spawningStopped = 0;
    musicLevel = effectsLevel = 64;
    // Fields the mission set-up leaves alone start at 0 with the program.
    for (auto* pool : {&blueSoldiers, &greenSoldiers})
        for (Actor& a : *pool) a = Actor{};
    for (Actor& a : corpses) a = Actor{};
    for (auto* ring : {&wreckExplosions, &overrunExplosions, &reinforcementExplosions, &artilleryExplosions})
        for (Actor& a : *ring) a = Actor{};
    shot = Actor{};
}

void MissionTest::SetUp() {
    GameTest::SetUp();
    missionFrameDelay = 0;
    // The same seed before each test makes its random numbers repeat from run to run.
    seedRandom(1);
    resetProgramState();
}

void MissionTest::TearDown() {
    // The delay is a global that outlives the fixture, so later tests in the same program need the
    // standard value back.
    missionFrameDelay = standardFrameDelay;
    GameTest::TearDown();
}

void MissionTest::start(int mission) { startMission(mission); }

void MissionTest::clearSoldiers() {
    spawningStopped = 1;
    for (auto* pool : {&blueSoldiers, &greenSoldiers})
        for (Actor& soldier : *pool) {
            soldier.active = 0;
            soldier.y = 1000;
        }
}

void MissionTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // A screen would wait for a button nobody presses: stop here instead,
        // and let the test's expectations say what went wrong.
        if (missionComplete == 1 || gameState == 0) {
            // The check comes before each step, so a screen that falls due in the last frame asked
            // for is not a failure here.
            ADD_FAILURE() << "a screen is due after " << i << " of " << n << " frames";
            return;
        }
        stepFrame();
    }
}

void MissionTest::framesThroughScreens(int n) {
    for (int i = 0; i < n; ++i) stepFrame();
}

}  // namespace testing_support
