// Shooting: the shot tested against the enemies, hits, score and decals.
#pragma once

#include "graphics/actor.h"

// Tests the shot against the 24 soldiers, the tank and the jeep, in that
// order; the first under it loses a hit point and spends the shot. The shot
// sound plays, hit or miss. Callers arm the shot after it returns.
void fire();

// True when the shot is armed, the target live, and their hit boxes (the
// top-left 60 % of each one's extents) overlap.
bool hitTest(const Actor& shot, const Actor& target);

// A soldier's dying action: when its list ends it scores, leaves a corpse
// and becomes free.
void soldierDying(Actor& soldier);

// A vehicle's first update after its last hit: it scores 10 and is replaced
// by an explosion.
void vehicleDestroyed(Actor& vehicle);

void addCorpse(const Actor& soldier);
void addWreckExplosion(const Actor& vehicle);

// Once per frame for every record of the corpse and wreck rings.
void updateCorpse(Actor& corpse);
void updateWreckExplosion(Actor& explosion);
