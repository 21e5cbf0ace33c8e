#include "support/mission_fixture.h"

#include <cstdlib>

#include "audio/sound.h"
#include "battle/events.h"
#include "battle/state.h"
#include "battle/random.h"
#include "input/crosshair.h"
#include "shell/bestScore.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"

namespace testing_support {

void resetProgramState() {
    battle.stage = Stage::mission1;
    battle.leaveMission = battle.missionComplete = 0;
    battle.score = battle.totalScore = bestScore = battle.countdown = 0;
    bestScoreLoaded = false;
    battle.frameCounter = 0;
    battle.corpseNext = battle.wreckNext = battle.overrunNext = battle.reinforcementNext = battle.artilleryNext = 1;
    battle.crosshairDelay = 0;
    battle.spawningStopped = 0;
    musicLevel = effectsLevel = 64;
    // Fields the mission set-up leaves alone start at 0 with the program.
    for (auto* pool : {&battle.blueSoldiers, &battle.greenSoldiers})
        for (Actor& a : *pool) a = Actor{};
    for (Actor& a : battle.corpses) a = Actor{};
    for (auto* ring : {&battle.wreckExplosions, &battle.overrunExplosions, &battle.reinforcementExplosions, &battle.artilleryExplosions})
        for (Actor& a : *ring) a = Actor{};
    battle.shot = Actor{};
}

void MissionTest::SetUp() {
    GameTest::SetUp();
    missionFrameDelay = 0;
    seedRandom(battle.random, 1);
    resetProgramState();
}

void MissionTest::TearDown() {
    missionFrameDelay = standardFrameDelay;
    GameTest::TearDown();
}

void MissionTest::start(int mission) { startMission(mission); }

void MissionTest::clearSoldiers() {
    battle.spawningStopped = 1;
    for (auto* pool : {&battle.blueSoldiers, &battle.greenSoldiers})
        for (Actor& soldier : *pool) {
            soldier.active = 0;
            soldier.y = 1000;
        }
}

void MissionTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // A screen would wait for a button nobody presses: stop here instead,
        // and let the test's expectations say what went wrong.
        if (battle.missionComplete == 1 || battle.stage == Stage::gameOver) {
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
