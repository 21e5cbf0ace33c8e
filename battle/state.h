// The battle's whole state: everything the rules read and write, from the
// pools of actors to where the game is. One value, so a mission or a run is
// reset by assignment and a recorded game's checkpoint can take it whole.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "battle/random.h"
#include "graphics/actor.h"

constexpr int soldierPoolSize = 12;
constexpr int corpseRingSize = 59;
constexpr int explosionRingSize = 34;
constexpr int missionCount = 4;

// Where the game is: on the game-over screen, or in one of the missions.
// The numbers are the ones the game has always kept, so older recordings'
// checkpoints still add up.
enum class Stage : int32_t {
    gameOver = 0,
    mission1 = 1,
    mission2 = 2,
    mission3 = 3,
    mission4 = 4,
};

constexpr bool isMission(Stage stage) { return stage >= Stage::mission1 && stage <= Stage::mission4; }
constexpr int missionNumber(Stage stage) { return static_cast<int>(stage); }
constexpr Stage missionStage(int mission) { return static_cast<Stage>(mission); }
// Where the results of a won mission lead: the next mission, 4 back to 1;
// anywhere else stays as it is.
constexpr Stage stageAfterResults(Stage stage) {
    return isMission(stage) ? missionStage(missionNumber(stage) % missionCount + 1) : stage;
}

// The actors here carry no picture of their own (their `image` stays null):
// the drawing takes each one's sheet from the pool it is in. So the state
// holds no address, and two runs of the same game hold the same bytes.
struct BattleState {
    Stage stage = Stage::mission1;
    int32_t leaveMission = 0;     // 1: the mission loop stops at its next check
    int32_t missionComplete = 0;  // 1: the mission is won; results come next
    int32_t score = 0;            // kills of the current mission
    int32_t totalScore = 0;       // the won missions' kills since the last game over
    int32_t countdown = 0;        // seconds left until the reinforcements
    int32_t artilleryReady = 0;   // 1 while the artillery strike may be called
    int32_t spawningStopped = 0;  // 1 once the reinforcements have come
    int32_t frameCounter = 0;     // frames counted by the countdown; the run's
    int32_t crosshairDelay = 0;   // the crosshair's animation countdown; the run's

    // The camera: the battlefield position of the screen's top-left corner.
    int32_t scrollX = 0;
    int32_t scrollY = 0;

    // Next-slot counters of the five rings (battle/rings.h). They belong to
    // the run: 1 at program start, never reset by a mission.
    int32_t corpseNext = 1;
    int32_t wreckNext = 1;
    int32_t overrunNext = 1;
    int32_t reinforcementNext = 1;
    int32_t artilleryNext = 1;

    RandomGenerator random{};

    Actor crosshair{};
    Actor shot{};  // the invisible probe a shot is tested with
    std::array<Actor, soldierPoolSize> blueSoldiers{};
    std::array<Actor, soldierPoolSize> greenSoldiers{};
    Actor jeep{};
    Actor tank{};
    std::array<Actor, corpseRingSize> corpses{};
    std::array<Actor, explosionRingSize> wreckExplosions{};
    std::array<Actor, explosionRingSize> overrunExplosions{};
    std::array<Actor, explosionRingSize> reinforcementExplosions{};
    std::array<Actor, explosionRingSize> artilleryExplosions{};
};

// A recorded game's checkpoint hashes the state byte for byte: no padding
// may hide bytes that differ between two equal states.
static_assert(std::has_unique_object_representations_v<BattleState>,
              "the battle's state must have no padding: its bytes are its checkpoint");
static_assert(std::is_trivially_copyable_v<BattleState>);
// And the same bytes on every build, 32 bits or 64, the browser's too, so
// that a checkpoint taken on one is the checkpoint of another.
static_assert(offsetof(Actor, rows) == 8 && sizeof(Actor) == 240, "an actor's numbers lie alike on every build");
static_assert(sizeof(BattleState) == 53728, "the battle's state lies alike on every build");

// The one battle the game plays; the screens and the rules share it.
extern BattleState battle;
