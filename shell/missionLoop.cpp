#include "shell/missionLoop.h"

#include <SDL.h>

#include "assets/loadAssets.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "battle/enemies.h"
#include "battle/events.h"
#include "battle/pools.h"
#include "battle/run.h"
#include "battle/shooting.h"
#include "graphics/battlefield.h"
#include "graphics/images.h"
#include "input/buttons.h"
#include "input/crosshair.h"
#include "input/touch.h"
#include "platform/platform.h"
#include "shell/hud.h"
#include "shell/pause.h"
#include "shell/screens.h"

uint32_t missionFrameDelay = standardFrameDelay;

namespace {

// The camera keeps the crosshair's left edge drifting toward this x.
constexpr int32_t cameraAnchor = 128;
constexpr int32_t cameraDivisor = 30;
// Mission 4 has no reinforcements: it ends when the kills stand at exactly this.
constexpr int32_t finalMissionKills = 600;
constexpr int finalMission = 4;

Pace missionPace{};

void pressFire() {
    // Holding X fires once; the shot is armed only after firing, so a
    // mission's first press never hits.
    if (crosshair.fireLatch == 1) return;
    fire();
    crosshair.fireLatch = 1;
    shot.active = 1;
}

void callArtillery() {
    if (artilleryReady != 1) return;
    artilleryStrike();
    artilleryReady = 0;
}

void leaveTheRun() {
    stopMusic();
    gameState = 1;
    leaveMission = 1;
}

// False when the frame step must not run in this pass.
bool handleButtonDown(int button) {
    switch (button) {
        case buttonStart:
            leaveTheRun();
            return false;
        case buttonPause:
        case buttonFocusLost:
            // A desktop's pause: nothing of the mission moves while it lasts.
            if (runPause()) return true;
            leaveTheRun();
            return false;
        case buttonX:
            pressFire();
            return true;
        case buttonB:
            callArtillery();
            return true;
        case buttonVolumeDown:
            volumeDown();
            return true;
        case buttonVolumeUp:
            volumeUp();
            return true;
        default:
            return true;
    }
}

// Painter's order: an enemy is updated and drawn when the pass reaches the
// row of its lower edge. One that moves to a later row during its update is
// met again there.
template <size_t Size>
void updateEnemiesOnRow(std::array<Actor, Size>& pool, int32_t row) {
    for (Actor& enemy : pool)
        if (enemy.y + enemy.height == row) updateEnemy(enemy);
}

void updateEnemiesInRowOrder(int mission) {
    for (int32_t row = crosshair.height - 20; row <= crosshair.height + 259; ++row) {
        updateEnemiesOnRow(blueSoldiers, row);
        updateEnemiesOnRow(greenSoldiers, row);
        if (mission < 2) continue;
        if (tank.y + tank.height == row) updateEnemy(tank);
        if (jeep.y + jeep.height == row) updateEnemy(jeep);
    }
}

template <size_t Size, typename Update>
void updateRing(std::array<Actor, Size>& ring, Update update) {
    for (Actor& record : ring) {
        update(record);
        if (record.active != 0) drawActor(record, screen);
    }
}

// An artillery explosion that ends in the same frame as a reinforcement
// explosion leaves missionComplete at 0: the artillery ring comes last.
void updateRings() {
    updateRing(corpses, updateCorpse);
    updateRing(wreckExplosions, updateWreckExplosion);
    updateRing(overrunExplosions, updateOverrunExplosion);
    updateRing(reinforcementExplosions, [](Actor& r) { updateEventExplosion(r, 1); });
    updateRing(artilleryExplosions, [](Actor& r) { updateEventExplosion(r, 0); });
}

// The picture composed at the mission's start when there is one; the layers
// tile by tile otherwise. Both give the same pixels.
void drawMissionBattlefield(int m) {
    const TileMap& ground = groundLayer[m - 1];
    const TileMap& objects = objectLayer[m - 1];
    if (battlefieldComposedOf(ground, objects)) {
        drawBattlefield(scrollX, scrollY, screen);
        return;
    }
    drawMap(tileSheet, scrollX, scrollY, ground, screen);
    drawMap(tileSheet, scrollX, scrollY, objects, screen);
}

void runMissionFrame(int m) {
    if (m <= 3) tickCountdown();
    // The whole frame is one composition, ended before any screen of its
    // own (the game over below) draws on it.
    beginPictureComposition(screen);
    drawMissionBattlefield(m);
    updateCrosshair();
    updateEnemiesInRowOrder(m);
    updateRings();
    if (crosshair.active != 0) drawActor(crosshair, screen);
    drawHud(m);
    endPictureComposition(screen);
    followCamera(crosshair, groundLayer[m - 1], cameraDivisor);
    if (m == finalMission && score == finalMissionKills) {
        showGameOver();
        leaveMission = 1;
    }
    waitForFrame(missionPace, buildPacing, missionFrameDelay, sdlClock);
    flipScreen();
}

}  // namespace

void runMission() {
    while (leaveMission != 1) {
        if (TouchState* state = readTouch(); state && state->pressed == 1) applyTouch(*state);
        if (handleMissionEvents()) stepFrame();
    }
}

bool handleMissionEvents() {
    SDL_Event event;
    while (pollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The rest of the queue waits for the next pass.
                return false;
            case SDL_JOYBUTTONDOWN:
                if (!handleButtonDown(event.jbutton.button)) return false;
                break;
            case SDL_JOYBUTTONUP:
                if (event.jbutton.button == buttonX) crosshair.fireLatch = 0;
                break;
            default:
                break;
        }
    }
    return true;
}

void stepFrame() {
    if (missionComplete == 1) {
        showResults();
        if (gameState >= 1 && gameState <= 4) showBriefing(gameState);
    }
    if (gameState == 0) {
        showGameOver();
        leaveMission = 1;
        return;
    }
    if (gameState < 0 || gameState > 4) return;
    runMissionFrame(gameState);
}

void followCamera(const Actor& target, const TileMap& map, int32_t divisor) {
    // Signed division truncates toward zero: the camera rests once the
    // crosshair is less than `divisor` pixels from where it wants it.
    scrollX = scrollX + (target.x - scrollX - cameraAnchor) / divisor;
    if (scrollX <= 0) scrollX = 0;
    if (scrollX >= map.pixelWidth - screenWidth) scrollX = map.pixelWidth - screenWidth;
}
