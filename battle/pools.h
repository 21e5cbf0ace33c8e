// Every actor of a mission lives in one of these statically allocated pools;
// they exist for the whole run and are rewritten at each mission start.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/actor.h"

constexpr int soldierPoolSize = 12;
constexpr int corpseRingSize = 59;
constexpr int explosionRingSize = 34;

extern Actor crosshair;
extern Actor shot;  // the invisible probe a shot is tested with
extern std::array<Actor, soldierPoolSize> blueSoldiers;
extern std::array<Actor, soldierPoolSize> greenSoldiers;
extern Actor jeep;
extern Actor tank;
extern std::array<Actor, corpseRingSize> corpses;
extern std::array<Actor, explosionRingSize> wreckExplosions;
extern std::array<Actor, explosionRingSize> overrunExplosions;
extern std::array<Actor, explosionRingSize> reinforcementExplosions;
extern std::array<Actor, explosionRingSize> artilleryExplosions;

// Next-slot counters of the five rings. Records are numbered from 1; a
// counter names the record last filled and wraps from the ring's size back
// to 1. They belong to the run: 1 at program start, never reset by a mission.
extern int32_t corpseNext;
extern int32_t wreckNext;
extern int32_t overrunNext;
extern int32_t reinforcementNext;
extern int32_t artilleryNext;
