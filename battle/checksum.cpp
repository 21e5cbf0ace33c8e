#include "battle/checksum.h"

#include <initializer_list>

namespace {

// An actor's numbers, from its sheet's grid to its life: not its picture's
// address, which differs from run to run.
void addActor(StateHash& hash, const Actor& actor) {
    hash.add(&actor.rows, offsetof(Actor, life) + sizeof actor.life - offsetof(Actor, rows));
}

template <size_t Size>
void addPool(StateHash& hash, const std::array<Actor, Size>& pool) {
    for (const Actor& actor : pool) addActor(hash, actor);
}

}  // namespace

uint32_t stateChecksum(const BattleState& state) {
    StateHash hash;
    hash.add(&state, sizeof state);
    return hash.value;
}

uint32_t firstFormatChecksum(const BattleState& s) {
    StateHash hash;
    for (int32_t number : {static_cast<int32_t>(s.stage), s.leaveMission, s.missionComplete, s.score, s.totalScore,
                           s.countdown, s.artilleryReady, s.spawningStopped, s.frameCounter, s.scrollX, s.scrollY,
                           s.corpseNext, s.wreckNext, s.overrunNext, s.reinforcementNext, s.artilleryNext})
        hash.add(&number, sizeof number);
    addActor(hash, s.crosshair);
    addActor(hash, s.shot);
    addPool(hash, s.blueSoldiers);
    addPool(hash, s.greenSoldiers);
    addActor(hash, s.jeep);
    addActor(hash, s.tank);
    addPool(hash, s.corpses);
    addPool(hash, s.wreckExplosions);
    addPool(hash, s.overrunExplosions);
    addPool(hash, s.reinforcementExplosions);
    addPool(hash, s.artilleryExplosions);
    return hash.value;
}
