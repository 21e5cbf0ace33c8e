#include "shell/missionFrame.h"

#include "assets/loadAssets.h"
#include "battle/state.h"
#include "graphics/battlefield.h"
#include "graphics/images.h"
#include "graphics/tileMap.h"
#include "platform/pictures.h"
#include "shell/hud.h"

namespace {

// The picture composed at the mission's start when there is one; the layers
// tile by tile otherwise. Both give the same pixels.
void drawMissionBattlefield(int m, Camera camera) {
    const TileMap& ground = groundLayer[m - 1];
    const TileMap& objects = objectLayer[m - 1];
    if (battlefieldComposedOf(ground, objects)) {
        drawBattlefield(camera.x, camera.y, screen);
        return;
    }
    drawMap(tileSheet, camera.x, camera.y, ground, screen);
    drawMap(tileSheet, camera.x, camera.y, objects, screen);
}

// The soldiers share one sheet; each vehicle has its own.
SDL_Surface* enemyPicture(const Actor* enemy) {
    if (enemy == &battle.jeep) return jeepSheet.image;
    if (enemy == &battle.tank) return tankSheet.image;
    return soldierSheet.image;
}

void drawSeenEnemies(const FrameSights& sights, Camera camera) {
    for (int i = 0; i < sights.count; ++i) {
        const SeenEnemy& seen = sights.enemies[static_cast<size_t>(i)];
        Actor shown = *seen.enemy;
        shown.x = seen.x;
        shown.y = seen.y;
        shown.frame = seen.frame;
        shown.facing = seen.facing;
        drawActor(shown, enemyPicture(seen.enemy), camera, screen);
    }
}

template <size_t Size>
void drawRing(const std::array<Actor, Size>& ring, const Actor& sheet, Camera camera) {
    for (const Actor& record : ring)
        if (record.active != 0) drawActor(record, sheet.image, camera, screen);
}

}  // namespace

void drawMissionFrame(int mission, const FrameSights& sights) {
    const Camera camera{sights.cameraX, sights.cameraY};
    // The whole frame is one composition, ended before any screen of its
    // own (the game over) draws on it.
    beginPictureComposition(screen);
    drawMissionBattlefield(mission, camera);
    drawSeenEnemies(sights, camera);
    drawRing(battle.corpses, soldierSheet, camera);
    drawRing(battle.wreckExplosions, smallExplosionSheet, camera);
    drawRing(battle.overrunExplosions, largeExplosionSheet, camera);
    drawRing(battle.reinforcementExplosions, largeExplosionSheet, camera);
    drawRing(battle.artilleryExplosions, largeExplosionSheet, camera);
    if (battle.crosshair.active != 0) drawActor(battle.crosshair, crosshairSheet.image, camera, screen);
    drawHud(mission);
    endPictureComposition(screen);
}
