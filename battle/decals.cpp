// What dead soldiers and destroyed vehicles leave behind, and the score.
#include "audio/sound.h"
#include "audio/sounds.h"
#include "battle/animation.h"
#include "battle/state.h"
#include "battle/rings.h"
#include "battle/shooting.h"

namespace {

constexpr int32_t soldierPoints = 1;
constexpr int32_t vehiclePoints = 10;
// After its first destruction the jeep takes as many hits as the tank.
constexpr int32_t vehicleLife = 10;
// Updates a corpse stays: placed during the enemies' pass and updated in the
// same frame, it is drawn on 159 frames.
constexpr int32_t corpseLifetime = 160;
// A wreck explosion is drawn a little up and left of the vehicle.
constexpr int32_t wreckOffsetX = -5;
constexpr int32_t wreckOffsetY = -10;

}  // namespace

void soldierDying(Actor& soldier) {
    if (!stepAnimation(soldier)) return;
    soldier.life = 1;
    soldier.active = 0;
    battle.score += soldierPoints;
    addCorpse(soldier);
    playSound(soldierDeathSound);
}

void vehicleDestroyed(Actor& vehicle) {
    battle.score += vehiclePoints;
    vehicle.life = vehicleLife;
    vehicle.active = 0;
    addWreckExplosion(vehicle);
    playSound(vehicleDestroyedSound);
    playSound(explosionSound);
}

void addCorpse(const Actor& soldier) {
    Actor& corpse = nextRingRecord(battle.corpses, battle.corpseNext);
    corpse.life = corpseLifetime;
    corpse.x = soldier.x;
    corpse.y = soldier.y;
    corpse.active = 1;
}

// A record still playing goes on from its frame at the new place.
void addWreckExplosion(const Actor& vehicle) {
    Actor& explosion = nextRingRecord(battle.wreckExplosions, battle.wreckNext);
    explosion.x = vehicle.x + wreckOffsetX;
    explosion.y = vehicle.y + wreckOffsetY;
    explosion.active = 1;
}

void updateCorpse(Actor& corpse) {
    if (corpse.active == 1) {
        stepAnimation(corpse);
        corpse.life -= 1;
    }
    if (corpse.life <= 0) {
        corpse.life = corpseLifetime;
        corpse.active = 0;
    }
}

void updateWreckExplosion(Actor& explosion) {
    if (explosion.active == 1 && stepAnimation(explosion)) {
        explosion.frame = 0;
        explosion.active = 0;
    }
}
