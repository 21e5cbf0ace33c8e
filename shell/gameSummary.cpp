#include "shell/gameSummary.h"

#include <cstddef>
#include <initializer_list>

#include "battle/events.h"
#include "battle/pools.h"
#include "battle/run.h"
#include "graphics/images.h"

namespace {

// FNV-1a over the bytes of every value that the rules change.
struct Hash {
    uint32_t value = 2166136261u;
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 16777619u;
    }
    void add(int32_t number) { add(&number, sizeof number); }
    // An actor's numbers, from its sheet's grid to its life: not its picture's
    // address, which differs from run to run.
    void add(const Actor& actor) {
        add(&actor.rows, offsetof(Actor, life) + sizeof actor.life - offsetof(Actor, rows));
    }
    template <size_t Size>
    void add(const std::array<Actor, Size>& pool) {
        for (const Actor& actor : pool) add(actor);
    }
};

}  // namespace

GameSummary summariseGame() {
    Hash hash;
    for (int32_t number : {gameState, leaveMission, missionComplete, score, totalScore, countdown, artilleryReady,
                           spawningStopped, frameCounter, scrollX, scrollY, corpseNext, wreckNext, overrunNext,
                           reinforcementNext, artilleryNext})
        hash.add(number);
    hash.add(crosshair);
    hash.add(shot);
    hash.add(blueSoldiers);
    hash.add(greenSoldiers);
    hash.add(jeep);
    hash.add(tank);
    hash.add(corpses);
    hash.add(wreckExplosions);
    hash.add(overrunExplosions);
    hash.add(reinforcementExplosions);
    hash.add(artilleryExplosions);
    return {totalScore, score, hash.value};
}
