#include "battle/events.h"

#include "assets/loadAssets.h"
#include "audio/sound.h"
#include "audio/sounds.h"
#include "battle/animation.h"
#include "battle/eventPoints.h"
#include "battle/pools.h"
#include "battle/rings.h"
#include "battle/run.h"
#include "graphics/images.h"

int32_t& artilleryReady = artilleryIcon.active;
int32_t spawningStopped = 0;
int32_t frameCounter = 0;

namespace {

// Blown away, not shot: no score for any of them.
void clearEnemies() {
    jeep.active = 0;
    tank.active = 0;
    for (Actor& soldier : blueSoldiers) soldier.active = 0;
    for (Actor& soldier : greenSoldiers) soldier.active = 0;
}

// A record still playing goes on from its frame at the new place.
void placeExplosion(Actor& record, int32_t x, int32_t y) {
    record.active = 1;
    record.x = x;
    record.y = y;
}

// True when the record's explosion has just played out; it is then freed.
bool explosionFinished(Actor& record) {
    if (record.active != 1 || !stepAnimation(record)) return false;
    record.frame = 0;
    record.active = 0;
    return true;
}

}  // namespace

void tickCountdown() {
    const int32_t f = frameCounter;
    if (f % framesPerSecond == 0) countdown -= 1;
    frameCounter = f + 1;
    // Every frame from the one that reaches 0 until the mission ends.
    if (countdown <= 0) reinforcementsArrive();
    if (frameCounter % artilleryInterval == 0) artilleryReady = 1;
}

void reinforcementsArrive() {
    for (const Point& p : reinforcementPoints) addReinforcementExplosion(scrollX + p.x, p.y);
    spawningStopped = 1;
    clearEnemies();
    playSound(explosionSound);
}

void artilleryStrike() {
    for (const Point& p : artilleryPoints) addArtilleryExplosion(scrollX + p.x, p.y);
    // The enemies re-enter: only the reinforcements stop them.
    clearEnemies();
    playSound(explosionSound);
}

void baseOverrun() {
    if (gameState < 1 || gameState > 4) return;
    for (const Point& p : overrunPoints[gameState - 1]) addOverrunExplosion(p.x, p.y);
    playSound(explosionSound);
}

void addOverrunExplosion(int32_t x, int32_t y) { placeExplosion(nextRingRecord(overrunExplosions, overrunNext), x, y); }

void addReinforcementExplosion(int32_t x, int32_t y) {
    placeExplosion(nextRingRecord(reinforcementExplosions, reinforcementNext), x, y);
}

void addArtilleryExplosion(int32_t x, int32_t y) {
    placeExplosion(nextRingRecord(artilleryExplosions, artilleryNext), x, y);
}

void updateOverrunExplosion(Actor& record) {
    if (explosionFinished(record)) gameState = 0;
}

void updateEventExplosion(Actor& record, int32_t value) {
    if (explosionFinished(record)) missionComplete = value;
}
