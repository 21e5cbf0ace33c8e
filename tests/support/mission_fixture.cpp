#include "support/mission_fixture.h"

#include <cstdlib>

#include "audio/sound.h"
#include "battle/events.h"
#include "battle/state.h"
#include "battle/random.h"
#include "battle/setupMission.h"
#include "battle/crosshair.h"
#include "shell/bestScore.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"

namespace testing_support {

void resetProgramState() {
    // The battle as the program starts it: the sheets' grids taken, the
    // generator not yet seeded.
    battle = BattleState{};
    takeVehicleAndCrosshairGrids();
    bestScore = 0;
    bestScoreLoaded = false;
    musicLevel = effectsLevel = 64;
}

void MissionTest::SetUp() {
    GameTest::SetUp();
    missionFrameDelay = 0;
    resetProgramState();
    seedRandom(battle.random, 1);
}

void MissionTest::TearDown() {
    // The delay is a global that outlives the fixture, so later tests in the same program need the
    // standard value back.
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
