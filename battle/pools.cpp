/*
 * Defines the zeroed storage the battle code shares: an actor here is inactive, and so fails
 * hitTest, until setupMission writes its start values, which leaves the counters alone.
 */
#include "battle/pools.h"

Actor crosshair{};
Actor shot{};
std::array<Actor, soldierPoolSize> blueSoldiers{};
std::array<Actor, soldierPoolSize> greenSoldiers{};
Actor jeep{};
Actor tank{};
std::array<Actor, corpseRingSize> corpses{};
std::array<Actor, explosionRingSize> wreckExplosions{};
std::array<Actor, explosionRingSize> overrunExplosions{};
std::array<Actor, explosionRingSize> reinforcementExplosions{};
std::array<Actor, explosionRingSize> artilleryExplosions{};

int32_t corpseNext = 1;
int32_t wreckNext = 1;
int32_t overrunNext = 1;
int32_t reinforcementNext = 1;
int32_t artilleryNext = 1;
