// The battle's one state: reset by assignment to the program's start, and
// summed up whole by its checksum, so that no field can change unseen by a
// recorded game's checkpoints.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "battle/checksum.h"
#include "battle/random.h"
#include "battle/state.h"
#include "battle/step.h"
#include "support/mission_fixture.h"

namespace {

bool sameBytes(const BattleState& a, const BattleState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class State : public testing_support::MissionTest {
protected:
    // Mid-game: mission 3 some frames in, a strike and its explosions under
    // way, shots fired, corpses lying.
    void playSomeOfMission3() {
        start(3);
        frames(150);
        battle.artilleryReady = 1;
        callArtillery();
        pressFire();
        frames(40);
    }
};

TEST_F(State, ResetByAssignmentIsTheProgramsStart) {
    const BattleState programStart{};
    playSomeOfMission3();
    ASSERT_FALSE(sameBytes(battle, programStart));
    battle = BattleState{};
    EXPECT_TRUE(sameBytes(battle, programStart));
    EXPECT_EQ(stateChecksum(battle), stateChecksum(programStart));
    // What the program has always started with: the first mission next,
    // the rings' counters at their first record, everything else 0.
    EXPECT_EQ(battle.stage, Stage::mission1);
    for (int32_t counter :
         {battle.corpseNext, battle.wreckNext, battle.overrunNext, battle.reinforcementNext, battle.artilleryNext})
        EXPECT_EQ(counter, 1);
    for (int32_t number : {battle.score, battle.totalScore, battle.countdown, battle.frameCounter, battle.scrollX,
                           battle.crosshairDelay, battle.artilleryReady, battle.spawningStopped})
        EXPECT_EQ(number, 0);
    EXPECT_EQ(battle.corpses[5].active, 0);
}

// The same game played twice from a reset state ends in the same bytes.
TEST_F(State, ASecondGameFromAResetIsTheFirstOneAgain) {
    playSomeOfMission3();
    const BattleState first = battle;
    testing_support::resetProgramState();
    seedRandom(battle.random, 1);
    playSomeOfMission3();
    EXPECT_TRUE(sameBytes(battle, first));
}

struct FieldCase {
    const char* name;
    void (*change)(BattleState&);
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class AnyFieldChanged : public State, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(AnyFieldChanged, ChangesTheCheckpoint) {
    playSomeOfMission3();
    const uint32_t before = stateChecksum(battle);
    GetParam().change(battle);
    EXPECT_NE(stateChecksum(battle), before);
}

const FieldCase fieldCases[] = {
    {"Stage", [](BattleState& b) { b.stage = Stage::mission4; }},
    {"LeaveMission", [](BattleState& b) { b.leaveMission ^= 1; }},
    {"MissionComplete", [](BattleState& b) { b.missionComplete ^= 1; }},
    {"Score", [](BattleState& b) { ++b.score; }},
    {"TotalScore", [](BattleState& b) { ++b.totalScore; }},
    {"Countdown", [](BattleState& b) { --b.countdown; }},
    {"ArtilleryReady", [](BattleState& b) { b.artilleryReady ^= 1; }},
    {"SpawningStopped", [](BattleState& b) { b.spawningStopped ^= 1; }},
    {"FrameCounter", [](BattleState& b) { ++b.frameCounter; }},
    {"CrosshairDelay", [](BattleState& b) { ++b.crosshairDelay; }},
    {"CameraX", [](BattleState& b) { ++b.scrollX; }},
    {"CameraY", [](BattleState& b) { ++b.scrollY; }},
    {"CorpseCounter", [](BattleState& b) { ++b.corpseNext; }},
    {"WreckCounter", [](BattleState& b) { ++b.wreckNext; }},
    {"OverrunCounter", [](BattleState& b) { ++b.overrunNext; }},
    {"ReinforcementCounter", [](BattleState& b) { ++b.reinforcementNext; }},
    {"ArtilleryCounter", [](BattleState& b) { ++b.artilleryNext; }},
    {"RandomRing", [](BattleState& b) { b.random.ring[17] ^= 1u; }},
    {"RandomNext", [](BattleState& b) { b.random.next = (b.random.next + 1) % 34; }},
    {"RandomDraw", [](BattleState& b) { nextRandom(b.random); }},
    {"CrosshairPlace", [](BattleState& b) { ++b.crosshair.x; }},
    {"CrosshairLatch", [](BattleState& b) { b.crosshair.fireLatch ^= 1; }},
    {"CrosshairGrid", [](BattleState& b) { ++b.crosshair.frameWidth; }},
    {"Shot", [](BattleState& b) { b.shot.active ^= 1; }},
    {"BlueSoldier", [](BattleState& b) { ++b.blueSoldiers[3].y; }},
    {"GreenSoldier", [](BattleState& b) { --b.greenSoldiers[11].life; }},
    {"AnAnimationSlot", [](BattleState& b) { ++b.greenSoldiers[0].animation[34]; }},
    {"Jeep", [](BattleState& b) { ++b.jeep.frame; }},
    {"Tank", [](BattleState& b) { b.tank.facing = -b.tank.facing - 1; }},
    {"Corpse", [](BattleState& b) { ++b.corpses[58].life; }},
    {"WreckExplosion", [](BattleState& b) { ++b.wreckExplosions[0].x; }},
    {"OverrunExplosion", [](BattleState& b) { b.overrunExplosions[33].active ^= 1; }},
    {"ReinforcementExplosion", [](BattleState& b) { ++b.reinforcementExplosions[10].frameIndex; }},
    {"ArtilleryExplosion", [](BattleState& b) { ++b.artilleryExplosions[20].y; }},
};

INSTANTIATE_TEST_SUITE_P(Fields, AnyFieldChanged, ::testing::ValuesIn(fieldCases),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// Why the recording format moved on: the first format's fixed list did not
// see the crosshair's animation countdown nor the random generator.
TEST_F(State, TheFirstFormatsListMissedSomeOfTheState) {
    playSomeOfMission3();
    const uint32_t before = firstFormatChecksum(battle);
    ++battle.crosshairDelay;
    nextRandom(battle.random);
    EXPECT_EQ(firstFormatChecksum(battle), before);
    ++battle.score;
    EXPECT_NE(firstFormatChecksum(battle), before);
}

}  // namespace
