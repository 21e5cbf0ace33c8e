// Every actor of a mission lives in one of these statically allocated pools;
// they exist for the whole run and are rewritten at each mission start.
#pragma once

#include <array>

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
