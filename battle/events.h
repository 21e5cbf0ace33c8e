// The timed and triggered events of a mission: countdown, reinforcements,
// artillery strike and base overrun. Each places explosions in its ring; the
// consequence comes when one of them has played out.
#pragma once

#include <cstdint>

#include "graphics/actor.h"

// A countdown second lasts this many frames; the artillery is ready again
// every this many frames.
constexpr int32_t framesPerSecond = 33;
constexpr int32_t artilleryInterval = 3960;

// First in the frame step of missions 1 to 3.
void tickCountdown();

void reinforcementsArrive();
void artilleryStrike();
void baseOverrun();

void addOverrunExplosion(int32_t x, int32_t y);
void addReinforcementExplosion(int32_t x, int32_t y);
void addArtilleryExplosion(int32_t x, int32_t y);

// An overrun explosion that plays out loses the game.
void updateOverrunExplosion(Actor& record);

// A reinforcement (value 1) or artillery (value 0) explosion that plays out
// sets missionComplete to the value.
void updateEventExplosion(Actor& record, int32_t value);
