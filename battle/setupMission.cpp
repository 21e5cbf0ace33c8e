#include "battle/setupMission.h"

#include "assets/loadAssets.h"
#include "assets/maps.h"
#include "battle/actorStarts.h"
#include "battle/animation.h"
#include "battle/state.h"
#include "graphics/images.h"
#include "graphics/tileMap.h"

namespace {

// The tile drawer reads the sheet's grid from its frame size, so the set-up
// stores the whole picture's size there (the load leaves one 16 x 16 cell).
constexpr int32_t tileSheetWidth = 720;
constexpr int32_t tileSheetHeight = 160;

// A start value equal to `keep` leaves the field as it was, so on a later mission the actor goes
// on with whatever the previous one left there.
void setField(int32_t& field, int32_t value) {
    if (value != keep) field = value;
}

void applyStart(Actor& actor, const ActorStart& start) {
    setField(actor.action, start.action);
    setField(actor.x, start.x);
    setField(actor.y, start.y);
    setField(actor.facing, start.facing);
    setField(actor.frame, start.frame);
    setField(actor.frameIndex, start.frameIndex);
    setField(actor.height, start.height);
    setField(actor.width, start.width);
    setField(actor.minY, start.minY);
    setField(actor.maxY, start.maxY);
    setField(actor.maxX, start.maxX);
    setField(actor.minX, start.minX);
    setField(actor.step, start.step);
    setField(actor.direction, start.direction);
    setField(actor.frameDelay, start.frameDelay);
    setField(actor.stepCounter, start.stepCounter);
    setField(actor.fireLatch, start.fireLatch);
    setField(actor.active, start.active);
    setField(actor.life, start.life);
}

// `sheet` is the template whose grid the actor takes; nullptr when the
// actor has no picture.
template <size_t ScriptCount>
void setUpActor(Actor& actor, const Actor* sheet, const ActorStart& start,
                const std::array<Script, ScriptCount>& scripts) {
    if (sheet) copySheetGrid(actor, *sheet);
    applyStart(actor, start);
    for (const Script& script : scripts) parseAnimation(actor, script.action, script.frames);
}

template <size_t PoolSize, size_t ScriptCount>
void setUpPool(std::array<Actor, PoolSize>& pool, const Actor& sheet, const ActorStart& start,
               const std::array<Script, ScriptCount>& scripts) {
    for (Actor& actor : pool) setUpActor(actor, &sheet, start, scripts);
}

// Both layers of a map share columns, rows and pixel width and differ only in their tiles. The
// records point at the tiles in missionMaps, so setting up the same mission again yields the same
// addresses.
void pointMapRecords() {
    for (int m = 0; m < assets::missionCount; ++m) {
        const assets::MapTiles& map = assets::missionMaps[m];
        const int32_t pixelWidth = map.columns * tileSize;
        groundLayer[m] = {map.columns, assets::mapRows, pixelWidth, map.ground};
        objectLayer[m] = {map.columns, assets::mapRows, pixelWidth, map.objects};
    }
}

}  // namespace

void takeVehicleAndCrosshairGrids() {
    copySheetGrid(battle.crosshair, crosshairSheet);
    copySheetGrid(battle.jeep, jeepSheet);
    copySheetGrid(battle.tank, tankSheet);
}

void setupMission() {
    tileSheet.frameWidth = tileSheetWidth;
    tileSheet.frameHeight = tileSheetHeight;
    pointMapRecords();
    battle.score = 0;
    battle.scrollX = 0;
    battle.scrollY = 0;

    setUpActor(battle.crosshair, &crosshairSheet, crosshairStart, aimScripts);
    setUpActor(battle.shot, nullptr, shotStart, aimScripts);
    setUpPool(battle.blueSoldiers, soldierSheet, blueSoldierStart, blueSoldierScripts);
    setUpPool(battle.greenSoldiers, soldierSheet, greenSoldierStart, greenSoldierScripts);
    setUpPool(battle.corpses, soldierSheet, corpseStart, corpseScripts);
    setUpActor(battle.jeep, &jeepSheet, jeepStart, vehicleScripts);
    setUpActor(battle.tank, &tankSheet, tankStart, vehicleScripts);
    setUpPool(battle.wreckExplosions, smallExplosionSheet, wreckStart, wreckScripts);
    setUpPool(battle.overrunExplosions, largeExplosionSheet, eventExplosionStart, eventExplosionScripts);
    setUpPool(battle.reinforcementExplosions, largeExplosionSheet, eventExplosionStart, eventExplosionScripts);
    setUpPool(battle.artilleryExplosions, largeExplosionSheet, eventExplosionStart, eventExplosionScripts);
}
