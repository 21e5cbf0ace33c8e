#include "battle/events.h"

#include "audio/sound.h"
#include "audio/sounds.h"
#include "battle/animation.h"
#include "battle/eventPoints.h"
#include "battle/state.h"
#include "battle/rings.h"
#include "graphics/images.h"

namespace {

// Blown away, not shot: no score for any of them.
void clearEnemies() {
    battle.jeep.active = 0;
    battle.tank.active = 0;
    for (Actor& soldier : battle.blueSoldiers) soldier.active = 0;
    for (Actor& soldier : battle.greenSoldiers) soldier.active = 0;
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
    const int32_t f = battle.frameCounter;
    if (f % framesPerSecond == 0) battle.countdown -= 1;
    battle.frameCounter = f + 1;
    // Every frame from the one that reaches 0 until the mission ends.
    if (battle.countdown <= 0) reinforcementsArrive();
    if (battle.frameCounter % artilleryInterval == 0) battle.artilleryReady = 1;
}

void reinforcementsArrive() {
    for (const Point& p : reinforcementPoints) addReinforcementExplosion(battle.scrollX + p.x, p.y);
    battle.spawningStopped = 1;
    clearEnemies();
    playSound(explosionSound);
}

void artilleryStrike() {
    for (const Point& p : artilleryPoints) addArtilleryExplosion(battle.scrollX + p.x, p.y);
    // The enemies re-enter: only the reinforcements stop them.
    clearEnemies();
    playSound(explosionSound);
}

void baseOverrun() {
    if (!isMission(battle.stage)) return;
    for (const Point& p : overrunPoints[missionNumber(battle.stage) - 1]) addOverrunExplosion(p.x, p.y);
    playSound(explosionSound);
}

void addOverrunExplosion(int32_t x, int32_t y) {
    placeExplosion(nextRingRecord(battle.overrunExplosions, battle.overrunNext), x, y);
}

void addReinforcementExplosion(int32_t x, int32_t y) {
    placeExplosion(nextRingRecord(battle.reinforcementExplosions, battle.reinforcementNext), x, y);
}

void addArtilleryExplosion(int32_t x, int32_t y) {
    placeExplosion(nextRingRecord(battle.artilleryExplosions, battle.artilleryNext), x, y);
}

void updateOverrunExplosion(Actor& record) {
    if (explosionFinished(record)) battle.stage = Stage::gameOver;
}

void updateEventExplosion(Actor& record, int32_t value) {
    if (explosionFinished(record)) battle.missionComplete = value;
}
