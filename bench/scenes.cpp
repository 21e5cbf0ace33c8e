#include "scenes.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assets/loadAssets.h"
#include "battle/events.h"
#include "battle/state.h"
#include "battle/random.h"
#include "graphics/images.h"
#include "graphics/text.h"
#include "platform/system.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"

namespace {

// Where the busy scene holds the camera: the crosshair 128 pixels right of
// it, so the camera does not move.
constexpr int32_t busyScroll = 360;
constexpr int enemyCount = 2 * soldierPoolSize + 2;
constexpr int busyCorpses = 20;
constexpr int busyExplosions = 2;

struct Place {
    int32_t x, y, direction;
};
// Filled by startBusyMission4 and read by keepMission4Busy, so the start has to run before the
// keep.
std::array<Place, enemyCount> busyPlaces;

Actor& busyEnemy(int i) {
    if (i < soldierPoolSize) return battle.blueSoldiers[i];
    if (i < 2 * soldierPoolSize) return battle.greenSoldiers[i - soldierPoolSize];
    return i == 2 * soldierPoolSize ? battle.tank : battle.jeep;
}

// Walking forever without reaching a base line.
void walkFreely(Actor& enemy, const Place& place) {
    enemy.active = 1;
    enemy.action = 1;
    enemy.x = place.x;
    enemy.y = place.y;
    enemy.direction = place.direction;
    enemy.minX = -100000;
    enemy.maxX = 100000;
}

void keepTheStateOfPlay(int mission) {
    battle.stage = missionStage(mission);
    battle.missionComplete = 0;
    battle.leaveMission = 0;
}

}  // namespace

void openGame() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    initPlatform();
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER);
    screen = SDL_SetVideoMode(screenWidth, screenHeight, screenDepth, SDL_HWSURFACE | SDL_DOUBLEBUF);
    Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128);
    TTF_Init();
    const std::string font = std::string(HTL_SOURCE_DIR) + "/data/comic.ttf";
    smallFont = TTF_OpenFont(font.c_str(), 11);
    largeFont = TTF_OpenFont(font.c_str(), 14);
    loadAssets();
    seedRandom(battle.random, 7);
}

void closeGame() {
    Mix_HaltMusic();
    Mix_CloseAudio();
    TTF_Quit();
    SDL_Quit();
}

void startQuietMission1() {
    startMission(1);
    battle.spawningStopped = 1;
    for (auto* pool : {&battle.blueSoldiers, &battle.greenSoldiers})
        for (Actor& soldier : *pool) soldier.active = 0, soldier.y = 1000;
}

void keepMission1Quiet() {
    keepTheStateOfPlay(1);
    // The countdown keeps ticking, and its text changing, but never reaches
    // the reinforcements.
    if (battle.countdown < 10) battle.countdown = 120;
}

void startBusyMission4() {
    startMission(4);
    for (int i = 0; i < enemyCount; ++i) {
        // Spread over the visible columns and the entry rows; every second
        // one walks left.
        busyPlaces[i] = {busyScroll + 10 + 11 * i, 24 + 7 * i, i % 2};
        walkFreely(busyEnemy(i), busyPlaces[i]);
    }
    for (int i = 0; i < busyCorpses; ++i) {
        battle.corpses[i].active = 1;
        battle.corpses[i].x = busyScroll + 15 * i;
        battle.corpses[i].y = 40 + 9 * i;
    }
    for (int i = 0; i < busyExplosions; ++i) {
        battle.wreckExplosions[i].active = 1;
        battle.wreckExplosions[i].x = busyScroll + 80 + 120 * i;
        battle.wreckExplosions[i].y = 100;
    }
    keepMission4Busy();
}

void keepMission4Busy() {
    keepTheStateOfPlay(4);
    battle.scrollX = busyScroll;
    battle.crosshair.x = busyScroll + 128;
    for (int i = 0; i < enemyCount; ++i) {
        Actor& enemy = busyEnemy(i);
        enemy.x = busyPlaces[i].x;
        enemy.active = 1;
        enemy.action = 1;
    }
    for (int i = 0; i < busyCorpses; ++i) battle.corpses[i].active = 1, battle.corpses[i].life = 160;
    for (int i = 0; i < busyExplosions; ++i) battle.wreckExplosions[i].active = 1;
}

void startCrowdedMission4() {
    startMission(4);
    int i = 0;
    for (auto* pool : {&battle.blueSoldiers, &battle.greenSoldiers})
        for (Actor& soldier : *pool) {
            walkFreely(soldier, {100 + 30 * (i % 20), 20 + 8 * i, i % 2});
            ++i;
        }
    for (Actor* vehicle : {&battle.jeep, &battle.tank}) {
        vehicle->maxX = 100000;
        vehicle->x = 300;
    }
    for (Actor& corpse : battle.corpses) corpse.active = 1, corpse.x = 40 * (i++ % 25), corpse.y = 120;
    for (auto* ring : {&battle.wreckExplosions, &battle.overrunExplosions, &battle.reinforcementExplosions,
                       &battle.artilleryExplosions})
        for (Actor& record : *ring) record.active = 1, record.x = 13 * (i++ % 70), record.y = 60;
}

// The rings play out and the explosions would end the mission; put them back
// so every measured frame stays a mission frame.
void keepMission4Crowded() {
    keepTheStateOfPlay(4);
    for (auto* ring : {&battle.wreckExplosions, &battle.overrunExplosions, &battle.reinforcementExplosions,
                       &battle.artilleryExplosions})
        for (Actor& record : *ring) record.active = 1;
    for (Actor& corpse : battle.corpses) corpse.active = 1, corpse.life = 160;
}

// `name` must not be null, since strcmp reads it. The result points into a static table and stays
// valid until the program ends.
const Scene* findScene(const char* name) {
    static constexpr std::array<Scene, 3> scenes{{
        {"quiet1", startQuietMission1, keepMission1Quiet},
        {"busy4", startBusyMission4, keepMission4Busy},
        {"crowded4", startCrowdedMission4, keepMission4Crowded},
    }};
    for (const Scene& scene : scenes)
        if (std::strcmp(scene.name, name) == 0) return &scene;
    return nullptr;
}
